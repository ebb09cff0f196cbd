/*
 * Sets up a seat's result badge from a packaged clip and hands it back hidden, leaving it to the
 * caller to add it to a seat view and show it.
 */
#include "games/shared/bettingview/ResultBadge.h"

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/display/MovieClip.h"

namespace bettingview {

std::shared_ptr<runtime::MovieClip> resultBadge(const char* clip, double scale) {
    auto badge = packagedClip(clip);
    badge->setName("Result_effect");
    badge->setX(5);
    badge->setY(-30);
    badge->setScaleX(scale);
    badge->setScaleY(scale);
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    badge->setVisible(false);
    return badge;
}

}  // namespace bettingview
