#include "games/chan/match/DanhChanPlay.h"

#include <cmath>
#include <random>

#include "games/chan/protocol/DanhChanRequests.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/protocol/MessageParser.h"
#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/rules/RuleCodes.h"
#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/TableWidgets.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/RuleTexts.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/core/Log.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/SF.h"
#include "sorv/entities/Room.h"

namespace danhchan {

DanhChanPlay::DanhChanPlay(const host::GameServices& services) : DanhChanTable(services) {
    setName("DanhChan");
    dealRandom = [engine = std::mt19937(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>(0, 1)(engine);
    };
    timerToDisplayDealerButton.addEventListener(
        runtime::TimerEvent::TIMER, [this](runtime::Event&) { onTimerToShowDealerButton(); });
}

DanhChanPlay::~DanhChanPlay() {
    pending_.cancelAll();
}

void DanhChanPlay::startUp() {
    if (started_) return;
    started_ = true;
    // The style field only: the widgets the setter reaches do not exist yet.
    boBaiID_ = DanhChanConstants::XEP_BAI_XOE;
    buildTable();
    showGameBackgroud();
    actionButtonsBaiXoe()->onClick = [this](const std::string& name) { onActionButton(name); };
    // A new code lays the buttons out, those needing a selection off.
    mainBoard.onCurrentAction = [this](int code) {
        actionButtonsBaiXoe()->processButtonByAction(
            code, MPlayerNo > 0 && mainBoard.currentPlayer == MPlayerNo, false);
    };
    BocNoc_mc()->onDraw = [this] { sent(DanhChanRequests::sendBocNoc(MPlayerNo)); };
    BocNoc_mc()->onView = [this] { boxNocCard().Box->setVisible(true); };
    addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT, [this](kit::TimeOverEvent& e) {
            onTimeOver(runtime::wire::looseInt32(e.data(), "playerNo"));
        });
}

double DanhChanPlay::myUserId() const {
    auto* s = session();
    if (!s) return runtime::wire::NaN;
    const auto me = s->Me();
    return me ? me->getId() : s->myUserId();
}

bool DanhChanPlay::localIsPlaying() const {
    auto* s = session();
    return s && s->isPlaying();
}

int DanhChanPlay::betTime() const {
    auto* s = session();
    return s ? s->betTime() : 20;
}

int DanhChanPlay::roomType() const {
    auto* s = session();
    return s && s->joinedRoom() ? s->roomType() : 0;
}

bool DanhChanPlay::hasRuleNuoiGa() const {
    auto* s = session();
    return s && RuleCodes::hasRuleNuoiGa(s->getRoomRules());
}

std::string DanhChanPlay::configText(const std::string& key) const {
    if (key.empty()) return "";
    if (auto it = gameConfig.find(key); it != gameConfig.end() && it->is_string())
        return it->get<std::string>();
    return "";
}

void DanhChanPlay::showLog(const std::string& text) {
    sorv::SF::showLog("DC >>: " + text);
}

std::string DanhChanPlay::checkNickName(double userId, const std::string& nickName,
                                        int playerNo) const {
    auto* s = session();
    if (s && s->isVongGiauMat() && !runtime::wire::sameId(userId, myUserId()))
        return std::string(host::IGameHost::defaultNickName) + "_" + std::to_string(playerNo);
    return nickName;
}

// --- the card style ---

void DanhChanPlay::setBoBaiID(int style) {
    boBaiID_ = style;
    auto store = runtime::SharedObject::getLocal(DanhChanConstants::SHAREOBJECT_INTERFACE_CARD);
    const bool stored = store.get("BoBaiId").has_value();
    if (store.set("BoBaiId", stored ? style : DanhChanConstants::XEP_BAI_XOE)) store.flush();
    if (started_) {
        auto& bar = *actionButtonsBaiXoe();
        bar.enableButtonU(false, roomType());
        bar.setVisible(true);
        auto* sess = session();
        const bool keep = sess && sess->isPlaying() && MPlayerNo > 0 && CardOwner &&
                          !CardOwner->startSortManually;
        if (keep)
            enableButtonChiu(isCanChiu);
        else
            bar.setVisible(false);
    }
    if (textNotice_) textNotice_->setY(sy(410));
    // The seats again from the local position, the hand after each.
    auto* s = session();
    int p = s && s->MyInfo().position() > 0 ? s->MyInfo().position() : 1;
    for (int k = 0; k < SEATS; ++k, p = p % SEATS + 1) {
        const auto at = layoutPoint(k + 1);
        if (auto panel = panelAt(p)) {
            panel->setX(at.x);
            panel->setY(at.y);
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel)) seat->alignUI(true);
        } else if (auto button = positionButton(p)) {
            button->setX(at.x);
            button->setY(at.y);
        }
        if (CardOwner) CardOwner->Defragment();
    }
}

// --- the deal button ---

void DanhChanPlay::onTimerToShowDealerButton() {
    auto* s = session();
    if (!s || s->isPlaying()) return;
    if (dealerId == 0) {
        auto room = s->joinedRoom();
        dealerId = room ? room->getOwnerId() : 0;
    }
    if (!runtime::wire::sameId(myUserId(), dealerId)) return;
    auto& button = dealCards_btn();
    dealClickAttached_ = true;
    button->setScaleX(scale());
    button->setScaleY(scale());
    button->setVisible(true);
    button->setX(std::trunc((s->surfaceWidth() - button->width()) / 2));
    button->setY(std::trunc((s->surfaceHeight() - button->height()) / 2));
    addChild(button);
    // The button lies where the last winner's hand does; that hand is in the result popup.
    if (handOnTable_) handOnTable_->Box->setVisible(false);
}

void DanhChanPlay::setDisplayDealerButtonFor(double userId) {
    auto* s = session();
    if (!s) return;
    auto& button = dealCards_btn();
    if (!s->isPlaying()) {
        if (runtime::wire::sameId(userId, myUserId())) {
            auto room = s->joinedRoom();
            const bool alone = room && room->getPlayerList().size() == 1;
            const bool atOnce = dealerId == 0 || alone || lastResultType == 0;
            // The new dealer is known before the button is shown for it.
            dealerId = userId;
            if (atOnce)
                onTimerToShowDealerButton();
            else {
                timerToDisplayDealerButton.reset();
                timerToDisplayDealerButton.start();
            }
        } else {
            dealClickAttached_ = false;
            button->setVisible(false);
        }
        s->enableCompoSettings(true);
    } else {
        button->setVisible(false);
    }
    dealerId = userId;
}

void DanhChanPlay::onClickDealCards() {
    auto* h = host();
    if (!h || !dealClickAttached_) return;
    dealCards_btn()->setVisible(false);
    kit::DealCardEvent event(
        kit::DealCardEvent::REQUEST_START,
        nlohmann::json{{"lc", chiaBaiTest_ ? chiaBaiTest_->getText() : std::vector<int>{}}});
    h->dispatchEvent(event);
}

// --- the seats ---

int DanhChanPlay::playerNoOf(double userId, bool) const {
    const DanhChanUser* user = const_cast<DanhChanBoard&>(mainBoard).getUserById(userId);
    return user ? user->playerNo : 0;
}

void DanhChanPlay::localIsViewer() {
    MPlayerNo = 0;
}

std::optional<std::string> DanhChanPlay::seatPlayer(int position, double userId, int playerNo) {
    auto panel = panelAt(position);
    if (!panel || !runtime::wire::sameId(panel->UserId, userId)) return std::nullopt;
    panel->setNoPlayer(playerNo);
    panel->PositionSeat = position;
    return panel->NickName();
}

void DanhChanPlay::relayout(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!started_) startUp();
    getRuleString();
    listDisplayObjects.clear();
    showGameBackgroud();
    // Every seat at once: the effect flag plays no part here.
    (void)hasEffect;
    relaySeats(players, false);
}

void DanhChanPlay::seatsRelaid() {
    moveRowsLeftBehind();
    const int start = startPosition();
    listDisplayObjects.assign(SEATS, nullptr);
    for (int p = 1; p <= SEATS; ++p) {
        const int slot = TableGeometry::slotOf(p, start);
        auto panel = panelAt(p);
        listDisplayObjects[static_cast<size_t>(slot - 1)] =
            panel ? std::static_pointer_cast<runtime::DisplayObject>(panel) : positionButton(p);
    }
    if (auto* s = session()) s->enableCompoSettings(s->MyInfo().isPlaying());
    if (MPlayerNo == 0) {
        HideAllButton();
        actionButtonsBaiXoe()->setVisible(false);
    }
    // The own hand lies over the others' rows, so that every card of it can be pressed.
    if (auto own = getCompoUserInfoPlayByUserId(myUserId())) addChild(own);
}

void DanhChanPlay::ArrangePositionElements(host::SeatPanel& panel, int slot) {
    SeatTable::ArrangePositionElements(panel, slot);
}

void DanhChanPlay::seatNewcomer(double userId) {
    if (!started_) startUp();
    seatUser(userId);
    if (auto first = panelAt(1)) addChild(first);
    auto* s = session();
    auto room = s ? s->joinedRoom() : nullptr;
    if (dealerId == 0 || (room && room->getPlayerList().size() == 2)) onTimerToShowDealerButton();
}

void DanhChanPlay::leave(double userId, int position) {
    if (!started_) startUp();
    if (runtime::wire::sameId(userId, myUserId())) HideAllButton();
    unseatUser(userId, position);
}

void DanhChanPlay::panelLeaving(host::SeatPanel& panel) {
    auto rows = getUserSeatFromCompoUserInfoPlay(panel);
    if (panel.NoPlayer() <= 0 || !rows) return;
    rows->setName(USERSEAT_PREFIX + std::to_string(panel.PositionSeat));
    rows->setX(panel.x());
    rows->setY(panel.y());
    // The rows keep the size they had inside the panel.
    rows->setScaleX(panel.scaleX());
    rows->setScaleY(panel.scaleY());
    rows->indexStartFromMe = panel.IndexStartFromMe;
    rows->playerNo = panel.NoPlayer();
    if (panel.IsMe() && CardOwner) {
        CardOwner->RemoveAll();
        CardOwner.reset();
    }
    panel.removeChild(rows);
    addChild(rows);
}

void DanhChanPlay::userLeft(double userId) {
    mainBoard.userExit(userId);
    auto* s = session();
    auto room = s ? s->joinedRoom() : nullptr;
    if (dealerId == 0 || (room && room->getPlayerList().size() == 2)) onTimerToShowDealerButton();
}

void DanhChanPlay::lockBoard(bool isLocked) {
    if (!started_) return;
    refreshSeatButtons(isLocked);
}

std::shared_ptr<host::SeatPanel> DanhChanPlay::getCompoUserInfoPlayByPlayerNo(int n) {
    const int position = mainBoard.getPositionByPlayerNo(n);
    return position > 0 ? panelAt(position) : nullptr;
}

std::shared_ptr<UserSeat_mc> DanhChanPlay::getUserSeatByNoPlayer(int n) {
    for (int p = 1; p <= SEATS; ++p)
        if (auto rows = getUserseatByPosition(p); rows && rows->playerNo == n) return rows;
    if (auto panel = getCompoUserInfoPlayByPlayerNo(n))
        return getUserSeatFromCompoUserInfoPlay(*panel);
    return nullptr;
}

void DanhChanPlay::getRuleString() {
    auto* s = session();
    const std::string rules = s ? s->getRoomRules() : std::string();
    thongtinvandau = rules.empty()
                         ? std::string()
                         : host::RuleTexts::ruleForNewUser(rules, DanhChanGameResource::GAME_ID);
    getGaNuoi()->setVisible(RuleCodes::hasRuleNuoiGa(rules));
    showThongTinVanDau(thongtinvandau);
}

void DanhChanPlay::enableTimer(int playerNo, int seconds) {
    hideAllClock();
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo))
        panel->StartClock(seconds == -1 ? betTime() : seconds);
}

void DanhChanPlay::hideAllClock() {
    for (int n = 1; n <= SEATS; ++n)
        hideClock(n);
}

void DanhChanPlay::hideClock(int playerNo) {
    if (auto panel = getCompoUserInfoPlayByPlayerNo(playerNo)) panel->StopClock();
}

void DanhChanPlay::initBoxCards() {
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel))
                seat->initBoxCards(panel->IndexStartFromMe);
}

void DanhChanPlay::initBoxCardOwner() {
    if (CardOwner) {
        CardOwner->RemoveAll();
        CardOwner->MPlayerNo = MPlayerNo;
        return;
    }
    auto panel = getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    auto seat = panel ? getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
    if (!seat) return;
    CardOwner = std::make_unique<BoxCardsOwner>(MPlayerNo, *this, this);
    seat->addChild(CardOwner->Box);
}

// --- the turn's widgets (the buttons come with the turn flow) ---

void DanhChanPlay::ShowPlayingNotice(const std::string& key) {
    const std::string text = configText(key);
    auto& notice = TextNotice();
    notice->setText(text);
    notice->setAlpha(text.empty() ? 0 : 1);
}

// --- the viewer's snapshot ---

void DanhChanPlay::processGameDataForViewer(const nlohmann::json& content) {
    if (!started_) startUp();
    fillFromSnapshot(MessageParser::gameData(content));
}

void DanhChanPlay::fillFromSnapshot(const GameDataMessage& gd) {
    auto& pile = BocNoc_mc();
    pile->Reset();
    pile->setEnableBocnoc(false);
    pile->setVisible(true);
    pile->setEnableXemnoc(false);
    pile->setNumRemainCard(gd.rct);
    if (auto* h = host()) {
        pile->setX(std::trunc((h->surfaceWidth() - 99.65) / 2));
        pile->setY(std::trunc((h->surfaceHeight() - pile->height()) / 2));
    }
    if (gd.gc > 0) {
        showThongTinBanNuoiGa(runtime::wire::textFromAny(nlohmann::json(gd.gc)),
                              chickenGrownFrom());
        totalCoinGa = gd.gc;
    }
    std::optional<std::vector<PlayerInfo>> players;
    if (gd.mt) {
        players.emplace();
        for (const auto& r : *gd.mt)
            players->push_back({r.uid, r.pn, r.pos});
    }
    auto* s = session();
    const JoinedRoom room(s ? s->joinedRoom() : nullptr);
    if (auto mine = mainBoard.updatePlayerInfo(players, room, this, myUserId())) MPlayerNo = *mine;
    if (gd.mt)
        for (const auto& r : *gd.mt) {
            if (r.pst != 0) continue;
            auto panel = panelAt(r.pos);
            auto seat = panel ? getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
            if (!seat) continue;
            const int index = panel->IndexStartFromMe;
            seat->initBoxCards(index);
            if (!panel->IsMe()) {
                seat->boxCardXoe->nCard = r.sc;
                seat->boxCardXoe->startCard();
            }
            for (const auto& group : r.ccl)
                seat->boxCardWin->AddCardWin(group, 1, nullptr, index);
            for (int id : r.bct)
                seat->boxCuaChi->AddCardCuaChi(id, 0, false, index);
        }
    ResetCardHightLight();
}

// --- the clock ---

void DanhChanPlay::onTimeOver(int playerNo) {
    if (playerNo != MPlayerNo || MPlayerNo <= 0) return;
    // Declaring, the board's choice goes (Xuông when nothing is chosen), once.
    if (mainBoard.isDangXuongCuoc) {
        compoBangXuongCuoc().AutoDispatch();
        return;
    }
    ShowPlayingNotice("");
}

// --- clearing ---

void DanhChanPlay::clearForStartMatch() {
    pending_.cancelMatch();
    isBao = isCanDuoi = isCanChiu = isEndMatch_ = false;
    viewerTimer_ = 0;
    if (!started_) return;
    enableAllButton(true);
    listUserU.clear();
    ShowPlayingNotice("");
    clearEffectUCuocCoGa();
    HideAllButton();
    clearDataXuongCuoc();
    boxCardU().RemoveAll();
    resultStep_ = 0;
    mainBoard.resetBoard();
    for (int p = 1; p <= SEATS; ++p) {
        if (auto panel = panelAt(p))
            if (auto seat = getUserSeatFromCompoUserInfoPlay(*panel)) seat->resetAll();
        if (auto rows = getUserseatByPosition(p)) {
            rows->resetAll();
            removeChild(rows);
        }
    }
    clearEffectLayer();
}

void DanhChanPlay::clearUI() {
    dealerId = 0;
    listUserU.clear();
    timerToDisplayDealerButton.reset();
    auto* s = session();
    if (s && s->Me()) lockBoard(s->isLocked());
    soundController().ResetAll();
    pending_.cancelAll();
    if (!started_) return;
    HideAllButton();
    actionButtonsBaiXoe()->setVisible(false);
    removeChildHUChiaBai();
    removeChickenIcon();
    for (int p = 1; p <= SEATS; ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    clearForStartMatch();
    CardOwner.reset();
    if (auto* popup = compoMatchResultIfAny()) {
        popup->showagaint = true;
        popup->showResultAgaint->setSelected(false);
        popup->setVisible(false);
    }
    if (ketQua_) ketQua_->setVisible(false);
    dealClickAttached_ = false;
    dealCards_btn()->setVisible(false);
    BocNoc_mc()->setEnableXemnoc(false);
    BocNoc_mc()->setVisible(false);
    showThongBaoKhiVaoGa().clear();
    totalCoinGa = 0;
    if (auto* st = stage()) st->setFocus(nullptr);
}

}  // namespace danhchan
