/*
 * Joins the table view to the match controller and carries the host's calls to both. The
 * constructor builds and wires the table first, and setUp later makes the controller on it, so
 * code that can run in between tests guiProcess_ before using it. Events raised by the seats and
 * the deal arrive here and go on to the controller or to the top-up flow. In the other direction
 * the table reads match state through its links, and the controller reports back through callbacks
 * set in setUp. Requests to the server leave through the controller, while the deal click and a
 * change of rules go out on the host's event bus.
 */
#include "games/xito/module/XiTo4.h"

#include <algorithm>
#include <cctype>

#include "games/shared/table/CardPool.h"
#include "games/shared/table/StoredPreference.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/protocol/XiToConstants.h"
#include "games/xito/protocol/XiToJSONKeys.h"
#include "games/xito/protocol/XiToRequests.h"
#include "games/xito/rules/XiToLuat.h"
#include "games/xito/view/CompoChiaBai.h"
#include "games/xito/view/CompoLuatXiTo.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "games/xito/view/XiToTable.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/SettingEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace xito {

namespace wire = runtime::wire;

namespace {
// setCardStyle writes the card style under this store and key, and getCardStyle reads it back.
// Changing either text loses the choices already saved.
constexpr const char* STYLE_STORE = "InterfaceStyle";
constexpr const char* STYLE_KEY = "BoBaiID";
}  // namespace

XiTo4::XiTo4(const host::GameServices& services)
    : GameModuleBase(services), table_(std::make_shared<XiToTable>(services)) {
    setName("XiTo4");
    showTable(table_);
    startButtonIs([this] { return table_->dealCards_btn().get(); });
    wireTable();
    // What the table's seats and deal raise bubbles up to here.
    addEventListener<kit::IconUserFullEvent>(
        kit::IconUserFullEvent::CAST_MONEY,
        [this](kit::IconUserFullEvent& e) { onCastMoney(e.data()); });
    addEventListener<kit::TimeOverEvent>(kit::TimeOverEvent::TIME_OUT,
                                         [this](kit::TimeOverEvent& e) { onTimeOver(e.data()); });
    // Both deal events are dropped as long as setUp has not made the controller.
    addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH, [this](kit::DealCardEvent& e) {
        if (guiProcess_) guiProcess_->onFinishDealCards(e);
    });
    addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH_ALL,
                                         [this](kit::DealCardEvent&) {
                                             if (guiProcess_) guiProcess_->processAfterDealCard();
                                         });
}

XiTo4::~XiTo4() {
    // The controller goes first: what it still runs reaches into the table.
    guiProcess_.reset();
}

bool XiTo4::isIpad() {
    return XiToTable::isTabletLayout();
}

// Runs from the constructor, when guiProcess_ is still null, so each link that reads the match
// tests the pointer when it is called, not when it is wired. Without a controller the local player
// number is 0, the card owner null, a pot's total 0 and the current pot 1.
void XiTo4::wireTable() {
    auto& links = table_->links;
    links.localPlayerNo = [this] { return guiProcess_ ? guiProcess_->MPlayerNo : 0; };
    links.setLocalPlayerNo = [this](int playerNo) {
        if (guiProcess_) guiProcess_->MPlayerNo = playerNo;
    };
    links.cardOwner = [this]() -> BoxCardsOwner* {
        return guiProcess_ ? guiProcess_->CardOwner.get() : nullptr;
    };
    // Ownership moves to the controller. Without one, the row is destroyed when this call returns.
    links.setCardOwner = [this](std::unique_ptr<BoxCardsOwner> own) {
        if (guiProcess_) guiProcess_->CardOwner = std::move(own);
    };
    // The caller becomes the owner, and the controller's CardOwner is null afterwards, so
    // cardOwner answers null until a row is put back.
    links.takeCardOwner = [this]() -> std::unique_ptr<BoxCardsOwner> {
        return guiProcess_ ? std::move(guiProcess_->CardOwner) : nullptr;
    };
    links.matchCoin = [this](double userId) { return matchCoin(userId); };
    links.matchPlayerNo = [this](double userId, bool availableOnly) {
        return matchPlayerNo(userId, availableOnly);
    };
    links.localPlayerLeft = [this] { table_->panelOut(); };
    links.firstRaiseMarkerAgain = [this] {
        if (guiProcess_)
            guiProcess_->ShowIconFirstRaisePlayer(guiProcess_->mainBoard.playerRaiseFirst, false);
    };
    table_->bets.onTransferMoney = [this](const nlohmann::json& data) { onTransferMoney(data); };
    links.openTopUpFlow = [this] { openTopUpFlow(); };
    links.latTayClicked = [this] { latTayClicked(); };
    // Without a controller the answer is false, the same as for a move that did not go out.
    table_->bets.sendMove = [this](int button, double amount) {
        return guiProcess_ && guiProcess_->sendMove(button, amount);
    };
    links.potTotal = [this](int pot) {
        return guiProcess_ ? guiProcess_->mainBoard.GroupCoin(pot) : 0;
    };
    links.currentPot = [this] {
        return guiProcess_ ? guiProcess_->mainBoard.currentCoinGroup() : 1;
    };
    table_->onShowResult = [this] { services_.dialogs.showMatchResultAgain(); };
}

// The controller is made on a table that is already wired, so from the first line on the links
// reach a live match. Its callbacks are set before initialiseTable runs.
void XiTo4::setUp() {
    guiProcess_ = std::make_unique<GUIProcess>(services_, *table_);
    playWith(*guiProcess_);
    guiProcess_->offerTopUp = [this] { ShowCompoTransferMoney(); };
    guiProcess_->dealerChanged = [this](double userId) { setDisplayDealerButton(userId); };
    // The code becomes part of the config key: 3 looks up "{result3}". A missing entry or one that
    // is not text gives an empty name. The config is read on each call, so a later setGameConfig
    // takes effect without wiring this again.
    guiProcess_->handTypeName = [this](int code) {
        const auto it = gameConfig_.find("{result" + std::to_string(code) + "}");
        return it != gameConfig_.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    table_->initialiseTable();
    table_->xemTay_btn()->setVisible(false);
    table_->latTay_btn()->setVisible(false);
    table_->icon_First_Raise()->setVisible(false);
    hostListeners_ += services_.events.listen(kit::SettingEvent::SETUP,
                                              [this](runtime::Event&) { table_->hideAllClock(); });
}

// --- the game contract ---

void XiTo4::updatePosition(const std::vector<sorv::UserPtr>& players, bool) {
    initialise();
    // Taken before relaySeats, because only the difference between before and after shows that the
    // local player has just got a seat. An update that finds the panel already there does not open
    // the top-up again.
    const bool hadOwn = table_->getCompoUserInfoPlayByUserId(table_->myId()) != nullptr;
    table_->showIconTheo2La();
    table_->relaySeats(players, false);
    // At 0, setDisplayDealerButton offers the deal button to a local dealer even when others are
    // in the room.
    table_->totalPlayedMatch = 0;
    if (!hadOwn && table_->localPlayer() && table_->getCompoUserInfoPlayByUserId(table_->myId()))
        openTopUpFlow();
}

void XiTo4::setGameConfig(const nlohmann::json& gameConfig) {
    // Anything but an object is kept as an empty object, so handTypeName can search it without a
    // type check.
    gameConfig_ = gameConfig.is_object() ? gameConfig : nlohmann::json::object();
    compoLuat_ = std::make_shared<CompoLuatXiTo>(luatFacts());
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(), compoLuat_);
    services_.events.dispatchEvent(event);
}

void XiTo4::userLeaveGame(double userId, int32_t position) {
    // This check also covers guiProcess_, which setUp creates and the board update below uses
    // without a null test.
    if (!initialised()) return;
    table_->unseatUser(userId, position);
    guiProcess_->mainBoard.userExit(userId);
}

void XiTo4::addUserSit(double userId) {
    GameModuleBase::addUserSit(userId);
    table_->setIndexMyCompoUserInfoPlayerHigher();
    table_->setMyCompoUserInfoPlayerHighest();
}

// Empties the table and the match state but keeps the controller for further use. MPlayerNo
// returns to 0, a number for which the betting requests send nothing.
void XiTo4::clearUI() {
    const bool s = services_.session.hasSession();
    // MyInfo is asked for only once a session is known to exist, so the order of the two
    // conditions matters.
    if (s && services_.session.MyInfo().isSet()) setLockBoard(services_.board.isLocked());
    if (table_->bets.cardPool) table_->bets.cardPool->clearUI();
    if (guiProcess_) {
        guiProcess_->clearUI();
        guiProcess_->MPlayerNo = 0;
        guiProcess_->mainBoard.resetBoard();
        table_->compoChiaBai()->removeAllCards();
    }
    // Seat numbers run from 1 to seatCount, and a seat without a panel is skipped.
    for (int p = 1; p <= table_->seatCount(); ++p)
        if (auto panel = table_->panelAt(p)) table_->removeChild(panel);
    table_->dealCards_btn()->setVisible(false);
    if (table_->hasKetQua()) table_->ketQua_btn()->setVisible(false);
    table_->StopSoundCountDown();
}

// The click does not start the match itself; it only puts the request on the host's event bus.
void XiTo4::onDealClick() {
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, nlohmann::json::object());
    services_.events.dispatchEvent(event);
}

// Does nothing without a session, and during a match it just hides the button. Otherwise the local
// dealer gets it when alone in the room or when totalPlayedMatch is 0. With three players and two
// matches played, neither holds and the button stays as it was.
void XiTo4::setDisplayDealerButton(double userId) {
    const bool s = services_.session.hasSession();
    if (!s) return;
    auto& button = table_->dealCards_btn();
    if (services_.match.isPlaying()) {
        button->setVisible(false);
        return;
    }
    if (wire::sameId(userId, table_->myId())) {
        auto room = services_.board.joinedRoom();
        const bool alone = room && room->getPlayerList().size() == 1;
        if (alone || table_->totalPlayedMatch == 0) {
            dealClick_ = button->addEventListener(runtime::MouseEvent::CLICK,
                                                  [this](runtime::Event&) { onDealClick(); });
            button->setVisible(true);
            table_->hideAllClock();
        }
    } else {
        // When someone else deals, the click listener is removed along with the button.
        dealClick_.remove();
        button->setVisible(false);
    }
    services_.dialogs.enableCompoSettings(false);
}

void XiTo4::setCardStyle(bool) {
    table_->BoBaiID = XiToConstants::CARD_MODERN;
    games::keepPreference(STYLE_STORE, STYLE_KEY, table_->BoBaiID);
    if (guiProcess_) {
        // Each card row has its own BoBaiID, so the style has to be written to every seat's row,
        // the controller's card owner and the deal, not only to the table.
        table_->forEachSeatView([this](int, UserSeat_mc& view) {
            if (auto* row = view.getBoxCards()) row->BoBaiID = table_->BoBaiID;
        });
        if (guiProcess_->CardOwner) guiProcess_->CardOwner->BoBaiID = table_->BoBaiID;
        table_->compoChiaBai()->setBoBaiId(table_->BoBaiID);
    }
}

// Reading the style also sets it on the table. CARD_MODERN is handed over as the fallback for when
// nothing is stored.
bool XiTo4::getCardStyle() {
    table_->BoBaiID = wire::int32Wrapped(
        games::storedPreference(STYLE_STORE, STYLE_KEY, XiToConstants::CARD_MODERN));
    return table_->BoBaiID == XiToConstants::CARD_MODERN;
}

void XiTo4::setLockBoard(bool isLocked) {
    table_->refreshSeatButtons(isLocked);
}

void XiTo4::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    GameModuleBase::updateBoardOwner(previousOwnerId, newOwnerId);
    const bool s = services_.session.hasSession();
    if (s && !services_.match.isPlaying()) {
        // Hiding must come before StartClock, or it would take away the countdown just started for
        // the new owner.
        if (!services_.settings.checkUserCoinWithBetCoin()) table_->hideAllClock();
        if (auto panel = table_->getCompoUserInfoPlayByUserId(newOwnerId))
            panel->StartClock(XiToConstants::START_MATCH_COUNTDOWN, true);
    }
    // Set in every case, even without a session or during a match.
    table_->isChangeOwner = true;
}

void XiTo4::updateCompoUserInfoPlay(double userId) {
    const bool s = services_.session.hasSession();
    auto user = s ? services_.session.getUser(userId) : nullptr;
    auto panel = table_->getCompoUserInfoPlayByUserId(userId);
    // Both the user and the panel are needed; if either is missing, nothing is refreshed.
    if (!user || !panel) return;
    // The table stack stays: only its text is drawn again.
    panel->setCoin(panel->Coin());
    panel->Level = host::UserInfo(user).levelUser();
}

void XiTo4::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "UserWinJackpot") {
        const double uid = static_cast<double>(wire::int64FromAny(data, XiToJSONKeys::USER_ID));
        const double coin = wire::numberFromAny(data, XiToJSONKeys::COIN);
        // A jackpot won by another player shows nothing here.
        if (!wire::sameId(uid, table_->myId())) return;
        auto panel = table_->getCompoUserInfoPlayByUserId(uid);
        auto view = panel ? table_->seatViewOf(*panel) : nullptr;
        if (view) view->showEffectWinJackpot(coin, panel->IndexStartFromMe);
    } else if (cmd == "typeboard") {
        initialise();
        // Types 1 to 3 select frames 0 to 2. The value is clamped before the range test, so a huge
        // number cannot wrap round into that range.
        const int64_t type = wire::clampedInt64(wire::numberFromAny(data));
        if (type >= 1 && type <= 3)
            table_->Board_mc()->gotoFrame(static_cast<int>(type - 1));
        else
            table_->Board_mc();
    } else {
        GameModuleBase::handleUnknownObject(cmd, data);
    }
}

// --- the match's side of the table ---

std::optional<double> XiTo4::matchCoin(double userId) const {
    // None means that there is no match or that the player is not in it, which keeps it apart from
    // a real stack of 0.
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
            // The first entry with this id decides, so a player who has left gives 0 at once,
            // whereas matchCoin searches on past such an entry. With availableOnly, a player who
            // is present but not available gives 0 too.
            if (u->isExit || (availableOnly && !u->isAvailable)) return 0;
            return pn;
        }
    return 0;
}

// --- the top-up ---

void XiTo4::openTopUpFlow() {
    table_->bets.askTopUp(*table_, EVENT_ID);
}

void XiTo4::ShowCompoTransferMoney() {
    openTopUpFlow();
}

void XiTo4::onCastMoney(const nlohmann::json& data) {
    table_->bets.openTopUp(data, EVENT_ID, [this] { table_->chuyenTienBtn()->setVisible(false); });
}

void XiTo4::onTransferMoney(const nlohmann::json& data) {
    // The request is sent from the callback, so nothing goes to the server until confirmTopUp
    // calls it with the amount and the user.
    table_->bets.confirmTopUp(data, table_->localPlayerNo() > 0,
                              [this](double amount, double userId) {
                                  if (guiProcess_) guiProcess_->requests.sendDonTay(amount, userId);
                              });
}

void XiTo4::latTayClicked() {
    if (guiProcess_) guiProcess_->requests.sendLatTay();
    // Hidden right after the request, so that a second click cannot send it again.
    table_->latTay_btn()->setVisible(false);
    if (table_->soundControler) table_->soundControler->playSoundClick();
}

// --- the turn's time-out ---

void XiTo4::onTimeOver(const nlohmann::json& data) {
    if (!data.is_object() || !guiProcess_) return;
    const bool s = services_.session.hasSession();
    if (!s || !services_.match.isPlaying()) return;
    const int playerNo = wire::int32Wrapped(data, "playerNo");
    const int mine = guiProcess_->MPlayerNo;
    // The clock that ran out must be the local player's, and the board must still have him to
    // move. If he is number 2 and the board has already gone on to 3, a late event for 2 sends
    // nothing.
    if (playerNo == mine && guiProcess_->mainBoard.currentPlayer == mine)
        guiProcess_->requests.sendTimeOut();
}

// --- what the rules panel is told ---

XiToLuatHost XiTo4::luatFacts() const {
    // These are callbacks, not values, so the rules panel gets the state at the moment it asks.
    // They capture this and must not be called once the module is destroyed.
    XiToLuatHost facts;
    facts.isLobbyScreen = [this] { return services_.screen.isLobby(); };
    facts.isVipRoom = [this] { return isVipRoom(); };
    facts.isDefaultMaxStackBoard = [this] { return isDefaultMaxStackBoard(); };
    facts.joinedRoomTotalPlayer = [this] { return joinedRoomTotalPlayer(); };
    return facts;
}

bool XiTo4::isVipRoom() const {
    const bool s = services_.session.hasSession();
    return s && services_.board.roomType() == 3;
}

// Three things must hold together: the room's name contains "default" in upper or lower case, the
// room rules contain LUAT_TAY_MAX, and the room's id is in the board service's list.
bool XiTo4::isDefaultMaxStackBoard() const {
    const bool s = services_.session.hasSession();
    const auto room = s ? services_.board.joinedRoom() : nullptr;
    if (!room) return false;
    std::string name = room->getName();
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // the bytes of accented UTF-8 letters can be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("default") == std::string::npos) return false;
    if (services_.settings.getRoomRules().find(XiToLuat::LUAT_TAY_MAX) == std::string::npos)
        return false;
    const auto boards = services_.board.defaultMaxStackBoards();
    return std::find(boards.begin(), boards.end(), room->getId()) != boards.end();
}

std::optional<int> XiTo4::joinedRoomTotalPlayer() const {
    const bool s = services_.session.hasSession();
    const auto room = s ? services_.board.joinedRoom() : nullptr;
    if (!room) return std::nullopt;
    const auto* ttp = room->getVariable("ttp");
    // A room without the "ttp" variable counts as 0, while none is kept for no joined room.
    return ttp ? wire::int32Wrapped(*ttp) : 0;
}

}  // namespace xito
