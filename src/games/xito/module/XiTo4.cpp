#include "games/xito/module/XiTo4.h"

#include <algorithm>
#include <cctype>

#include "games/shared/betting/TopUp.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/TopUpOnHost.h"
#include "games/shared/table/CardPool.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/protocol/XiToConstants.h"
#include "games/xito/protocol/XiToRequests.h"
#include "games/xito/rules/XiToLuat.h"
#include "games/xito/view/CompoChiaBai.h"
#include "games/xito/view/CompoLuatXiTo.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/SettingEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "kit/format/Format.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"
#include "sorv/entities/Room.h"

namespace xito {

namespace wire = runtime::wire;

namespace {
XiTo4* instance_ = nullptr;
constexpr const char* STYLE_STORE = "InterfaceStyle";
constexpr const char* STYLE_KEY = "BoBaiID";
}  // namespace

XiTo4* XiTo4::getInstance() {
    return instance_;
}

XiTo4::XiTo4(const host::GameServices& services) : XiToTable(services) {
    setName("XiTo4");
    addEventListener<kit::IconUserFullEvent>(
        kit::IconUserFullEvent::CAST_MONEY,
        [this](kit::IconUserFullEvent& e) { onCastMoney(e.data()); });
    addEventListener<kit::TimeOverEvent>(kit::TimeOverEvent::TIME_OUT,
                                         [this](kit::TimeOverEvent& e) { onTimeOver(e.data()); });
    addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH, [this](kit::DealCardEvent& e) {
        if (guiProcess_) guiProcess_->onFinishDealCards(e);
    });
    addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH_ALL,
                                         [this](kit::DealCardEvent&) {
                                             if (guiProcess_) guiProcess_->processAfterDealCard();
                                         });
}

XiTo4::~XiTo4() {
    if (instance_ == this) instance_ = nullptr;
}

void XiTo4::stageChanged(bool onStage) {
    if (onStage && !initialised()) initialise();
}

void XiTo4::initialise() {
    if (initialised()) return;
    instance_ = this;
    guiProcess_ = std::make_unique<GUIProcess>(*this);
    guiProcess_->handTypeName = [this](int code) {
        const auto it = gameConfig_.find("{result" + std::to_string(code) + "}");
        return it != gameConfig_.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    initialiseTable();
    xemTay_btn()->setVisible(false);
    latTay_btn()->setVisible(false);
    icon_First_Raise()->setVisible(false);
    if (auto* h = host())
        hostListeners_ +=
            h->listen(kit::SettingEvent::SETUP, [this](runtime::Event&) { hideAllClock(); });
}

// --- the game contract ---

void XiTo4::playMove(const nlohmann::json& content) {
    if (!initialised()) initialise();
    guiProcess_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> XiTo4::getChildObjectbyName(const std::string& name) {
    return getChildByName(name);
}

void XiTo4::updatePosition(const std::vector<sorv::UserPtr>& players, bool) {
    if (!initialised()) initialise();
    const bool hadOwn = getCompoUserInfoPlayByUserId(myId()) != nullptr;
    showIconTheo2La();
    relaySeats(players, false);
    totalPlayedMatch = 0;
    if (!hadOwn && localPlayer() && getCompoUserInfoPlayByUserId(myId())) openTopUpFlow();
}

void XiTo4::setGameConfig(const nlohmann::json& gameConfig) {
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatXiTo>(static_cast<const XiToLuatHost&>(*this));
    if (auto* h = host()) {
        kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                                 compoLuat_);
        h->dispatchEvent(event);
    }
}

std::string XiTo4::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                                 const std::string& moreInfo) {
    if (!initialised()) initialise();
    return guiProcess_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo);
}

void XiTo4::userLeaveGame(double userId, int32_t position) {
    if (!initialised()) return;
    unseatUser(userId, position);
    guiProcess_->mainBoard.userExit(userId);
}

void XiTo4::processGameDataForViewer(const nlohmann::json& content) {
    if (!initialised()) initialise();
    guiProcess_->processGameDataForViewer(content);
}

void XiTo4::addUserSit(double userId) {
    if (!initialised()) initialise();
    seatUser(userId);
    setIndexMyCompoUserInfoPlayerHigher();
    setMyCompoUserInfoPlayerHighest();
}

void XiTo4::clearUI() {
    auto* s = session();
    if (s && s->MyInfo().isSet()) setLockBoard(s->isLocked());
    if (cardPool) cardPool->clearUI();
    if (guiProcess_) {
        guiProcess_->clearUI();
        guiProcess_->MPlayerNo = 0;
        guiProcess_->mainBoard.resetBoard();
        compoChiaBai()->removeAllCards();
    }
    for (int p = 1; p <= seatCount(); ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    dealCards_btn()->setVisible(false);
    if (hasKetQua()) ketQua_btn()->setVisible(false);
    StopSoundCountDown();
}

void XiTo4::onDealClick() {
    if (auto* h = host()) {
        kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, nlohmann::json::object());
        h->dispatchEvent(event);
    }
}

void XiTo4::setDisplayDealerButton(double userId) {
    auto* s = session();
    if (!s) return;
    auto& button = dealCards_btn();
    if (s->isPlaying()) {
        button->setVisible(false);
        return;
    }
    if (wire::sameId(userId, myId())) {
        auto room = s->joinedRoom();
        const bool alone = room && room->getPlayerList().size() == 1;
        if (alone || totalPlayedMatch == 0) {
            dealClick_ = button->addEventListener(runtime::MouseEvent::CLICK,
                                                  [this](runtime::Event&) { onDealClick(); });
            button->setVisible(true);
            hideAllClock();
        }
    } else {
        dealClick_.remove();
        button->setVisible(false);
    }
    if (auto* h = host()) h->enableCompoSettings(false);
}

bool XiTo4::isPlaying(double userId) {
    auto* s = session();
    return guiProcess_ && s && guiProcess_->mainBoard.isPlaying(userId) && s->isPlaying();
}

void XiTo4::setCardStyle(bool) {
    BoBaiID = XiToConstants::CARD_MODERN;
    auto store = runtime::SharedObject::getLocal(STYLE_STORE);
    store.set(STYLE_KEY, BoBaiID);
    store.flush();
    if (guiProcess_) {
        forEachSeatView([this](int, UserSeat_mc& view) {
            if (auto* row = view.getBoxCards()) row->BoBaiID = BoBaiID;
        });
        if (guiProcess_->CardOwner) guiProcess_->CardOwner->BoBaiID = BoBaiID;
        compoChiaBai()->setBoBaiId(BoBaiID);
    }
}

bool XiTo4::getCardStyle() {
    auto store = runtime::SharedObject::getLocal(STYLE_STORE);
    if (auto v = store.get(STYLE_KEY)) {
        BoBaiID = wire::int32Wrapped(*v);
    } else {
        BoBaiID = XiToConstants::CARD_MODERN;
        store.set(STYLE_KEY, BoBaiID);
        store.flush();
    }
    return BoBaiID == XiToConstants::CARD_MODERN;
}

void XiTo4::setLockBoard(bool isLocked) {
    refreshSeatButtons(isLocked);
}

int32_t XiTo4::getTotalPlayer() {
    return guiProcess_ ? guiProcess_->mainBoard.totalPlayer : 0;
}

void XiTo4::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    changeOwner(previousOwnerId, newOwnerId);
    auto* s = session();
    if (s && !s->isPlaying()) {
        if (!s->checkUserCoinWithBetCoin()) hideAllClock();
        if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId))
            panel->StartClock(XiToConstants::START_MATCH_COUNTDOWN, true);
    }
    isChangeOwner = true;
}

void XiTo4::updateCompoUserInfoPlay(double userId) {
    auto* s = session();
    auto user = s ? s->getUser(userId) : nullptr;
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    // The table stack stays: only its text is drawn again.
    panel->setCoin(panel->Coin());
    panel->Level = host::UserInfo(user).levelUser();
}

void XiTo4::hideStartButton() {
    dealCards_btn()->setVisible(false);
}

void XiTo4::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "UserWinJackpot") {
        const double uid = static_cast<double>(wire::int64FromAny(data, "uid"));
        const double coin = wire::numberFromAny(data, "c");
        if (!wire::sameId(uid, myId())) return;
        auto panel = getCompoUserInfoPlayByUserId(uid);
        auto view = panel ? seatViewOf(*panel) : nullptr;
        if (view) view->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    } else if (cmd == "recodt") {
        if (!initialised()) initialise();
        guiProcess_->receiveGameData(data);
    } else if (cmd == "typeboard") {
        if (!initialised()) initialise();
        const int frame = static_cast<int>(wire::numberFromAny(data)) - 1;
        if (frame >= 0 && frame <= 2)
            Board_mc()->gotoFrame(frame);
        else
            Board_mc();
    } else if (cmd == "isolo") {
        clearUI();
        if (auto* s = session())
            if (auto room = s->joinedRoom()) s->updatePosition(room, false);
    }
}

// --- the match's side of the table ---

int XiTo4::localPlayerNo() const {
    return guiProcess_ ? guiProcess_->MPlayerNo : 0;
}

void XiTo4::setLocalPlayerNo(int playerNo) {
    if (guiProcess_) guiProcess_->MPlayerNo = playerNo;
}

BoxCardsOwner* XiTo4::cardOwner() const {
    return guiProcess_ ? guiProcess_->CardOwner.get() : nullptr;
}

void XiTo4::setCardOwner(std::unique_ptr<BoxCardsOwner> own) {
    if (guiProcess_) guiProcess_->CardOwner = std::move(own);
}

std::unique_ptr<BoxCardsOwner> XiTo4::takeCardOwner() {
    return guiProcess_ ? std::move(guiProcess_->CardOwner) : nullptr;
}

std::optional<double> XiTo4::matchCoin(double userId) const {
    if (!guiProcess_) return std::nullopt;
    auto& board = guiProcess_->mainBoard;
    for (int pn = 1; pn <= XiToBoard::MAX_PLAYERS; ++pn)
        if (const auto* u = board.getUserByPlayerNo(pn);
            u && wire::sameId(u->userId, userId) && !u->isExit)
            return u->coin;
    return std::nullopt;
}

int XiTo4::matchPlayerNo(double userId, bool availableOnly) const {
    if (!guiProcess_) return 0;
    auto& board = guiProcess_->mainBoard;
    for (int pn = 1; pn <= XiToBoard::MAX_PLAYERS; ++pn)
        if (const auto* u = board.getUserByPlayerNo(pn); u && wire::sameId(u->userId, userId)) {
            if (u->isExit || (availableOnly && !u->isAvailable)) return 0;
            return pn;
        }
    return 0;
}

// --- the top-up ---

void XiTo4::openTopUpFlow() {
    kit::IconUserFullEvent event(kit::IconUserFullEvent::CAST_MONEY,
                                 {{"UserId", wire::fromNumber(myId())}, {"eventId", EVENT_ID}},
                                 true);
    dispatchEvent(event);
}

void XiTo4::ShowCompoTransferMoney() {
    openTopUpFlow();
}

void XiTo4::onCastMoney(const nlohmann::json& data) {
    if (data.is_object() && data.contains("eventId") &&
        wire::int32Wrapped(data, "eventId") != EVENT_ID)
        return;
    auto* s = session();
    if (!s) return;
    if (!s->MyInfo().isPlayer()) {
        chuyenTienBtn()->setVisible(false);
        return;
    }
    betting::TopUp topUp;
    topUp.gold = s->MyInfo().coin();
    if (auto panel = getCompoUserInfoPlayByUserId(myId())) topUp.stack = panel->Coin();
    topUp.bet = s->getRoomBetCoin();
    topUp.maxStack = s->getRoomRules().find(XiToConstants::RULE_MAX_TAY) != std::string::npos;
    if (!bettingview::topUpMayOpen(services().dialogs, topUp)) return;
    auto& dialog = showDonTay();
    dialog.TransferFromUserID = myId();
    dialog.TransferToUserID = myId();
    if (auto* h = host())
        h->addDialog(std::static_pointer_cast<runtime::DisplayObject>(dialog.shared_from_this()));
    dialog.show();
}

void XiTo4::onTransferMoney(const nlohmann::json& data) {
    auto* s = session();
    if (!s) return;
    const double amount = wire::numberFromAny(data, "Money");
    if (s->isPlaying() && localPlayerNo() > 0)
        s->showNotify(kit::Format::Coin(static_cast<int64_t>(amount)) +
                      "G sẽ được chuyển vào tẩy sau khi kết thúc ván");
    XiToRequests::sendDonTay(amount, wire::numberFromAny(data, "ToUserID"));
}

void XiTo4::firstRaiseMarkerAgain() {
    if (guiProcess_)
        guiProcess_->ShowIconFirstRaisePlayer(guiProcess_->mainBoard.playerRaiseFirst, false);
}

bool XiTo4::sendMove(int button, double amount) {
    return guiProcess_ && guiProcess_->sendMove(button, amount);
}

double XiTo4::potTotal(int pot) const {
    return guiProcess_ ? guiProcess_->mainBoard.GroupCoin(pot) : 0;
}

int XiTo4::currentPot() const {
    return guiProcess_ ? guiProcess_->mainBoard.currentCoinGroup() : 1;
}

void XiTo4::latTayClicked() {
    XiToRequests::sendLatTay();
    latTay_btn()->setVisible(false);
    if (soundControler) soundControler->playSoundClick();
}

// --- the turn's time-out ---

void XiTo4::onTimeOver(const nlohmann::json& data) {
    if (!data.is_object() || !guiProcess_) return;
    auto* s = session();
    if (!s || !s->isPlaying()) return;
    const int playerNo = wire::int32Wrapped(data, "playerNo");
    const int mine = guiProcess_->MPlayerNo;
    if (playerNo == mine && guiProcess_->mainBoard.currentPlayer == mine)
        XiToRequests::sendTimeOut();
}

// --- what the rules panel reads ---

bool XiTo4::isLobbyScreen() const {
    auto* h = host();
    return h && h->isLobby();
}

bool XiTo4::isVipRoom() const {
    auto* s = session();
    return s && s->roomType() == 3;
}

bool XiTo4::isDefaultMaxStackBoard() const {
    auto* s = session();
    const auto room = s ? s->joinedRoom() : nullptr;
    if (!room) return false;
    std::string name = room->getName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("default") == std::string::npos) return false;
    if (s->getRoomRules().find(XiToLuat::LUAT_TAY_MAX) == std::string::npos) return false;
    const auto boards = s->defaultMaxStackBoards();
    return std::find(boards.begin(), boards.end(), room->getId()) != boards.end();
}

std::optional<int> XiTo4::joinedRoomTotalPlayer() const {
    auto* s = session();
    const auto room = s ? s->joinedRoom() : nullptr;
    if (!room) return std::nullopt;
    const auto* ttp = room->getVariable("ttp");
    return ttp ? wire::int32Wrapped(*ttp) : 0;
}

}  // namespace xito
