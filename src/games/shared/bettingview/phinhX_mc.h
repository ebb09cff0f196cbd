#pragma once

#include "runtime/display/Sprite.h"

namespace bettingview {

// One stack of chips in a pot pile, growing upwards: each chip 3 units above the one before.
class phinhX_mc : public runtime::Sprite {
  public:
    static constexpr double CHIP_WIDTH = 29;
    static constexpr double CHIP_HEIGHT = 28;
    static constexpr double STEP = 3;
    static constexpr double FADE_SECONDS = 1;

    // count chips of a kind (0 the largest) on top; with fade each starts transparent and shows
    // in a second.
    void addGroupPhinh(int count, int kind, bool fade = true);
    void removeAllPhinh();

    double currentGroupY = 0;
};

}  // namespace bettingview
