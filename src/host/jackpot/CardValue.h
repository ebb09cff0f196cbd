#pragma once

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace host {

// One card of a winning Xì tố hand as a chip: its value text and its suit (1 to 4).
struct CardChip {
    std::string value;
    int type = 1;
    bool operator==(const CardChip&) const = default;
};

// A row of card chips, left to right.
class CardValue : public runtime::Sprite {
  public:
    static constexpr double GAP = 5;

    CardValue();
    ~CardValue() override;

    void show(const std::vector<CardChip>& chips);
};

}  // namespace host
