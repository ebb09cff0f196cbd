/*
 * Runs a match on state in `mainBoard` and a few timer ids: startGame clears the table and starts
 * the countdown, processResult closes betting and starts the shake, and the shake's fourth step
 * shows the result and ends the match. A bet goes from boardTapped to a list request, from its
 * reply in processGetListBet to the popup, and through the popup's hooks to the server; it counts
 * only once processReceiveDatCuoc gets it. The win sound needs updateInterfaceWhenEndMatch to run
 * before that fourth step. Amounts are compared with themselves because only NaN differs from
 * itself.
 */
#include "games/taixiu/match/GUIProcess.h"

#include <algorithm>
#include <cmath>

#include "games/taixiu/match/TaiXiuHandlers.h"
#include "games/taixiu/protocol/TaiXiuRequests.h"
#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "games/taixiu/rules/Countdown.h"
#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "kit/events/KickUserEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

namespace taixiu {

GUIProcess::GUIProcess(TaiXiuTable& table, const host::GameServices& services)
    : MatchSkeleton(nullptr), table_(table), services_(services) {
    addHandlers(*this);
}

GUIProcess::~GUIProcess() = default;

int64_t GUIProcess::myId() const {
    return TaiXiuWireReader::userId(services_.session.myUserId()).value_or(0);
}

void GUIProcess::notify(const std::string& text) {
    services_.dialogs.showNotify(text);
}

void GUIProcess::refreshAllInfo() {
    table_.showGold(services_.session.currency(), services_.session.MyInfo().coin());
}

void GUIProcess::setTienDaDat(double value) {
    // A NaN stake is stored as 0, because bets are added to this value and NaN would spoil every
    // later sum.
    mainBoard.tienDaDat = value == value ? value : 0;
    table_.showStake(mainBoard.tienDaDat);
}

BetLimits GUIProcess::limits() const {
    BetLimits l;
    l.money = services_.session.MyInfo().coin();
    l.alreadyBet = mainBoard.tienDaDat;
    l.isRoomDefault = services_.board.isRoomDefault();
    if (auto room = services_.board.joinedRoom())
        if (const auto* mb = room->getVariable("mb")) {
            const double v = runtime::wire::numberOrNaN(*mb);
            // An unreadable limit is no limit (a present banker still caps).
            if (v == v) l.roomMax = v;
        }
    // Only outside the default room does a user act as banker, so only there does his gold limit
    // the bets. If he is not found, bankerGold keeps its default.
    if (!l.isRoomDefault)
        if (auto banker = services_.session.getUser(static_cast<double>(mainBoard.ownerId)))
            l.bankerGold = host::UserInfo::fromUser(banker).coin();
    return l;
}

PopupCuoc::Hooks GUIProcess::popupHooks() {
    // The hooks hold a weak pointer beside `this`, so a popup that calls after the controller is
    // gone gets default limits or no action instead of reaching a destroyed object.
    std::weak_ptr<int> alive = alive_;
    PopupCuoc::Hooks hooks;
    hooks.limits = [this, alive] { return alive.expired() ? BetLimits{} : limits(); };
    hooks.notify = [this, alive](const std::string& text) {
        if (!alive.expired()) notify(text);
    };
    hooks.enableBoard = [this, alive](bool on) {
        if (!alive.expired() && table_.betGroup) table_.betGroup->setEnableBetGroup(on);
    };
    hooks.send = [this, alive](int cuocId, double amount) {
        if (alive.expired()) return;
        if (!TaiXiuRequests::sendDatCuoc(services_.outbox, cuocId, amount))
            notify("Mất kết nối với máy chủ, cược chưa được gửi.");
    };
    return hooks;
}

// --- a match ---

void GUIProcess::resetForStartMatch() {
    // A list request still open from the last match is forgotten, or boardTapped would refuse
    // every tap until a reply came.
    mainBoard.isSendGetListCuoc = false;
    refreshAllInfo();
    services_.match.setIsPlaying(true);
    services_.match.setStandUpAfterPlaying(false);
    services_.match.clearUsersWillBeStandUp();
    services_.dialogs.enableCompoSettings(true);
}

void GUIProcess::startGame(const StartGame& m) {
    mainBoard.bettingClosed = false;
    setTienDaDat(0);
    table_.alignTimeBetMC();
    resetForStartMatch();
    // clearUI cancels every timer, so it has to run before initTimers below; the other way round,
    // the new countdown would be stopped at once.
    clearUI();
    mainBoard.currentGirlShakeDice = 1;
    mainBoard.timerWaitingBetConfig = m.waitingBetTime;
    initTimers(m.waitingBetTime);
    mainBoard.ownerId = m.ownerId;
    if (table_.betGroup) table_.betGroup->setEnableBetGroup(true);
}

void GUIProcess::initTimers(int n) {
    // A countdown may still be running, for instance when a snapshot arrives. It is stopped and
    // the tick count goes back to 0, so two never count on the same digits.
    timers.cancel(countdown_);
    countdown_ = 0;
    countdownTicks_ = 0;
    if (n <= 0) {
        // No betting time: the countdown is over at once.
        NumberStyleController::hideAllNumberOf(table_.timeBetMc());
        table_.hideBanner();
        return;
    }
    countdown_ = timers.every(
        1000, n, [this] { onTickCountdown(); },
        [this] {
            countdown_ = 0;
            table_.hideBanner();
        });
    // The full number is drawn here and not left to the first tick, so the digits match the new
    // countdown from the start.
    NumberStyleController::showNumberOf(table_.timeBetMc(), n);
    table_.alignTimeBetMC();
    table_.showBanner();
}

void GUIProcess::onTickCountdown() {
    // The count goes up before it is used, so the first tick passes 1. Countdown works out digits,
    // sounds and banner from the full length and this count.
    const auto t = Countdown::tick(mainBoard.timerWaitingBetConfig, ++countdownTicks_);
    if (t.digits) NumberStyleController::showNumberOf(table_.timeBetMc(), *t.digits);
    else NumberStyleController::hideAllNumberOf(table_.timeBetMc());
    auto* sounds = table_.soundHandler.get();
    if (t.hetGio && sounds) sounds->playSound(SoundHandler::HET_GIO);
    if (t.tenSeconds && !mainBoard.alreadyPlaySoundLayTayRaNha) {
        mainBoard.alreadyPlaySoundLayTayRaNha = true;
        if (sounds) sounds->playSoundLayTayRaNha1();
    }
    if (t.hideBanner) table_.hideBanner();
}

void GUIProcess::cancelGame() {
    table_.hideBanner();
    closeBetting();
}

void GUIProcess::closeBetting() {
    // Set before the early return: even with no popup open, a list reply still on its way must
    // find betting closed and open nothing.
    mainBoard.bettingClosed = true;
    if (!table_.hasPopupCuoc() || !table_.popupCuoc().visible()) return;
    table_.popupCuoc().hide();
    notify(BETTING_CLOSED);
}

void GUIProcess::processReceiveDatCuoc(const DatCuoc& m) {
    refreshAllInfo();
    if (!(m.betCoin == m.betCoin) || !table_.betGroup) {
        runtime::log::debug("taixiu: a bet without an amount is left out");
        return;
    }
    table_.betGroup->addTotal(m.cuocId, m.betCoin);
    // Totals and chips follow everyone's bets, but the stake and the highlight only the local
    // user's own. With 5000 already staked, an own bet of 2000 makes the stake 7000.
    if (m.userId == myId()) {
        setTienDaDat(mainBoard.tienDaDat + m.betCoin);
        table_.betGroup->turnOnHighLight(m.cuocId);
    }
    if (table_.phinhAnimation) table_.phinhAnimation->movePhinh(m.betCoin, m.cuocId);
    if (table_.soundHandler)
        table_.soundHandler->playSound(m.betCoin < 100000 ? SoundHandler::CUOC_IT
                                                          : SoundHandler::CUOC_NHIEU);
}

void GUIProcess::boardTapped(const std::string& name) {
    if (mainBoard.isSendGetListCuoc) return;
    // A request that could not go out leaves nothing pending: the next tap tries again.
    if (!TaiXiuRequests::sendGetListBet(services_.outbox)) return;
    // The tapped name is kept because processGetListBet needs it later to know which cell the
    // popup is for.
    mainBoard.mousEventName = name;
    mainBoard.isSendGetListCuoc = true;
}

void GUIProcess::processGetListBet(const ListCuoc& m) {
    // Cleared before any of the returns below, so a reply that opens no popup still lets the next
    // tap send a request.
    mainBoard.isSendGetListCuoc = false;
    if (!table_.betGroup || !table_.betGroup->enableBetGroup) return;
    if (mainBoard.bettingClosed) {
        // A reply that comes after the betting closed opens nothing.
        notify(BETTING_CLOSED);
        return;
    }
    const auto me = services_.session.MyInfo();
    const double gold = me.coin();
    // Written as a negation so that NaN gold is refused along with zero and negative gold.
    if (!(gold > 0)) {
        notify("Bạn không còn tiền để đặt cược");
        return;
    }
    // A room owner cannot bet outside the default room. He is told he is the banker if the match's
    // banker id is his own or still -1; if the banker left or is someone else, he is told to wait
    // for the next match.
    if (!services_.board.isRoomDefault() && me.isRoomOwner()) {
        if (mainBoard.isNhaCaiLeave) notify("Nhà cái đã thoát ra, vui lòng đặt ván sau!");
        else if (mainBoard.ownerId == myId() || mainBoard.ownerId == -1)
            notify("Bạn là nhà cái, không thể đặt cược!");
        else notify("Nhà cái đã thoát ra, vui lòng đặt ván sau!");
        return;
    }
    const std::string& name = mainBoard.mousEventName;
    if (name.find("cuoc") == std::string::npos) return;
    // The cell number follows the first underscore: in "cuoc_7" the cut is 4 and the text from 5
    // on gives 7. With no underscore, npos + 1 wraps to 0 and the whole name is tried, so "cuoc"
    // makes stoi throw and nothing opens.
    const auto cut = name.find('_');
    int cuocId = 0;
    try {
        cuocId = std::stoi(name.substr(cut + 1));
    } catch (const std::exception&) {
        return;
    }
    // The sum covers all users' bets on this one cell, so 5000 from one and 3000 from another give
    // 8000.
    double sum = 0;
    for (const auto& user : m.users)
        for (const auto& bet : user.bets)
            if (bet.cuocId == cuocId && bet.betCoin == bet.betCoin) sum += bet.betCoin;
    auto& popup = table_.popupCuoc();
    popup.cuocId = cuocId;
    popup.setMoney(gold);
    popup.totalBetCoin = kit::Format::Coin(runtime::wire::clampedInt64(sum));
    // The board takes no bets while the popup is up; the popup's enableBoard hook is the way to
    // switch it on again.
    table_.betGroup->setEnableBetGroup(false);
    popup.LisUserCuoc().setUserList(m, cuocId);
    table_.placePopupClearOf(cuocId);
    popup.show();
}

void GUIProcess::processResult(const WaitingBetTimeOut& m) {
    closeBetting();
    mainBoard.encryptKey = m.encryptKey;
    mainBoard.listNickNameRulan = m.listNickNameRulan;
    mainBoard.faces = m.faces;
    mainBoard.listDiemOfDices.clear();
    if (m.faces) {
        for (int f : *m.faces) mainBoard.listDiemOfDices.push_back(std::to_string(f));
    } else {
        runtime::log::warn("taixiu: the dice of the match are unreadable; the shake runs without the roll");
    }
    auto& message = table_.textLacXucXac_mc();
    message.setVisible(true);
    table_.raise(message);
    // An earlier hide still waiting would take the new message away before its 3500 ms are over.
    timers.cancel(hideMessageTask_);
    hideMessageTask_ = timers.after(3500, [this] {
        hideMessageTask_ = 0;
        table_.textLacXucXac_mc().setVisible(false);
    });
    startEffectShakeDices();
    // Dealer 5 appears when displayRulan is set or any name is listed. The regular number in
    // `mainBoard` is not changed.
    changeGirlShake(m.displayRulan || !m.listNickNameRulan.empty() ? 5
                                                                   : mainBoard.currentGirlShakeDice);
}

void GUIProcess::changeGirlShake(int n) {
    table_.girlShakeDice().gotoAndStop(n);
    table_.boxShakeDice().changeGirl(n);
}

void GUIProcess::stopShakeTimer() {
    timers.cancel(shakeTask_);
    shakeTask_ = 0;
    shakeTick_ = 0;
}

void GUIProcess::startEffectShakeDices() {
    // A shake already under way is stopped and its step count set to 0, so the sequence starts
    // again at step 1.
    stopShakeTimer();
    shakeTask_ = timers.after(0, [this] { onTickShakeDice(); });
}

void GUIProcess::onTickShakeDice() {
    shakeTask_ = 0;
    // Each step sets the wait before the next. Counted from the first, step 2 comes at 3000 ms,
    // step 3 at 3500, step 4 at 7400 and the last at 7550.
    ++shakeTick_;
    double next = 0;
    auto& digits = table_.timeBetMc();
    switch (shakeTick_) {
        case 1: {
            auto& mask = table_.maskBoard();
            mask.setVisible(true);
            table_.raise(mask);
            NumberStyleController::hideAllNumberOf(digits);
            table_.addGirlListOnTop();
            auto& dealer = table_.girlShakeDiceOptimize();
            dealer.setVisible(true);
            table_.raise(dealer);
            dealer.startShakeDice();
            if (table_.soundHandler) table_.soundHandler->playSound(SoundHandler::LAC_XI_NGAU);
            next = 3000;
            break;
        }
        case 2: {
            std::weak_ptr<int> alive = alive_;
            // effectDiceInBox is called by the clip and not by a timer, so cancelling timers does
            // not stop it; the weak pointer covers a controller that is gone.
            table_.playGirlClip([this, alive] {
                if (!alive.expired()) effectDiceInBox();
            });
            NumberStyleController::hideAllNumberOf(digits);
            next = 500;
            break;
        }
        case 3:
            table_.girlShakeDiceOptimize().setVisible(false);
            table_.girlShakeDiceOptimize().stopShakeDice();
            NumberStyleController::hideAllNumberOf(digits);
            next = 3900;
            break;
        case 4: {
            auto& box = table_.boxShakeDice();
            box.setVisible(false);
            box.stopShakeDices();
            table_.stopGirlList();
            showResultShakeDice();
            table_.girlShakeDiceOptimize().setVisible(false);
            table_.girlShakeDiceOptimize().stopShakeDice();
            table_.lichSuCuoc_btn().setVisible(true);
            next = 150;
            break;
        }
        default:
            // The last step schedules nothing more. With unreadable dice the result stays hidden.
            if (mainBoard.faces && table_.hasResultDice()) table_.resultDicesMc().setVisible(true);
            stopShakeTimer();
            return;
    }
    shakeTask_ = timers.after(next, [this] { onTickShakeDice(); });
}

void GUIProcess::effectDiceInBox() {
    trace("effectDiceInBox ********");
    table_.showDiceBox();
    // Without faces the box is shown but not shaken, since the shake needs the dice to end on.
    if (!mainBoard.faces) return;
    const auto& random = table_.random();
    std::array<std::array<double, 2>, 3> speeds{};
    for (auto& s : speeds) {
        // Each die gets its own pair of speeds; a draw of 0.5 gives 50 for the first and 100 for
        // the second.
        s[0] = 30 + 40 * random();
        s[1] = 80 + 40 * random();
    }
    table_.boxShakeDice().shake(speeds, *mainBoard.faces);
    if (table_.soundHandler) table_.soundHandler->playSound(SoundHandler::XI_NGAU_XOAY);
}

void GUIProcess::resetDataEndMatch() {
    mainBoard.isSendGetListCuoc = false;
    refreshAllInfo();
    // The playing flag is off before the kick event goes out, so its listeners find the match
    // already over.
    services_.match.setIsPlaying(false);
    kit::KickUserEvent kick(kit::KickUserEvent::BLACK_LIST);
    services_.events.dispatchEvent(kick);
    services_.outbox.sendExtCommandRequest();
    if (!services_.board.isRoomDefault()) services_.dialogs.enableCompoSettings(false);
}

void GUIProcess::showResultShakeDice() {
    if (mainBoard.faces) table_.showResultDice(*mainBoard.faces);
    table_.maskBoard().setVisible(false);
    resetDataEndMatch();
    table_.startEffect();
    if (table_.phinhAnimation) table_.phinhAnimation->moveWinPhinhAll();
    if (table_.betGroup) table_.betGroup->turnOnHighLightDiceCuoc();
    if (auto* sounds = table_.soundHandler.get()) {
        // coinWin comes from the end-of-match text; at exactly 0 neither sound plays.
        if (sounds->coinWin > 0) sounds->playSound(SoundHandler::WIN);
        else if (sounds->coinWin < 0) sounds->playSound(SoundHandler::LOSE);
    }
    table_.arrangePopup();
}

void GUIProcess::processHistoryResult(const ListRecentResult& m) {
    for (const auto& r : m.results)
        if (r) mainBoard.history.addRecent(*r);
    table_.lichSuCuoc_btn().setVisible(!mainBoard.history.listHistoryResult().empty());
}

void GUIProcess::onClickKetQuaVanTruoc() {
    auto& panel = table_.compoHistoryBet();
    if (panel.visible()) panel.hide();
    else panel.show(mainBoard.history.listHistoryBet(), mainBoard.history.listHistoryResult());
}

void GUIProcess::onRefreshListUserInBoard() {
    // An open list is closed without asking the server. Otherwise the list appears only when the
    // reply reaches processListUserInRoom.
    if (table_.hasUserList() && table_.compoListUserInBoard().visible()) {
        table_.compoListUserInBoard().hide();
        return;
    }
    TaiXiuRequests::sendGetListUserInBoard(services_.outbox);
}

void GUIProcess::processListUserInRoom(const ListUserInRoom& m) {
    auto rows = m.users;
    table_.showUserList(rows);
}

void GUIProcess::recountOnline(int less) {
    auto room = services_.board.joinedRoom();
    // Everyone at the board, the watchers too: the room's user list holds them all.
    const int users = room ? room->getUserCount() + room->getSpectatorCount() : 0;
    // `less` takes off users who should no longer count: with 10 players and 2 watchers,
    // userLeaveGame's 1 shows 11.
    table_.showOnline(users - less);
}

void GUIProcess::handleChangeOwner() {
    // Nothing on the screen follows the owner: the layout is the same for every banker.
}

void GUIProcess::clearUI() {
    mainBoard.isNhaCaiLeave = false;
    table_.hideBanner();
    // The message's hide timer is cancelled here too, so the message must be hidden by hand below.
    // The ids are zeroed so that none points to a cancelled task.
    timers.cancelAll();
    countdown_ = shakeTask_ = hideMessageTask_ = 0;
    countdownTicks_ = shakeTick_ = 0;
    table_.hideShakeMessage();
    if (table_.betGroup) table_.betGroup->reset();
    if (table_.hieuUngThangThua) table_.hieuUngThangThua->reset();
    mainBoard.encryptKey.clear();
    if (auto* sounds = table_.soundHandler.get()) {
        if (services_.screen.isLobby()) sounds->stopBackgroundMusic();
        sounds->reset();
    }
    table_.clearShake();
}

// --- what the host tells the game ---

void GUIProcess::processGameDataForViewer(const GameData& gd) {
    services_.match.setIsPlaying(true);
    mainBoard.bettingClosed = false;
    // One second more than the snapshot's, within what a countdown holds.
    const int n = runtime::wire::clampedInt32(static_cast<double>(gd.waitingBetTime) + 1);
    mainBoard.ownerId = gd.ownerId;
    mainBoard.timerWaitingBetConfig = n;
    initTimers(n);
    mainBoard.isNhaCaiLeave = gd.isNhaCaiLeave;
    mainBoard.currentGirlShakeDice = 1;
    const auto me = myId();
    if (gd.userId == me) {
        refreshAllInfo();
        setTienDaDat(gd.alreadyBet == gd.alreadyBet ? gd.alreadyBet : 0);
    }
    // The bets placed before the viewer came are put into totals and chips one by one; those with
    // a NaN amount are left out.
    for (const auto& user : gd.users)
        for (const auto& bet : user.bets) {
            if (!(bet.betCoin == bet.betCoin)) continue;
            table_.betGroup->addTotal(bet.cuocId, bet.betCoin);
            if (user.userId == me) table_.betGroup->turnOnHighLight(bet.cuocId);
            table_.phinhAnimation->addBetCoin(bet.cuocId, bet.betCoin);
        }
    table_.betGroup->setEnableBetGroup(true);
}

void GUIProcess::updateInterfaceWhenEndMatch(const std::string& moreInfo) {
    if (moreInfo.empty()) return;
    const auto result = ResultTexts::readMatchResult(moreInfo);
    // Checked before anything is changed, so a text that cannot be read leaves the board, dice and
    // history as they were.
    if (result.status != TextStatus::OK) {
        runtime::log::warn("taixiu: an end-of-match text that is no result is left out");
        return;
    }
    auto& board = *table_.betGroup;
    board.listCuocIdOfDice.clear();
    for (int id : result.cuocIds) board.listCuocIdOfDice.push_back(std::to_string(id));
    mainBoard.listDiemOfDices.clear();
    // Faces in the text replace those from processResult; without them the earlier ones stay for
    // the shake.
    if (result.faces) {
        mainBoard.faces = result.faces;
        for (int f : *result.faces) mainBoard.listDiemOfDices.push_back(std::to_string(f));
    }
    const auto own = mainBoard.history.endOfMatch(result, myId());
    // Without an own record, the win amounts for the effect, the sound and the cells are not
    // touched.
    if (own.hasRecord) {
        table_.hieuUngThangThua->setCoinWinLose(own.winDisplay);
        table_.soundHandler->coinWin = own.coinWin;
        for (const auto& [id, amount] : own.winStakes) board.listCuocIdWinWithBetCoin[id] = amount;
    }
}

void GUIProcess::userLeaveGame(double userId) {
    // An id that cannot be read is empty and equals no banker, so the flag stays as it is.
    if (TaiXiuWireReader::userId(userId) == mainBoard.ownerId)
        mainBoard.isNhaCaiLeave = true;
    recountOnline(1);
}

void GUIProcess::clearBoard() {
    mainBoard.history.clear();
    if (table_.hasHistoryPanel()) table_.compoHistoryBet().hide();
    if (table_.hasUserList()) table_.compoListUserInBoard().hide();
    if (table_.hasPopupCuoc()) table_.popupCuoc().hide();
    clearUI();
    if (auto* chat = table_.compoShortChat()) chat->clearContent();
    // clearUI leaves the stake alone, so it is set to 0 here, as startGame does for itself.
    setTienDaDat(0);
}

}  // namespace taixiu
