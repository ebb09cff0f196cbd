#include "games/tienlen/match/GUIProcess.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "games/shared/table/CompoChiaBai.h"
#include "games/tienlen/match/TienLenHandlers.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/ICompoLuat.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace tlmn {

GUIProcess::GUIProcess(TienLenTable& table, const host::GameServices& services)
    : MatchSkeleton([this](int32_t command) { return makeHandler(command, this); }),
      gameMovie(table),
      services(services) {
    // A play shown before the server's answer is taken back when the connection drops.
    listeners_ += services.outbox.onConnectionClosed([this] { undoPendingPlay(); });
}

GUIProcess::~GUIProcess() {
    listeners_.removeAll();
}

std::shared_ptr<host::SeatPanel> GUIProcess::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? gameMovie.panelAt(position) : nullptr;
}

std::shared_ptr<host::SeatPanel> GUIProcess::localPanel() const {
    return MPlayerNo > 0 ? getCompoUserInfoPlayByPlayerNo(MPlayerNo) : nullptr;
}

std::shared_ptr<UserSeat_mc> GUIProcess::seatOfPlayer(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? TienLenTable::seatOf(*panel) : nullptr;
}

bool GUIProcess::isDemLa() const {
    return services.settings.getRoomRules() == "2";
}

void GUIProcess::updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list) {
    mainBoard.updatePlayerInfo(list, gameMovie);
    std::vector<std::pair<double, int>> players;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto user = mainBoard.getUserByPlayerNo(pn)) players.emplace_back(user->userId, user->playerNo);
    gameMovie.setPlayerNumbers(std::move(players));
}

void GUIProcess::PlaySound(int n) {
    if (CardOwner && CardOwner->isPassPlay) return;
    gameMovie.PlaySound(n);
}

bool GUIProcess::isAutoChooseCardOn() const {
    auto* panel = services.dialogs.settingsRulePanel();
    if (!panel) return false;
    const auto more = panel->getMoreData();
    return more.is_object() && runtime::wire::truthy(more.value("isCheckAutoChooseCard", false));
}

void GUIProcess::initBoxCards(bool asViewer) {
    const auto me = services.session.Me();
    const auto user = me ? mainBoard.getUserById(me->getId()) : nullptr;
    MPlayerNo = user && !asViewer ? user->playerNo : 0;
    HandHooks hooks;
    hooks.board = &mainBoard;
    hooks.cardsToBeat = &previousCardsDown;
    hooks.smartSelectionOn = [this] { return isAutoChooseCardOn(); };
    hooks.pressed = [this] { PlaySound(TLMNConstants::SOUND_PRESS_CARD); };
    hooks.selectionChanged = [this](bool hasSelection, double x) {
        callBackSelectedCard(hasSelection, x);
    };
    gameMovie.initBoxCards(MPlayerNo, services.board.roomType(), std::move(hooks), CardOwner);
}

BoxCards* GUIProcess::getBoxCards(int playerNo) const {
    auto seat = seatOfPlayer(playerNo);
    return seat ? seat->getBoxCards() : nullptr;
}

std::string GUIProcess::dealPath(int playerGoFirst) const {
    const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY,
                 s = gameMovie.appScale;
    std::map<int, games::DealSeat> bySeat;
    int pn = playerGoFirst;
    for (int i = 0; i < totalPlayer(); ++i, pn = mainBoard.getNextUser(pn)) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel || !TienLenTable::seatOf(*panel)) continue;
        const double px = panel->x(), py = panel->y();
        const int index = panel->IndexStartFromMe;
        games::DealSeat& f = bySeat[index];
        if (index == 1 && MPlayerNo > 0) {
            // Onto the hand, each card where the dealt hand shows it (the second at f[0]): the
            // hand's frame is the design grid at the hand's scale, centred on HAND_CENTRE_X.
            const double hs = layout::HAND_SCALE, step = layout::HAND_STEP * hs;
            const double left = layout::HAND_CENTRE_X - 640 * hs;
            const double v[8] = {(left + step) * sx,
                                 (layout::HAND_BOTTOM - layout::HAND_CARD_HEIGHT * hs) * sy,
                                 0,
                                 double(pn),
                                 layout::HAND_CARD_WIDTH * hs / 67.95 * sx,
                                 layout::HAND_CARD_HEIGHT * hs / 90 * sy,
                                 step * s,
                                 0};
            std::copy(v, v + 8, f.begin());
        } else if (index == 2) {
            const double v[8] = {px - 70 * sx, py + 55 * sy, -90, double(pn),
                                 1.05 * sx,    1.05 * sy,    0,   15};
            std::copy(v, v + 8, f.begin());
        } else if (index == 4) {
            const double v[8] = {px - 10 * sx, py + 55 * sy, -90, double(pn),
                                 1.05 * sx,    1.05 * sy,    0,   -15};
            std::copy(v, v + 8, f.begin());
        } else {
            const double v[8] = {px + 55 * sx, py + 70 * sy, -180,   double(pn),
                                 1.05 * sx,    1.05 * sy,    15 * s, 0};
            std::copy(v, v + 8, f.begin());
        }
    }
    return games::dealPath(bySeat);
}

void GUIProcess::ReceiveRandCard(const RandCardMessage& m) {
    gameMovie.dropHeldJackpot();
    services.match.setIsPlaying(true);
    services.match.setStandUpAfterPlaying(false);
    services.match.clearUsersWillBeStandUp();
    services.dialogs.enableCompoSettings(true);
    gameMovie.dealCards_btn()->setVisible(false);
    gameMovie.cardPool().reset();
    clearUI();
    updatePlayerInfo(m.players);
    initBoxCards(false);
    mainBoard.sttMatch = m.sttMatch;
    mainBoard.isAutoWin = m.autoWin;
    if (MPlayerNo > 0) mainBoard.startMatchTime = m.startTime;
    if (auto leader = mainBoard.getUserByPlayerNo(m.playerGoFirst)) {
        leader->isFirstPlay = mainBoard.sttMatch == 0;
        leader->cardFirstPlay = leader->isFirstPlay ? m.cardFirstPlay : -1;
    }
    if (CardOwner && MPlayerNo > 0 && mainBoard.getUserByPlayerNo(MPlayerNo))
        CardOwner->AddCards(m.cards);
    timers.cancel(timerToShowAllCard);
    timerToShowAllCard = timers.after(FALLBACK_MS, [this] {
        timerToShowAllCard = 0;
        onTimerToShowAllCard();
    });
    dealHandled_ = false;
    mainBoard.currentPlayer = m.playerGoFirst;

    auto& deal = *gameMovie.compoChiaBai();
    deal.setVisible(true);
    deal.CardType = gameMovie.BoBaiID == 1 ? 2 : 1;
    deal.LoadData(dealPath(m.playerGoFirst));
    deal.NumCards(13);
    deal.DealCards();
    gameMovie.addChild(gameMovie.compoChiaBai());

    kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nullptr);
    services.events.dispatchEvent(started);
    if (isSubCoinWhenStartMatch) {
        const double bet = services.settings.betCoin();
        for (int pn = 1; pn <= totalPlayer(); ++pn)
            if (auto panel = getCompoUserInfoPlayByPlayerNo(pn))
                panel->showEffectCoin(-bet);
        isSubCoinWhenStartMatch = false;
    }
}

void GUIProcess::ReceiveSubCoinStartMatch(const SubCoinStartMatchMessage&) {
    isSubCoinWhenStartMatch = true;
    isLuatTLMN41 = true;
}

void GUIProcess::onFinishDealCards(kit::DealCardEvent& event) {
    auto& deal = *gameMovie.compoChiaBai();
    if (const auto& card = event.Card_mc(); card && card->parent() == deal.mainMovie.get())
        deal.mainMovie->removeChild(card);
    if (totalPlayer() == 0 && MPlayerNo == 0) return;
    const int pn = runtime::wire::int32Wrapped(event.data(), "UserIndex");
    const int index = runtime::wire::int32Wrapped(event.data(), "CurrentNumCard");
    if (pn == MPlayerNo && MPlayerNo > 0 && CardOwner) {
        CardOwner->showCardByIndex(index);
    } else if (auto* row = getBoxCards(pn)) {
        row->initCardForOtherUser();
    } else {
        return;
    }
    gameMovie.addChild(gameMovie.compoChiaBai());
}

void GUIProcess::endOfDeal(bool showHand, bool sortHand) {
    // The animation's end and the fallback both lead here; the first one ends the deal, so an
    // instant win is claimed once.
    if (dealHandled_) return;
    dealHandled_ = true;
    ++dealEnds_;
    if (showHand && CardOwner) CardOwner->showAll();
    gameMovie.compoChiaBai()->setVisible(false);
    enableTimer(mainBoard.currentPlayer);
    gameMovie.cancel_btn()->setVisible(false);
    if (mainBoard.isAutoWin) TLMNRequests::sendAutoWin(services.outbox);
    if (sortHand && CardOwner) CardOwner->Sort();
}

void GUIProcess::processAfterDealCard() {
    gameMovie.checkAndShowEffectJackpot();
    timers.cancel(timerToShowAllCard);
    timerToShowAllCard = 0;
    if (totalPlayer() == 0 && MPlayerNo == 0) return;
    int available = 0;
    for (int pn = 1; pn <= totalPlayer(); ++pn)
        if (auto u = mainBoard.getUserByPlayerNo(pn); u && u->isAvailable) ++available;
    gameMovie.compoChiaBai()->setVisible(false);
    if (available == 1 || MPlayerNo == 0) {
        dealHandled_ = true;
        return;
    }
    const bool player = services.session.MyInfo().isPlayer();
    endOfDeal(player && CardOwner && CardOwner->MPlayerNo == MPlayerNo, true);
}

void GUIProcess::onTimerToShowAllCard() {
    gameMovie.checkAndShowEffectJackpot();
    if (MPlayerNo <= 0 || !services.session.MyInfo().isPlaying()) return;
    endOfDeal(true, false);
}

void GUIProcess::enableTimer(int playerNo) {
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(services.session.hasSession() ? services.settings.betTime() : 20);
}

void GUIProcess::hideAllClock() {
    for (int p = 1; p <= gameMovie.maxPlayer(); ++p)
        if (auto panel = gameMovie.panelAt(p)) panel->StopClock();
}

void GUIProcess::ChangeStatusItemBar(bool isWin, int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->changeStatus(isWin);
}

void GUIProcess::ChangeStatusItemBarById(bool isWin, double userId) {
    if (auto panel = gameMovie.getCompoUserInfoPlayByUserId(userId)) panel->changeStatus(isWin);
}

void GUIProcess::clearUI() {
    gameMovie.setLockBoard(services.board.isLocked());
    gameMovie.dealCards_btn()->setVisible(false);
    hideAllClock();
    clearPlayedCards();
    previousCardsDown.clear();
    listCardsThrew.clear();
    for (int n = 1; n <= gameMovie.maxPlayer(); ++n) {
        if (auto* row = getBoxCards(n)) row->RemoveAll();
        if (auto panel = gameMovie.panelAt(n))
            if (auto seat = TienLenTable::seatOf(*panel)) {
                seat->reset();
                // A viewer's hidden box of a finished player shows again at the next match.
                if (seat->boxCards_mc) seat->boxCards_mc->setVisible(true);
            }
        gameMovie.removeBoxCardAfterFinish(n);
    }
    if (CardOwner) CardOwner->RemoveAll();
    gameMovie.cardPool().clearUI();
    pending_.reset();
    hideAllButtons();
}

void GUIProcess::clearTable() {
    clearUI();
    MPlayerNo = 0;
    gameMovie.clearSeats();
}

void GUIProcess::clearPlayedCards() {
    gameMovie.tableCards().removeAll();
}

void GUIProcess::hideAllButtons() {
    gameMovie.pass_btn()->setVisible(false);
    gameMovie.play_btn()->setVisible(false);
    gameMovie.layLuot_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->setVisible(false);
    gameMovie.hieuUngLayLuot_mc()->stop();
}

void GUIProcess::setCardStyle(bool isModern) {
    gameMovie.BoBaiID = isModern ? TLMNConstants::CARD_MODERN : TLMNConstants::CARD_CLASSIC;
    auto store = runtime::SharedObject::getLocal(TienLenTable::STORE);
    if (store.set(TienLenTable::BO_BAI_KEY, gameMovie.BoBaiID)) store.flush();
    if (CardOwner) CardOwner->BoBaiID = gameMovie.BoBaiID;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto* row = getBoxCards(pn)) row->BoBaiID = gameMovie.BoBaiID;
}

bool GUIProcess::getCardStyle() {
    gameMovie.BoBaiID = runtime::wire::int32Wrapped(
        TienLenTable::preference(TienLenTable::BO_BAI_KEY, TLMNConstants::CARD_MODERN));
    return gameMovie.BoBaiID == TLMNConstants::CARD_MODERN;
}

}  // namespace tlmn
