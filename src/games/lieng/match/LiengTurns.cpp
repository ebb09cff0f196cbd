// Turns, bets and pots: whose turn it is and what the local player may do, the clocks and the
// count-down sound, the action notices, the chips of the bets and their sweep into the pots,
// and the start of the next match.
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/format/Format.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace lieng {

using Button = betting::RaisePanel::Button;

// The host's match flags are set even when the table is not set up yet; only the widget steps
// after the check need it.
void LiengMatch::resetForStartMatch() {
    const bool s = table_.hasSession();
    if (s) {
        services().match.setIsPlaying(true);
        services().match.setStandUpAfterPlaying(false);
        services().match.clearUsersWillBeStandUp();
        services().dialogs.enableCompoSettings(true);
    }
    if (!table_.initialised()) return;
    table_.displayController->dealCards_btn()->setVisible(false);
    // The raise panel starts from the table's bet, or from 0 without a session.
    table_.bets.boxTo->Reset(s ? services().settings.betCoin() : 0);
}

// An id of 0 means that no count-down is waiting.
void LiengMatch::cancelCountDown() {
    timers.cancel(timeCountDownTimer);
    timeCountDownTimer = 0;
}

// Covers both stages: the timer that has yet to start the sound, and the sound already playing.
void LiengMatch::StopSoundCountDown() {
    // The player acted: his count-down has nothing more to count.
    cancelCountDown();
    if (table_.soundController) table_.soundController->stopSoundCountDown();
}

// Runs for each turn, whoever holds it. The previous turn's count-down is stopped before a new one
// can be set, so two never wait at once. Only the local player's turn gets past the check on
// MPlayerNo to the raise panel, the turn sound and the count-down.
void LiengMatch::processNextAction(int playerNo, int nextAction, double toCall, int seconds) {
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    table_.enableTimer(playerNo, seconds);
    mainBoard.currentPlayer = playerNo;
    StopSoundCountDown();
    // MPlayerNo is 0 or less when the local user plays no part. The turn counts as open only for
    // the two actions that ask for a decision, and refreshShowHand reads the result right after.
    ownTurnOpen_ =
        MPlayerNo > 0 && playerNo == MPlayerNo &&
        (nextAction == LiengCommand::TO_OR_NOT || nextAction == LiengCommand::FOLLOW_OR_NOT);
    refreshShowHand();
    if (playerNo != MPlayerNo || MPlayerNo <= 0) {
        table_.bets.boxTo->moveOut();
        return;
    }
    if (auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo)) {
        const double stack = panel->Coin();
        switch (nextAction) {
            case LiengCommand::TO_OR_NOT:
                // With nothing left to bet the raise panel is not opened, yet the turn sound and
                // the count-down below still follow.
                if (stack > 0) {
                    table_.bets.boxTo->showTo();
                    table_.bets.boxTo->moveIn(stack);
                }
                break;
            case LiengCommand::FOLLOW_OR_NOT:
                if (stack > 0) {
                    table_.bets.boxTo->showTheo(toCall, stack);
                    table_.bets.boxTo->moveIn(stack);
                }
                break;
            case LiengCommand::NO_ACTION:
            case LiengCommand::END_ROUND:
                table_.bets.boxTo->moveOut();
                table_.hideAllClock();
                break;
            default:
                break;
        }
    }
    if (!mainBoard.getUserByPlayerNo(playerNo)) return;
    table_.playSound(LiengConstants::SOUND_TOILUOT);
    const int clock = seconds > 0 ? seconds : (s ? services().settings.betTime() : 20);
    // The sound starts five seconds before the clock ends: a 20 second turn waits 15000 ms, while
    // a turn of 5 seconds or less starts it at once.
    const double delay = (clock - 5) * 1000.0;
    if (delay <= 0) {
        if (table_.soundController) table_.soundController->playSoundCountDown();
        return;
    }
    timeCountDownTimer = timers.after(delay, [this] {
        // The timer has fired, so its id is dropped and a later cancel has nothing old to act on.
        timeCountDownTimer = 0;
        if (table_.soundController) table_.soundController->playSoundCountDown();
    });
}

// Works the button out afresh from the current state, so it has to be called again after a change
// to the turn, the deal, the player's record or handShown.
void LiengMatch::refreshShowHand() {
    if (!table_.initialised()) return;
    const auto* me = MPlayerNo > 0 ? mainBoard.getUserByPlayerNo(MPlayerNo) : nullptr;
    const bool offer =
        ownTurnOpen_ && me && me->isAvailable && finishDealCard && !isDealling && !handShown;
    table_.displayController->btnShowHand()->setVisible(offer);
}

// Sends a bet's chips to the player's spot. A zero bet, or a player lacking a panel or seat
// widget, shows nothing.
void LiengMatch::doEffectMovePhinh(int playerNo, double coin) {
    if (coin == 0 || !table_.initialised()) return;
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(playerNo);
    auto seat = table_.getUserSeatByPlayerNo(playerNo);
    if (!panel || !seat) return;
    bettingview::PhinhPosition at;
    const double s = table_.appScaleSize();
    at.x = seat->x() + s * seat->vitriPhinhTo->x();
    // Each callRaiseCount step lifts the spot by 3 units before scaling: at scale 2 and count 4,
    // that is 24 less in y.
    at.y = seat->y() + s * (seat->vitriPhinhTo->y() - 3 * seat->callRaiseCount);
    at.width = at.height = 10;
    // The spot in the seat widgets' layer.
    table_.bets.betChips(*table_.layerUserSeat(), at, coin, mainBoard.currentCoinGroup(),
                         playerNo == MPlayerNo);
}

// The bet boxes at the seats are emptied and hidden before the pot's own move begins. The loop
// runs over player numbers, and those without a seat widget are skipped.
void LiengMatch::moveCoinInBoard() {
    if (!table_.initialised()) return;
    for (int pn = 1; pn <= table_.maxPlayer(); ++pn)
        if (auto seat = table_.getUserSeatByPlayerNo(pn)) seat->UpdateBoxCoinAndVisible(0, false);
    table_.bets.huPhinh->moveInBoard();
}

// kind 2 shows the call amount, 3 and 4 the raise. A zero amount or another kind leaves the text
// empty, and then no balloon appears.
void LiengMatch::showNotice(int playerNo, const std::shared_ptr<host::SeatPanel>& panel, int kind,
                            double raise, double call) {
    if (!panel || !mainBoard.getUserByPlayerNo(playerNo)) return;
    std::string text;
    switch (kind) {
        case 1:
            text = "Không tố";
            break;
        case 2:
            if (call != 0) text = "Theo " + kit::Format::Coin(runtime::wire::clampedInt64(call));
            break;
        case 3:
        case 4:
            if (raise != 0) text = "Tố " + kit::Format::Coin(runtime::wire::clampedInt64(raise));
            break;
        default:
            break;
    }
    if (!text.empty()) panel->AppendChat(text, 1500);
}

void LiengMatch::CountDownForNewMatch() {
    if (MPlayerNo <= 0) return;
    if (auto panel = table_.getCompoUserInfoPlayByPlayerNo(MPlayerNo))
        panel->StartClock(LiengConstants::START_MATCH_COUNTDOWN);
}

// startNewMatchFromSetting holds back one automatic request. It is cleared on each call, so the
// next automatic call goes out again; a click ignores it but clears it too.
void LiengMatch::onClickDealCards(bool click) {
    if (click || !startNewMatchFromSetting) {
        kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, nlohmann::json::object());
        services().events.dispatchEvent(event);
    }
    startNewMatchFromSetting = false;
}

void LiengMatch::initBoxCard() {
    if (MPlayerNo <= 0) return;
    auto seat = table_.getUserSeatByPlayerNo(MPlayerNo);
    if (!seat) return;
    seat->ownHand();
}

// button is the raise panel's Button as a number. amount counts only for Call and Raise, and Raise
// also passes the match's start time. A number that fits no case sends nothing and gives false.
bool LiengMatch::sendMove(int button, double amount) {
    switch (static_cast<Button>(button)) {
        case Button::Check:
            return requests.sendKhongTo(MPlayerNo);
        case Button::Fold:
            return requests.sendUpBo(MPlayerNo);
        case Button::Call:
            return requests.sendTheo(amount, MPlayerNo);
        case Button::Raise:
            return requests.sendTo(amount, MPlayerNo, mainBoard.startMatchTime);
    }
    return false;
}

// Ends only the count-down; the raise panel and ownTurnOpen_ are not touched here.
void LiengMatch::onActed() {
    StopSoundCountDown();
}

}  // namespace lieng
