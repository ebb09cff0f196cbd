/*
 * Keeps one jackpot clip per seat view, built at the first win and reused by later wins until it
 * is removed. Showing it fills in the amount and seat number, places it by seat index, and hands
 * it to the game's hook. With a positive display time it also arms a timeout that ends in the same
 * removal a reset uses.
 */
#include "games/shared/table/SeatView.h"

#include <algorithm>
#include <string>

#include "games/shared/table/OwnedTimeout.h"
#include "kit/format/Format.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace games {

SeatView::SeatView() {
    setName(NAME);
}

SeatView::~SeatView() {
    *alive_ = false;
}

void SeatView::alignUI(int seatIndex) {
    seatIndex_ = std::clamp(seatIndex, 1, 5);
}

void SeatView::putOnTop(runtime::DisplayObject& part) {
    if (part.parent() == this) setChildIndex(&part, numChildren() - 1);
}

void SeatView::showEffectWinJackpot(double amount, int seatIndex) {
    if (!jackpot_) {
        jackpot_ = runtime::ClipLibrary::createOrEmpty(JACKPOT_CLIP);
        jackpot_->setName(JACKPOT_CLIP);
        // The scale is read only when a clip is built, while the position is read at each win.
        jackpot_->setScaleX(jackpotLook_.scale);
        jackpot_->setScaleY(jackpotLook_.scale);
        jackpot_->setMouseEnabled(false);
        jackpot_->setMouseChildren(false);
    }
    addChild(jackpot_);
    jackpot_->gotoAndPlay(1);
    if (auto txt = jackpot_->getChildByName<runtime::TextField>("txt"))
        txt->setText(kit::Format::Coin(runtime::wire::clampedInt64(amount)));
    if (auto direct = jackpot_->getChildByName<runtime::TextField>("direct_txt"))
        direct->setText(std::to_string(seatIndex));
    // Clamping keeps the index inside the six-entry array, so seat 7 uses entry 5; the text above
    // still shows 7.
    const auto& at = jackpotLook_.at[static_cast<size_t>(std::clamp(seatIndex, 0, 5))];
    jackpot_->setX(at.x);
    jackpot_->setY(at.y);
    // Runs after text and position are set, so an override can change both.
    jackpotStarted(*jackpot_);
    if (jackpotLook_.showMs <= 0) return;
    // A later win restarts the removal, so its clip stays its whole time.
    std::weak_ptr<bool> alive = alive_;
    setOwnedTimeout(*this, jackpotTimeout_, jackpotLook_.showMs, [this, alive] {
        if (alive.expired()) return;
        jackpotTimeout_ = 0;
        removeEffectWinJackpot();
    });
}

void SeatView::removeEffectWinJackpot() {
    if (!jackpot_) return;
    jackpot_->stop();
    if (jackpot_->parent() == this) removeChild(jackpot_);
    jackpot_.reset();
}

}  // namespace games
