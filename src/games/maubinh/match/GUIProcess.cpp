#include "games/maubinh/match/GUIProcess.h"

#include "games/maubinh/match/MoveHandlers.h"
#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
double startDelay(const BinhTable& table) {
    const auto& config = table.gameConfig();
    const auto* v = runtime::wire::at(config, "TimeStartNewMatch");
    const double ms = v ? runtime::wire::numberFromAny(*v) : 0;
    return ms > 0 ? ms : 1;
}
}  // namespace

GUIProcess::GUIProcess(BinhTable& table, const host::GameServices& services)
    : MatchSkeleton([this](int32_t command) { return makeMoveHandler(*this, command); }),
      gameMovie(table),
      services_(services),
      requests_(services.outbox) {
    remainTimeoutGame = services.session.hasSession() ? services.settings.betTime() : 0;
}

GUIProcess::~GUIProcess() {
    *alive_ = false;
}

void GUIProcess::trace(const std::string& line) const {
    binh::trace(services_.outbox, line);
}

void GUIProcess::unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) {
    MatchSkeleton::unhandled(cmd, content);
    if (cmd) services_.outbox.trace("There is no command name = " + std::to_string(*cmd));
}

// --- a viewer's table ---

void GUIProcess::processGameDataForViewer(const nlohmann::json& content) {
    services_.match.setIsPlaying(true);
    const auto snapshot = readViewerSnapshot(content);
    mainBoard.updatePlayerInfo(snapshot.players, gameMovie);
    initBoxCards(true);
    const int total = std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
    for (int pn = 1; pn <= total; ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCardsViewerForChi(30, gameMovie.BoBaiID, pn, panel->IndexStartFromMe,
                                       &gameMovie.cardPool);
        for (auto* holder : {static_cast<runtime::DisplayObject*>(seat->boBaiSapXep.get()),
                             static_cast<runtime::DisplayObject*>(seat->boBaiXoChi.get())}) {
            holder->setScaleX(layout::CHI_SCALE);
            holder->setScaleY(layout::CHI_SCALE);
            holder->setVisible(false);
        }
        if (auto* user = mainBoard.getUserByPlayerNo(pn)) user->cardList = listCardUp;
    }
    if (!snapshot.players) return;
    for (int pn = 1; pn <= total; ++pn) {
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        user->cardList = listCardUp;
        const ViewerEntry* entry = nullptr;
        for (const auto& e : snapshot.entries)
            if (e.userId == user->userId) entry = &e;
        if (!entry) continue;
        auto* fan = getBaiXoe(pn);
        if (entry->status == 0 || entry->status == 1) {
            if (!fan) continue;
            fan->AddCards(listCardUp, false);
            if (entry->status == 0) fan->Box->setVisible(true);
            fan->Box->setScaleX(0.7);
            fan->Box->setScaleY(0.7);
        } else if (entry->status == 2) {
            user->isAvailable = false;
        }
    }
}

// --- the seats ---

void GUIProcess::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    gameMovie.updatePosition(players, hasEffect, [this](double userId) {
        const auto* record = mainBoard.getUserById(userId);
        return record ? record->playerNo : 0;
    });
    const bool session = services_.session.hasSession();
    if (!gameMovie.localIsPlayer()) MPlayerNo = 0;
    if (session && !gameMovie.localIsPlayer() && !services_.session.MyInfo().isPlaying())
        anHetCacButtons();
    clearUIWhenUserStandUp();
    gameMovie.setLockBoard(session && services_.board.isLocked());
    if (session) {
        services_.dialogs.enableCompoSettings(services_.session.MyInfo().isPlaying());
        if (static_cast<int>(players.size()) < services_.board.minPlayer())
            stopTimerForNewMatchDefaultBoard();
    }
    gameMovie.clearUserSeat();
}

void GUIProcess::addUserSit(double userId) {
    gameMovie.addUserSit(userId, [this](double id) {
        const auto* record = mainBoard.getUserById(id);
        return record ? record->playerNo : 0;
    });
    if (!services_.session.hasSession()) return;
    startTimerForNewMatchDefaultBoard();
    gameMovie.setLockBoard(services_.board.isLocked());
}

void GUIProcess::userLeaveGame(double userId, int32_t position) {
    const auto* record = mainBoard.getUserById(userId);
    if (!record) trace("Extra Error userLeaveGame");
    gameMovie.userLeaveGame(userId, position, !record || record->isAvailable);
    if (services_.session.hasSession()) gameMovie.setLockBoard(services_.board.isLocked());
    mainBoard.userExit(userId);
}

std::shared_ptr<host::SeatPanel> GUIProcess::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    const int position = mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? gameMovie.panelAt(position) : nullptr;
}

bool GUIProcess::isPlaying(double userId) const {
    return mainBoard.isPlaying(userId) && services_.session.hasSession() &&
           services_.match.isPlaying();
}

void GUIProcess::setDisplayDealerButton(double userId) {
    if (!services_.session.hasSession()) return;
    if (services_.match.isPlaying()) {
        gameMovie.dealCards_btn()->setVisible(false);
        return;
    }
    gameMovie.showDealButton(userId == gameMovie.myId());
    services_.dialogs.enableCompoSettings(true);
}

void GUIProcess::onClickDealCards() {
    gameMovie.playSoundButtonClick();
    gameMovie.dealCards_btn()->setVisible(false);
    nlohmann::json data{{"lc", gameMovie.chiaBaiTest->getText()}};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, std::move(data));
    services_.events.dispatchEvent(event);
}

void GUIProcess::handleUserWinJackpot(double userId, double coin) {
    if (!services_.session.hasSession() || gameMovie.myId() != userId) return;
    auto panel = gameMovie.getCompoUserInfoPlayByUserId(userId);
    if (!panel) return;
    auto seat = BinhTable::seatOf(*panel);
    if (!seat) return;
    seat->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    panel->showEffectCoin(coin);
}

// --- the own hands ---

void GUIProcess::initBoxCards(bool viewerOnly) {
    const auto* me = services_.session.hasSession() ? mainBoard.getUserById(gameMovie.myId()) : nullptr;
    MPlayerNo = me && !viewerOnly ? me->playerNo : 0;
    const int seats = gameMovie.seatCount();
    for (int p = 1; p <= seats; ++p) {
        auto panel = gameMovie.panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(OSpace + 5, gameMovie.BoBaiID, panel->NoPlayer(), &gameMovie.cardPool);
        if (panel->NoPlayer() != MPlayerNo) continue;
        gameMovie.setChildIndex(panel.get(), gameMovie.numChildren() - 1);
        OwnerHooks hooks;
        hooks.playerNo = [this] { return MPlayerNo; };
        hooks.isSorted = [this] { return IsSorted; };
        hooks.sendArrangement = [this](const std::string& text) { reportArrangement(text); };
        hooks.playSound = [this](int frame) { playSound(frame); };
        hooks.setStatusChiButtons = [this] { setStatusChiButtons(); };
        hooks.autoSelectNextCardToChi = [this] { autoSelectNextCardToChi(); };
        hooks.pointerArea = [this]() -> runtime::EventDispatcher* {
            if (auto* st = gameMovie.stage()) return st;
            return &gameMovie;
        };
        if (CardOwner) CardOwner->RemoveAll();
        if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
        auto hands = gameMovie.makeOwnHands(*seat, MSpace + 28, hooks, boardHooks());
        CardOwner = std::move(hands.classic);
        HorizontalCardOwner = std::move(hands.row);
    }
}

// --- the table reset ---

void GUIProcess::clearTable() {
    gameMovie.hideMaskOnArrange();
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    const bool session = services_.session.hasSession();
    if (session && services_.session.Me()) gameMovie.setLockBoard(services_.board.isLocked());
    services_.dialogs.enableCompoSettings(true);
    clearUI();
    MPlayerNo = 0;
    CardOwner.reset();
    HorizontalCardOwner.reset();
    gameMovie.hideCountDown();
    gameMovie.removePanels();
}

void GUIProcess::clearUI() {
    gameMovie.isTimeOut = false;
    stopTimerForNewMatchDefaultBoard();
    processEnableChonKieuBinh(false);
    processChonKieuBinh();
    gameMovie.clearUserSeat();
    if (gameMovie.hasControl("dealCards_btn")) gameMovie.dealCards_btn()->setVisible(false);
    services_.match.setIsPlaying(false);

    anHetCacButtons();
    hideAllClock();
    gameMovie.clearAllListCardMustRemoved();

    comparingCardUser = false;
    stopRevealClock();
    kindMauBinh = 0;
    current = 0;
    tmpSec = -1;
    isBinhChi1 = false;

    for (int k = 1; k <= BinhTable::SLOTS; ++k) {
        if (auto* fan = getBaiXoe(k)) fan->RemoveAll();
        if (auto panel = gameMovie.panelAt(k)) {
            panel->StopClock();
            if (auto seat = BinhTable::seatOf(*panel)) {
                seat->reset();
                panel->setChildIndex(seat.get(), 0);
            }
        }
    }
    if (CardOwner) CardOwner->RemoveAll();
    if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
    if (auto* board = arrangeBoard()) board->ResetAllCard();
    gameMovie.stopFlights();

    if (gameMovie.hasControl("ketQua3Chi_mc")) gameMovie.ketQua3Chi_mc()->setVisible(false);
    auto& deal = gameMovie.compoChiaBai();
    deal->setVisible(false);
    deal->stopDealCard();
    resetNotice3Chi();

    TatCaChuaBinh = false;
    isSendedMauBinh = false;
    if (CardOwner) {
        CardOwner->Box->setScaleX(1);
        CardOwner->Box->setScaleY(1);
        CardOwner->RemoveAll();
    }
    gameMovie.cardPool.clearUI();
}

void GUIProcess::resetNotice3Chi() {
    if (!gameMovie.hasControl("notice3Chi_mc")) return;
    auto& panel = gameMovie.notice3Chi_mc();
    panel->setVisible(false);
    for (int i = 1; i <= 4; ++i)
        if (auto notice = panel->getChildByName<runtime::DisplayObjectContainer>(
                "chi" + std::to_string(i) + "_notice_mc")) {
            notice->setVisible(false);
            if (auto text = notice->getChildByName<runtime::TextField>("chi_txt")) text->setText("");
        }
    if (auto total = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong"))
        if (auto text = total->getChildByName<runtime::TextField>("sum_txt")) text->setText("");
}

void GUIProcess::hideAllClock() {
    for (int k = 1; k <= gameMovie.seatCount(); ++k)
        if (auto panel = gameMovie.panelAt(k)) panel->StopClock();
}

void GUIProcess::playSound(int frame) {
    gameMovie.playSound(frame);
}

void GUIProcess::processEnableChonKieuBinh(bool show) {
    if (show) {
        timers.cancel(chooserTimeout_);
        chooserTimeout_ = 0;
    }
    gameMovie.chonKieuBinh_mc()->setVisible(show);
}

// --- automatic start on a system board ---

void GUIProcess::startTimerForNewMatchDefaultBoard() {
    if (!services_.session.hasSession() || startTimerRunning()) return;
    if (services_.match.isPlaying() || services_.session.MyInfo().position() <= 0 ||
        !services_.board.isRoomDefault())
        return;
    if (!services_.session.getUser(gameMovie.myId())) {
        trace("automatic start: the local user is not in the room");
        return;
    }
    if (services_.board.numPlayers() < services_.board.minPlayer()) return;
    const double delay = startDelay(gameMovie);
    trace("automatic start in " + std::to_string(delay) + " ms");
    startNewMatch_ = timers.after(delay, [this] { onStartNewMatchTimer(); });
}

void GUIProcess::stopTimerForNewMatchDefaultBoard() {
    timers.cancel(startNewMatch_);
    startNewMatch_ = 0;
}

void GUIProcess::onStartNewMatchTimer() {
    stopTimerForNewMatchDefaultBoard();
    if (!services_.session.hasSession() || !services_.session.MyInfo().isRoomOwner() ||
        services_.match.isPlaying())
        return;
    trace("automatic start: the owner starts the match");
    onClickDealCards();
}

// --- arranging buttons ---

void GUIProcess::anHetCacButtons() {
    gameMovie.mauBinh_btn()->setVisible(false);
    gameMovie.doiBai_btn()->setVisible(false);
    gameMovie.sapXep_btn()->setVisible(false);
    gameMovie.binhXong_btn()->setVisible(false);
    gameMovie.doiChi_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
}

BoxCards* GUIProcess::getBaiXoe(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return nullptr;
    auto seat = BinhTable::seatOf(*panel);
    return seat ? seat->getBoxCards() : nullptr;
}

// --- the arranging way ---

void GUIProcess::processChonKieuBinh() {
    const bool chosen = gameMovie.chonKieuBinh_mc()->GetSelectedValue();
    auto store = runtime::SharedObject::getLocal(BinhTable::STORE);
    store.set(BinhTable::BINH_TYPE_KEY, chosen);
    if (chosen != gameMovie.BinhType) switchArrangingMode(gameMovie.BinhType);
    gameMovie.BinhType = chosen;
    gameMovie.processUIChonKieuBinh();
}

// --- stand-up and card style ---

void GUIProcess::clearUIWhenUserStandUp() {
    if (!services_.session.hasSession() || services_.session.MyInfo().isPlayer()) return;
    anHetCacButtons();
    if (gameMovie.hasControl("notice3Chi_mc")) gameMovie.notice3Chi_mc()->setVisible(false);
    if (gameMovie.hasControl("binhLung")) gameMovie.binhLung()->setVisible(false);
    services_.dialogs.enableCompoSettings(true);
    mainBoard.userExit(gameMovie.myId());
}

void GUIProcess::setCardStyle(bool modern) {
    gameMovie.BoBaiID = modern ? 2 : 1;
    auto store = runtime::SharedObject::getLocal(BinhTable::STORE);
    store.set(BinhTable::BO_BAI_KEY, gameMovie.BoBaiID);
    if (CardOwner) CardOwner->BoBaiID = gameMovie.BoBaiID;
    if (HorizontalCardOwner) HorizontalCardOwner->BoBaiID = gameMovie.BoBaiID;
    for (int pn = 1; pn <= 4; ++pn)
        if (auto* fan = getBaiXoe(pn)) fan->BoBaiID = gameMovie.BoBaiID;
    gameMovie.compoChiaBai()->CardType = gameMovie.BoBaiID;
    if (auto* board = arrangeBoard()) board->changeCardStype();
}

bool GUIProcess::getCardStyle() const {
    return gameMovie.BoBaiID == 2;
}

}  // namespace binh
