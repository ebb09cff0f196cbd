#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace kit {
class IOSScrollArea;
}

namespace host {

// One kind of jackpot: its name and the percentage of the pot it pays, both as received.
struct JackpotKind {
    std::string n;
    std::string p;
    bool operator==(const JackpotKind&) const = default;
};

// The jackpot popup's list of kinds, one row each, in a vertical touch-scroll area.
class ListJackpotContainer : public runtime::Sprite {
  public:
    static constexpr double AREA_WIDTH = 1260;

    explicit ListJackpotContainer(double heightAfterScaleY = 0, std::vector<JackpotKind> data = {});
    ~ListJackpotContainer() override;

    std::vector<JackpotKind> data;
    // Rebuilds the rows from data.
    void initListJackPot();

    runtime::Sprite& rows() const { return *rows_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }

  private:
    double heightAfterScaleY_;
    std::shared_ptr<runtime::Sprite> rows_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
};

}  // namespace host
