/*
 * Stacks chips by lowering currentGroupY after each one: from 0, three chips sit at 0, -3 and -6,
 * and the next call goes on from -9 until removeAllPhinh resets it.
 */
#include "games/shared/bettingview/phinhX_mc.h"

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/media/Tween.h"

namespace bettingview {

void phinhX_mc::addGroupPhinh(int count, int kind, bool fade) {
    for (int i = 0; i < count; ++i) {
        auto chip = ChipArt::chip(kind, CHIP_WIDTH, CHIP_HEIGHT);
        chip->setY(currentGroupY);
        currentGroupY -= STEP;
        addChild(chip);
        if (fade) {
            chip->setAlpha(0);
            runtime::Tween::to(*chip, FADE_SECONDS, {{"alpha", 1}});
        }
    }
}

void phinhX_mc::removeAllPhinh() {
    // Running fades are stopped while the chips can still be reached as children.
    for (int i = 0; i < numChildren(); ++i)
        runtime::Tween::killTweensOf(*getChildAt(i));
    removeChildren();
    currentGroupY = 0;
}

}  // namespace bettingview
