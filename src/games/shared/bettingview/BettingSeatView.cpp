/*
 * Adds a result badge to a seat view, built and attached as a child on the first request; later
 * requests get the same clip.
 */
#include "games/shared/bettingview/BettingSeatView.h"

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/display/MovieClip.h"

namespace bettingview {

// Only the pointer to the clip name is kept until the badge is made, so the string has to live
// that long, as a literal does.
BettingSeatView::BettingSeatView(const char* badgeClip, double badgeScale)
    : badgeClip_(badgeClip), badgeScale_(badgeScale) {}

BettingSeatView::~BettingSeatView() = default;

const std::shared_ptr<runtime::MovieClip>& BettingSeatView::Result_effect() {
    if (!result_) {
        result_ = packagedClip(badgeClip_);
        result_->setName("Result_effect");
        result_->setX(5);
        result_->setY(-30);
        result_->setScaleX(badgeScale_);
        result_->setScaleY(badgeScale_);
        result_->setMouseEnabled(false);
        result_->setMouseChildren(false);
        result_->setVisible(false);
        addChild(result_);
    }
    return result_;
}

}  // namespace bettingview
