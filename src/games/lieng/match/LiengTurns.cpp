// Turns, bets and pots: whose turn it is and what the local player may do, the clocks and the
// count-down sound, the action notices, the chips of the bets and their sweep into the pots,
// and the start of the next match.
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/SoundController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace lieng {

using Button = betting::RaisePanel::Button;

void LiengMatch::resetForStartMatch() {
    auto* s = session();
    if (s) {
        s->setIsPlaying(true);
        s->setStandUpAfterPlaying(false);
        s->clearUsersWillBeStandUp();
        s->enableCompoSettings(true);
    }
    if (!initialised()) return;
    displayController->dealCards_btn()->setVisible(false);
    boxTo->Reset(s ? s->betCoin() : 0);
}

void LiengMatch::cancelCountDown() {
    if (timeCountDownTimer) runtime::Loop::current().clearTimeout(timeCountDownTimer);
    timeCountDownTimer = 0;
}

void LiengMatch::StopSoundCountDown() {
    // The player acted: his count-down has nothing more to count.
    cancelCountDown();
    if (soundController) soundController->stopSoundCountDown();
}

void LiengMatch::processNextAction(int playerNo, int nextAction, double toCall, int seconds) {
    if (!initialised()) return;
    auto* s = session();
    enableTimer(playerNo, seconds);
    mainBoard.currentPlayer = playerNo;
    StopSoundCountDown();
    if (playerNo != MPlayerNo || MPlayerNo <= 0) {
        boxTo->moveOut();
        return;
    }
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) {
        const double stack = panel->Coin();
        switch (nextAction) {
            case LiengCommand::TO_OR_NOT:
                if (stack > 0) {
                    boxTo->showTo();
                    boxTo->moveIn(stack);
                }
                break;
            case LiengCommand::FOLLOW_OR_NOT:
                if (stack > 0) {
                    boxTo->showTheo(toCall, stack);
                    boxTo->moveIn(stack);
                }
                break;
            case LiengCommand::NO_ACTION:
            case LiengCommand::END_ROUND:
                boxTo->moveOut();
                hideAllClock();
                break;
            default:
                break;
        }
    }
    if (!mainBoard.getUserByPlayerNo(playerNo)) return;
    playSound(LiengConstants::SOUND_TOILUOT);
    const int clock = seconds > 0 ? seconds : (s ? s->betTime() : 20);
    const double delay = (clock - 5) * 1000.0;
    std::weak_ptr<bool> alive = alive_;
    if (delay <= 0) {
        if (soundController) soundController->playSoundCountDown();
        return;
    }
    timeCountDownTimer = runtime::Loop::current().setTimeout(
        [this, alive] {
            if (alive.expired()) return;
            timeCountDownTimer = 0;
            if (soundController) soundController->playSoundCountDown();
        },
        delay);
}

void LiengMatch::doEffectMovePhinh(int playerNo, double coin) {
    if (coin == 0 || !initialised()) return;
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    auto seat = getUserSeatByPlayerNo(playerNo);
    if (!panel || !seat) return;
    bettingview::PhinhPosition at;
    const double s = appScaleSize();
    at.x = seat->x() + s * seat->vitriPhinhTo->x();
    at.y = seat->y() + s * (seat->vitriPhinhTo->y() - 3 * seat->callRaiseCount);
    at.width = at.height = 10;
    // The seat widgets' layer and the animator's share the table's coordinates.
    const auto global = layerUserSeat()->localToGlobal({at.x, at.y});
    const auto local = huPhinh->globalToLocal(global);
    at.x = local.x;
    at.y = local.y;
    huPhinh->createAndMove(at, coin, mainBoard.currentCoinGroup(), playerNo == MPlayerNo);
}

void LiengMatch::moveCoinInBoard() {
    if (!initialised()) return;
    for (int pn = 1; pn <= maxPlayer(); ++pn)
        if (auto seat = getUserSeatByPlayerNo(pn)) seat->UpdateBoxCoinAndVisible(0, false);
    huPhinh->moveInBoard();
}

void LiengMatch::showNotice(int playerNo, const std::shared_ptr<host::SeatPanel>& panel, int kind,
                            double raise, double call) {
    if (!panel || !mainBoard.getUserByPlayerNo(playerNo)) return;
    std::string text;
    switch (kind) {
        case 1:
            text = "Không tố";
            break;
        case 2:
            if (call != 0) text = "Theo " + kit::Format::Coin(static_cast<int64_t>(call));
            break;
        case 3:
        case 4:
            if (raise != 0) text = "Tố " + kit::Format::Coin(static_cast<int64_t>(raise));
            break;
        default:
            break;
    }
    if (!text.empty()) panel->AppendChat(text, 1500);
}

void LiengMatch::CountDownForNewMatch() {
    if (MPlayerNo <= 0) return;
    if (auto panel = getCompoUserInfoPlayByPlayerNo(MPlayerNo))
        panel->StartClock(LiengConstants::START_MATCH_COUNTDOWN);
}

void LiengMatch::onClickDealCards(bool click) {
    auto* h = host();
    if (h && (click || !startNewMatchFromSetting)) {
        kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, nlohmann::json::object());
        h->dispatchEvent(event);
    }
    startNewMatchFromSetting = false;
}

void LiengMatch::initBoxCard() {
    if (MPlayerNo <= 0) return;
    auto seat = getUserSeatByPlayerNo(MPlayerNo);
    if (!seat) return;
    if (seat->boxCard) {
        seat->boxCard->RemoveAll();
        return;
    }
    seat->boxCard = std::make_unique<BoxCards>(*seat->ownerCards_mc, 46, *cardPool);
    seat->boxCard->HCARD = 173;
    seat->boxCard->WCARD = 131;
}

bool LiengMatch::sendMove(int button, double amount) {
    switch (static_cast<Button>(button)) {
        case Button::Check:
            return LiengRequests::sendKhongTo(MPlayerNo);
        case Button::Fold:
            return LiengRequests::sendUpBo(MPlayerNo);
        case Button::Call:
            return LiengRequests::sendTheo(amount, MPlayerNo);
        case Button::Raise:
            return LiengRequests::sendTo(amount, MPlayerNo, mainBoard.startMatchTime);
    }
    return false;
}

void LiengMatch::onActed() {
    StopSoundCountDown();
}

}  // namespace lieng
