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
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"

namespace tlmn {

GUIProcess::GUIProcess(TienLenTable& game)
    : gameMovie(game), listHandler([this](int32_t command) { return makeHandler(command, this); }) {
    timerToShowAllCard = std::make_shared<runtime::Timer>(FALLBACK_MS, 1);
    std::weak_ptr<bool> alive = alive_;
    listeners_ += timerToShowAllCard->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                                                       [this, alive](runtime::Event&) {
                                                           if (!alive.expired())
                                                               onTimerToShowAllCard();
                                                       });
    // A play shown before the server's answer is taken back when the connection drops.
    listeners_ += sorv::SorvClient::getInstance().addEventListener(
        sorv::SorvServerEvent::CONNECTION_CLOSE, [this, alive](runtime::Event&) {
            if (!alive.expired()) undoPendingPlay();
        });
}

GUIProcess::~GUIProcess() {
    *alive_ = false;
    listeners_.removeAll();
    if (timerToShowAllCard) timerToShowAllCard->stop();
}

void GUIProcess::playMove(const nlohmann::json& content) {
    // Without its command a message is nobody's: a missing "cmd" must not read as a deal.
    if (!content.is_object() || !content.contains("cmd")) {
        runtime::log::debug("There is no command name = " + content.dump());
        return;
    }
    const int cmd = readCommand(content);
    auto* handler = listHandler.getPacket(cmd, content);
    if (!handler) {
        runtime::log::debug("There is no command name = " + std::to_string(cmd));
        return;
    }
    listHandler.apply(*handler);
}

std::shared_ptr<host::SeatPanel> GUIProcess::localPanel() const {
    return MPlayerNo > 0 ? gameMovie.getCompoUserInfoPlayByPlayerNo(MPlayerNo) : nullptr;
}

std::shared_ptr<UserSeat_mc> GUIProcess::seatOfPlayer(int playerNo) const {
    auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? TienLenTable::seatOf(*panel) : nullptr;
}

bool GUIProcess::isDemLa() const {
    auto* s = gameMovie.session();
    return s && s->getRoomRules() == "2";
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
        auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(pn);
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
    auto* l = gameMovie.host();
    gameMovie.dropHeldJackpot();
    if (auto* s = gameMovie.session()) {
        s->setIsPlaying(true);
        s->setStandUpAfterPlaying(false);
        s->clearUsersWillBeStandUp();
    }
    if (l) l->enableCompoSettings(true);
    gameMovie.dealCards_btn()->setVisible(false);
    gameMovie.cardPool().reset();
    clearUI();
    mainBoard.updatePlayerInfo(m.players, gameMovie);
    gameMovie.initBoxCards(false);
    mainBoard.sttMatch = m.sttMatch;
    mainBoard.isAutoWin = m.autoWin;
    if (MPlayerNo > 0) mainBoard.startMatchTime = m.startTime;
    if (auto leader = mainBoard.getUserByPlayerNo(m.playerGoFirst)) {
        leader->isFirstPlay = mainBoard.sttMatch == 0;
        leader->cardFirstPlay = leader->isFirstPlay ? m.cardFirstPlay : -1;
    }
    if (CardOwner && MPlayerNo > 0 && mainBoard.getUserByPlayerNo(MPlayerNo))
        CardOwner->AddCards(m.cards);
    timerToShowAllCard->reset();
    timerToShowAllCard->start();
    dealHandled_ = false;
    mainBoard.currentPlayer = m.playerGoFirst;

    auto& deal = *gameMovie.compoChiaBai();
    deal.setVisible(true);
    deal.CardType = gameMovie.BoBaiID == 1 ? 2 : 1;
    deal.LoadData(dealPath(m.playerGoFirst));
    deal.NumCards(13);
    deal.DealCards();
    gameMovie.addChild(gameMovie.compoChiaBai());

    if (l) {
        kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nullptr);
        l->dispatchEvent(started);
    }
    if (isSubCoinWhenStartMatch) {
        const double bet = gameMovie.session() ? gameMovie.session()->betCoin() : 0;
        for (int pn = 1; pn <= totalPlayer(); ++pn)
            if (auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(pn))
                panel->showEffectCoin(-bet);
        isSubCoinWhenStartMatch = false;
    }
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
    if (mainBoard.isAutoWin) TLMNRequests::sendAutoWin();
    if (sortHand && CardOwner) CardOwner->Sort();
}

void GUIProcess::processAfterDealCard() {
    gameMovie.checkAndShowEffectJackpot();
    timerToShowAllCard->stop();
    if (totalPlayer() == 0 && MPlayerNo == 0) return;
    int available = 0;
    for (int pn = 1; pn <= totalPlayer(); ++pn)
        if (auto u = mainBoard.getUserByPlayerNo(pn); u && u->isAvailable) ++available;
    gameMovie.compoChiaBai()->setVisible(false);
    if (available == 1 || MPlayerNo == 0) {
        dealHandled_ = true;
        return;
    }
    auto* s = gameMovie.session();
    const bool player = s && s->MyInfo().isPlayer();
    endOfDeal(player && CardOwner && CardOwner->MPlayerNo == MPlayerNo, true);
}

void GUIProcess::onTimerToShowAllCard() {
    gameMovie.checkAndShowEffectJackpot();
    auto* s = gameMovie.session();
    if (MPlayerNo <= 0 || !s || !s->MyInfo().isPlaying()) return;
    endOfDeal(true, false);
}

void GUIProcess::enableTimer(int playerNo) {
    hideAllClock();
    auto* s = gameMovie.session();
    if (auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(s ? s->betTime() : 20);
}

void GUIProcess::hideAllClock() {
    for (int p = 1; p <= gameMovie.maxPlayer(); ++p)
        if (auto panel = gameMovie.panelAt(p)) panel->StopClock();
}

void GUIProcess::ChangeStatusItemBar(bool isWin, int playerNo) {
    if (auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(playerNo)) panel->changeStatus(isWin);
}

void GUIProcess::ChangeStatusItemBarById(bool isWin, double userId) {
    if (auto panel = gameMovie.getCompoUserInfoPlayByUserId(userId)) panel->changeStatus(isWin);
}

void GUIProcess::clearUI() {
    auto* s = gameMovie.session();
    gameMovie.setLockBoard(s && s->isLocked());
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
        if (auto box = gameMovie.getChildByName("boxCardToShowAfterFinish_" + std::to_string(n)))
            gameMovie.removeChild(box);
    }
    if (CardOwner) CardOwner->RemoveAll();
    gameMovie.cardPool().clearUI();
    pending_.reset();
    hideAllButtons();
}

void GUIProcess::clearPlayedCards() {
    for (int id = 0; id <= 53; ++id)
        while (auto card = gameMovie.getChildByName("card_" + std::to_string(id)))
            gameMovie.removeChild(card);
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
    auto store = runtime::SharedObject::getLocal(TienLenTable::STORE);
    if (auto v = store.get(TienLenTable::BO_BAI_KEY)) {
        gameMovie.BoBaiID = runtime::wire::int32Wrapped(*v);
    } else {
        gameMovie.BoBaiID = TLMNConstants::CARD_MODERN;
        if (store.set(TienLenTable::BO_BAI_KEY, gameMovie.BoBaiID)) store.flush();
    }
    return gameMovie.BoBaiID == TLMNConstants::CARD_MODERN;
}

}  // namespace tlmn
