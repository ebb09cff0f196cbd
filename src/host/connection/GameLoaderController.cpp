// GameLoaderController: the session with the game server (connect, login, ping, drops and
// reconnects) and the socket client's room, seat, owner and variable notices. The dispatch is
// in GameLoaderDispatch.cpp, the requests in GameLoaderRequests.cpp.
#include "host/connection/GameLoaderController.h"

#include <cmath>
#include <stdexcept>

#include "host/api/GlobalConstants.h"
#include "host/api/ICompoLuat.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/api/VariableKeys.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/connection/IHandlerMessage.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/session/RequestKeys.h"
#include "host/session/RoomInfo.h"
#include "host/util/ShellLink.h"
#include "kit/events/CustomEvent.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextUnits.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"
#include "sorv/managers/RoomManager.h"

namespace host {

using sorv::SorvServerEvent;
using E = SorvServerEvent;

// Only one controller may exist at a time. A second one throws before it has subscribed to
// anything, and instance_ goes on pointing at the first.
GameLoaderController::GameLoaderController(GameLoader& loader) : gameLoader(loader) {
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;

    auto& socket = sorv::SorvClient::getInstance();
    // Binds an event type to a member function and collects the subscription in listeners_. The
    // lambda holds a plain this, so the subscriptions must not outlive the controller.
    const auto on = [&](const char* type, void (GameLoaderController::*handler)(SorvServerEvent&)) {
        listeners_ += socket.addEventListener<SorvServerEvent>(
            type, [this, handler](SorvServerEvent& e) { (this->*handler)(e); });
    };
    on(E::CONNECTED, &GameLoaderController::onConnect);
    on(E::CONNECTION_CLOSE, &GameLoaderController::onCloseConnect);
    on(E::CONNECTION_ERROR, &GameLoaderController::onConnectErrorHandler);
    on(E::SECURITY_ERROR, &GameLoaderController::onConnectErrorHandler);
    on(E::LOGIN_OK, &GameLoaderController::onLoginOK);
    on(E::LOGIN_FAILED, &GameLoaderController::onLoginFailed);
    on(E::RECONNECT, &GameLoaderController::onReconnect);
    on(E::CREATE_ROOM, &GameLoaderController::onCreateRoom);
    on(E::JOIN_ROOM, &GameLoaderController::onJoinRoom);
    on(E::ROOM_LOST, &GameLoaderController::onRemoveRoom);
    on(E::SUBSCRIBE_LOBBY, &GameLoaderController::onSubscribeLobby);
    on(E::USER_ENTER_ROOM, &GameLoaderController::onEnterRoom);
    on(E::USER_EXIT_ROOM, &GameLoaderController::onExitRoom);
    on(E::USER_LOST, &GameLoaderController::onUserLost);
    on(E::SPECTATOR_TO_PLAYER, &GameLoaderController::onViewerBecomePlayer);
    on(E::PLAYER_TO_SPECTATOR, &GameLoaderController::onPlayerBecomeViewer);
    on(E::SET_ROOM_VARIABLES, &GameLoaderController::onSetRoomVariables);
    on(E::SET_USER_VARIABLES, &GameLoaderController::onSetUserVariables);
    on(E::ROOM_CHANGE_OWNER, &GameLoaderController::onRoomChangeOwner);
    // Subscribed apart from the others because its handler takes the command rather than the
    // event, which does not fit the signature that the helper above expects.
    listeners_ += socket.addEventListener<SorvServerEvent>(
        E::RECEIVE_EXTENSION_DATA,
        [this](SorvServerEvent& e) { onReceiveExtensionData(e.data.command); });
    // Without it an exhausted reconnect would leave the overlay up for ever.
    on(E::RECONNECT_FAILED, &GameLoaderController::onReconnectFailed);
    // The shell leaves the host when the board list never loads; the server goes with it.
    listeners_ += gameLoader.addEventListener(kit::CustomEvent::LOADING_TIME_OUT,
                                              [this](runtime::Event&) { leaveServer(); });
}

// The subscriptions go first, so that no socket notice can reach a controller that is half
// destroyed. The timers are stopped because their listeners hold this too. Clearing instance_ lets
// a later controller be constructed.
GameLoaderController::~GameLoaderController() {
    listeners_.removeAll();
    if (pingTimer) pingTimer->stop();
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    if (instance_ == this) instance_ = nullptr;
}

// Tells the game socket's events from those of other sockets by comparing "host:port" text: host
// "h" with port 80 must equal a defaultSocket of "h:80".
bool GameLoaderController::isDefaultSocket(const SorvServerEvent& event) const {
    return event.data.hostName + ":" + std::to_string(event.data.port) ==
           sorv::SorvClient::getInstance().defaultSocket;
}

// --- connect and log in ---

void GameLoaderController::connecting() {
    connection_ = Connection::Connecting;
}

void GameLoaderController::onConnect(SorvServerEvent& event) {
    if (!isDefaultSocket(event)) return;
    connection_ = Connection::Connected;
    // A restored socket only takes the overlay down here. Whether it needs a new login is decided
    // in onReconnect, so logging in at this point as well could send the login twice.
    if (event.data.isReconnected) {
        gameLoader.globalComponents->hideEffectWaitingReconnect();
        return;
    }
    login();
}

nlohmann::json GameLoaderController::loginData() const {
    const auto& g = *gameLoader.global;
    return {{JSONKeys::USER_ID, runtime::wire::fromNumber(g.myUserId)},
            {JSONKeys::EMAIL, g.myEmail},
            {JSONKeys::PASSWORD, g.myPassword},
            {JSONKeys::GAME_ID, g.gameID},
            {JSONKeys::ROOM_INFO, g.roomToJoinInfo},
            {JSONKeys::IS_CLIENT_MOBILE, true},
            {JSONKeys::MOBILE_DEVICE_INFO, ShellLink::getOSAndVersionInfo()},
            {JSONKeys::USER_IMEI, ShellLink::getUniqueId()}};
}

void GameLoaderController::login() {
    const auto& g = *gameLoader.global;
    // _compoNotify() may be null, in which case there is no popup to hide.
    if (const auto& notify = gameLoader.globalComponents->_compoNotify()) notify->Hide();
    // The password goes as the server expects it; the socket client never traces a login.
    sorv::SorvClient::getInstance().login(runtime::wire::numberText(g.myUserId), g.myPassword,
                                          g.zoneName, loginData(), g.socketKey);
}

void GameLoaderController::loginForDebug(const std::string& email, const std::string& password,
                                         const std::string& zone,
                                         const nlohmann::json& loginData) {
    auto& socket = sorv::SorvClient::getInstance();
    // With no default socket set there is nothing to log in through, and the call ends without a
    // message.
    if (socket.defaultSocket.empty()) return;
    socket.login(email, password, zone, loginData);
}

void GameLoaderController::onLoginOK(SorvServerEvent&) {
    // The handler table is built on the first successful login. Later logins, including those
    // after a reconnect, find it built and keep the handlers already made.
    if (!dispatcher_.built()) initClasses();
    // A fresh session: a login elsewhere of the last one no longer silences this one.
    gameLoader.global->isLoginOtherSession = false;
    gameLoader.globalComponents->hideEffectWaitingReconnect();
}

void GameLoaderController::onLoginFailed(SorvServerEvent&) {
    gameLoader.lobbyScreen->onBack(gameLoader.global->loginFailedMessage());
}

void GameLoaderController::joinLobby() {
    // The screen changes before the connection is checked, so a player who is offline still gets
    // to the lobby and sees the notice from sendable there.
    gameLoader.goToLobbyScreen();
    if (!sendable()) return;
    sorv::SorvClient::getInstance().joinLobby();
}

void GameLoaderController::joinGroup(const std::string& groupId) {
    if (!sendable()) return;
    sorv::SorvClient::getInstance().joinGroup(groupId);
}

void GameLoaderController::leaveServer() {
    auto& g = *gameLoader.global;
    auto& socket = sorv::SorvClient::getInstance();
    // The ping and the pending disconnect message are stopped before the socket closes, so neither
    // can fire for a connection that was given up on purpose.
    stopPing();
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    // Set before closeSocket: a close event raised from inside that call then no longer finds
    // Connected, and onCloseConnect does not mistake it for a drop to recover from.
    connection_ = Connection::Left;
    if (g.socketKey.empty()) return;
    // Only an open socket raises the close that the flag is there to silence.
    if (socket.isConnected(g.socketKey)) g.isLeaving = true;
    // A failure to close is only logged, because the caller is leaving in either case and the
    // state is already Left.
    try {
        socket.closeSocket(g.socketKey);
    } catch (const std::exception& e) {
        runtime::log::debug(std::string("closing the game socket: ") + e.what());
    }
}

// --- the ping ---

void GameLoaderController::startPing() {
    // The timer and its listener are made once and reused, so repeated starts do not add further
    // listeners and multiply the pings.
    if (!pingTimer) {
        pingTimer = std::make_shared<runtime::Timer>(pingDelay, 0);
        pingTimer->addEventListener(runtime::TimerEvent::TIMER,
                                    [this](runtime::Event&) { sendPing(); });
    }
    // Joining another room or reconnecting calls this again; a timer that is already running keeps
    // its rhythm.
    if (!pingTimer->running()) pingTimer->start();
}

void GameLoaderController::stopPing() {
    // This can run before the first startPing, for instance when a first connection fails, so the
    // timer may still be null.
    if (pingTimer) pingTimer->reset();
}

// --- drops and reconnects ---

void GameLoaderController::onCloseConnect(SorvServerEvent& event) {
    if (!isDefaultSocket(event)) return;
    // A close the client did not ask for: the socket client retries by itself.
    if (connection_ == Connection::Connected && !gameLoader.global->isLeaving)
        connection_ = Connection::Reconnecting;
    onDisconnected();
}

void GameLoaderController::onConnectErrorHandler(SorvServerEvent& event) {
    // A first connection that fails is not tried again (except after a security error, which
    // the socket client retries).
    if (isDefaultSocket(event) && connection_ == Connection::Connecting)
        connection_ = event.type() == E::SECURITY_ERROR ? Connection::Reconnecting
                                                        : Connection::Failed;
    onDisconnected();
}

// Closes and errors both end here, and the order of the tests matters. After a login elsewhere
// nothing is shown and isLeaving is left untouched. Otherwise isLeaving silences exactly one event
// and is cleared, so that a later real drop is reported. Left and GaveUp stay quiet because the
// player has left or has already been told.
void GameLoaderController::onDisconnected() {
    stopPing();
    auto& g = *gameLoader.global;
    if (g.isLoginOtherSession) return;
    if (g.isLeaving) {
        g.isLeaving = false;
        return;
    }
    if (connection_ == Connection::Left || connection_ == Connection::GaveUp) return;
    if (!timerDelayToShowMessageDisconnect_) {
        timerDelayToShowMessageDisconnect_ = std::make_shared<runtime::Timer>(1000, 1);
        timerDelayToShowMessageDisconnect_->addEventListener(
            runtime::TimerEvent::TIMER, [this](runtime::Event&) { onTimerShowMessageDisconnect(); });
    }
    // Restarting the delay on each event merges a close and an error that follow closely into one
    // message.
    timerDelayToShowMessageDisconnect_->reset();
    timerDelayToShowMessageDisconnect_->start();
}

// Runs after the delay, when the socket may be back already, and then shows nothing. A failed
// first connection gets the retry dialog. A dropped one gets the waiting overlay if reconnecting
// is enabled, and a plain message if not.
void GameLoaderController::onTimerShowMessageDisconnect() {
    auto& g = *gameLoader.global;
    if (sorv::SorvClient::getInstance().isConnected(g.socketKey)) return;
    if (connection_ == Connection::Failed) {
        cannotConnect();
        return;
    }
    if (g.enableReconnect()) {
        gameLoader.globalComponents->showEffectWaitingReconnect();
    } else {
        gameLoader.globalComponents->compoNotify()->Show(g.cannotConnectMessage(), true, false);
        ShellLink::endLoad();
    }
}

void GameLoaderController::onReconnectFailed(SorvServerEvent& event) {
    // After a login elsewhere the retry dialog is withheld, since agreeing to it would start
    // connecting again.
    if (!isDefaultSocket(event) || gameLoader.global->isLoginOtherSession) return;
    cannotConnect();
}

// Both ways to a dead connection meet here: a failed first attempt and an exhausted reconnect.
// GaveUp is set first, so further disconnect events are ignored by onDisconnected. Stopping the
// timer keeps a pending disconnect message from covering the dialog with the overlay.
void GameLoaderController::cannotConnect() {
    connection_ = Connection::GaveUp;
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    ShellLink::endLoad();
    // Agree tries again from the start; the player may also close it and leave with back.
    gameLoader.globalComponents->compoNotify()->ShowWithConfirm(
        gameLoader.global->cannotConnectMessage(), [this] {
            // The dialog can be answered long after it opened. If the state has changed since, for
            // example to Left through leaveServer, agreeing does nothing.
            if (connection_ != Connection::GaveUp) return;
            gameLoader.connect();
        });
}

void GameLoaderController::onReconnect(SorvServerEvent& event) {
    const auto& g = *gameLoader.global;
    if (g.isLoginOtherSession || !g.enableReconnect()) return;
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    // A true result carries on with the session and only restarts the ping; a false one logs in
    // again, and the rest then follows from onLoginOK.
    if (event.data.result) {
        startPing();
    } else {
        login();
    }
}

// --- requests while the connection is down ---

bool GameLoaderController::sendable() {
    // The gate in front of requests. The empty test comes first, so isConnected is not asked about
    // a socket that was never set. On false the player has already been told, and the caller only
    // has to return.
    auto& socket = sorv::SorvClient::getInstance();
    if (!socket.defaultSocket.empty() && socket.isConnected(socket.defaultSocket)) return true;
    gameLoader.globalComponents->compoNotify()->Show(NOT_CONNECTED_MESSAGE);
    return false;
}

// --- the socket client's room, seat, owner and variable notices ---

using namespace runtime::wire;

namespace {

sorv::RoomPtr roomById(double id) {
    return sorv::SorvClient::getInstance().getRoomManager()->getRoomById(id);
}

bool isMe(const Global& g, double userId) {
    // While Me() is null this is false for every id, so the handlers treat each user as somebody
    // else.
    const auto me = g.Me();
    return me && me->getId() == userId;
}

// The value of a named variable among the server's [name, flag, value] triples or a name map.
const nlohmann::json* variableIn(const nlohmann::json& list, const char* name) {
    // Accepts both shapes: for the name "coin", {"coin": 500} and [["coin", 0, 500]] both lead to
    // 500. Entries that are not arrays or are empty are skipped, and an absent name gives null.
    // Read the result while the list is still alive.
    if (list.is_object()) return at(list, name);
    for (const auto& v : arrayOrEmpty(list))
        if (v.is_array() && !v.empty() && v[0] == name) return at(v, 2);
    return nullptr;
}

// Games played without seats: nothing to set up at a seat, nowhere to sit down.
bool seatless(const Global& g) {
    return g.isGameTaiXiu() || g.gameID == GlobalConstants::BarGameId ||
           g.gameID == GlobalConstants::KenoGameId || g.gameID == GlobalConstants::QuaySoGameId;
}

}  // namespace

// The bet, time and rules of a board, and its solo and shared-pot flags, for a confirmation.
std::string GameLoaderController::confirmationText(double betCoin, int32_t betTime,
                                                   const std::string& rules, bool isSolo,
                                                   bool isGopGa) const {
    const auto& g = *gameLoader.global;
    // The extras go at the end of the text's last argument: after the coin when there are no
    // rules, after the rules otherwise. A solo board without rules thus shows its coin followed by
    // "\n Bàn Solo".
    std::string extras;
    if (isSolo) extras += "\n Bàn Solo";
    if (isGopGa) extras += "\n Bàn Góp Gà";
    const std::string coin = kit::Format::Coin(numberText(betCoin));
    const std::string time = g.timeOutToText(betTime);
    if (rules.empty())
        return StringUtils::formatString(g.confirmStartMatchMessage(), time, coin + extras);
    // The offset of 9 below counts UTF-16 units: "với luật" has 8 in composed form, and the
    // character after it makes 9. In UTF-8 the same opening is longer, because ớ and ậ take three
    // bytes each, so a byte offset would cut in the wrong place.
    const std::string ruleText = Global::getRuleString(rules, g.gameID);
    // Past its opening "với luật" and the character after it, never inside a character.
    const std::string rest = std::string(runtime::utf16::slice(ruleText, 9));
    return StringUtils::formatString(g.confirmStartMatchMessageWithRules(), time, coin,
                                     rest + extras);
}

void GameLoaderController::onJoinRoom(SorvServerEvent& event) {
    const auto& room = event.data.room;
    if (!room) return;
    if (room->IsGame())
        joinGameRoom(room);
    else
        joinLobbyRoom(room);

    // Shared by both kinds of room and run after the screens have changed. refreshMyInfo must come
    // before the copy in me, or the lobby bar would show the name, coin and avatar from before the
    // join.
    auto& g = *gameLoader.global;
    g.refreshMyInfo();
    const UserInfo me = g.MyInfo();
    auto& bar = *gameLoader.lobbyScreen->compoBottomControlBar;
    bar.setNickName(me.nickName().value_or(""));
    bar.setCoin(me.coin());
    bar.setCurrency(g.currency());
    bar.setAvatar(g.avatarPath() + me.emotionPath());
    if (GameScreen::isMobile()) {
        bar.ShowNapGoldButton(false);
        // The shell is asked once and both in-game bars get the same answer, so the lobby and the
        // table agree.
        const bool napGold = ShellLink::IsEnableNapGold();
        gameLoader.gameScreen->compoBottomBarInGame()->ShowNapGoldButton(napGold);
        gameLoader.lobbyScreen->compoBottomBarInGame()->ShowNapGoldButton(napGold);
    }
    g.clearListUserInvite();
}

// Copies the room's settings into Global and then lets the screen and popups draw from them. The
// order matters: the bet, time and rules must be stored before the invitation check compares them,
// and IdBg and IdBoard before InitBg.
void GameLoaderController::joinGameRoom(const sorv::RoomPtr& room) {
    auto& g = *gameLoader.global;
    auto& screen = *gameLoader.gameScreen;
    const RoomInfo info = RoomInfo::fromRoom(room);
    gameLoader.goToGameScreen();
    if (info.isDefault()) {
        screen.setLockBoard(false);
        if (auto lock = screen.OKhoa()) lock->setVisible(false);
    }
    g.betTime = clampedInt32(info.timeOut());
    g.betCoin = info.betCoin();
    g.rules = info.rules();
    g.isSolo = info.isSolo();
    g.isGopGa = info.isGopGa();

    auto setting = gameLoader.globalComponents->compoSetting();
    if (auto* luat = setting->luat()) luat->setIsSolo(g.isSolo);
    setting->setIsGopGa(g.isGopGa);
    setting->setStatus(info.boardStatus().value_or(""));
    setting->SetRule(g.rules);

    g.ServerTime = info.serverTime();
    // "3$7" gives background 3 and board 7. Without a dollar sign the whole text is the background
    // part and the board part is an empty string. With no type at all both ids keep their earlier
    // values.
    if (const auto type = info.boardTypeID()) {
        const auto dollar = type->find('$');
        const nlohmann::json bg = type->substr(0, dollar);
        const nlohmann::json board = dollar == std::string::npos ? "" : type->substr(dollar + 1);
        g.IdBg = looseInt32(&bg);
        g.IdBoard = looseInt32(&board);
    }
    screen.InitBg();
    screen.updatePosition(room, false);
    getItemBetPath();
    getLockBoard();
    screen.handleUnknownObject("typeboard", g.IdBoard);
    if (g.MyInfo().isPlayer()) {
        showBoardSetupNotice(room);
        // Asks only when an invitation named another bet: invited at 1000 to a board now at 5000,
        // the player must confirm. An inviteBetCoin of 0 or one equal to the board's bet goes
        // straight on.
        if (g.inviteBetCoin > 0 && g.inviteBetCoin != g.betCoin) confirmInvitationBet();
    } else if (!seatless(g)) {
        screen.setNotice(WATCHING_MESSAGE);
    }
    screen.updateMatchId(room->getName(), info.matchId(), info.isDefault());
    startPing();
}

void GameLoaderController::joinLobbyRoom(const sorv::RoomPtr& room) {
    sendUpdateMaxBet();
    gameLoader.goToLobbyScreen();
    auto& lobby = *gameLoader.lobbyScreen;
    lobby.updateCompoPUB(room);
    lobby.updateCompMenuListRoom(room);
    lobby.updateHeaderLobbyInfoListRoom(room);
    lobby.updateListGame();
    // Ends the ping that joinGameRoom started.
    stopPing();
}

void GameLoaderController::showBoardSetupNotice(const sorv::RoomPtr& room) {
    auto& g = *gameLoader.global;
    const RoomInfo info = RoomInfo::fromRoom(room);
    // Done ahead of the returns below, so the settings popup gets its time even when no notice is
    // shown.
    if (g.isGameBinh()) {
        auto setting = gameLoader.globalComponents->compoSetting();
        setting->setBetTime(clampedInt32(info.timeOut()));
        setting->setTimeOut(g.timeOutTextBinh());
    }
    if (seatless(g)) return;
    if (!g.MyInfo().isPlayer()) return;
    const std::string text = StringUtils::formatString(
        "Bàn chơi đang được thiết lập<br/>Thời gian đi: <b>{0}</b><br/>Tiền cược: "
        "<b>{1}</b><br/>Luật chơi: <b>{2}</b>",
        g.timeOutToText(clampedInt32(info.timeOut())),
        kit::Format::Coin(numberText(info.betCoin())),
        Global::getRuleForNewUser(info.rules(), g.gameID) + g.getRuleSetupOnBoard(info));
    gameLoader.globalComponents->compoNotify()->ShowWithAgreeAndCustomTitle(text, nullptr);
}

void GameLoaderController::confirmInvitationBet() {
    auto& g = *gameLoader.global;
    const std::string text = confirmationText(g.betCoin, g.betTime, g.rules, g.isSolo, g.isGopGa);
    // Agreeing stores the board's bet as the accepted one, so joining again at that bet raises no
    // question. Refusing clears the invitation and asks to stand up. Both callbacks read Global
    // when the button is pressed, so they act on the values of that moment.
    gameLoader.globalComponents->compoNotify()->ShowWithArgreeAndNoAgree(
        text, [this] { gameLoader.global->inviteBetCoin = gameLoader.global->betCoin; },
        [this] {
            auto& global = *gameLoader.global;
            global.inviteBetCoin = 0;
            sendStandUp(global.myUserId, true);
        });
}

void GameLoaderController::onEnterRoom(SorvServerEvent& event) {
    // std::tie makes a tuple of references, so user and room name the event's own pointers and
    // nothing is copied.
    const auto& [user, room] = std::tie(event.data.user, event.data.room);
    if (!user || !room) return;
    auto& g = *gameLoader.global;
    if (room->IsGame()) {
        // The player's own entry lays out the whole board again; anybody else's adds a single
        // seat.
        if (isMe(g, user->getId()))
            gameLoader.gameScreen->updatePosition(room, false);
        else
            gameLoader.gameScreen->addUserSit(user->getId());
    } else {
        gameLoader.lobbyScreen->appendUser(user);
    }
    if (!g.isGameTaiXiu()) g.refreshMyInfo();
}

void GameLoaderController::userLeft(const sorv::UserPtr& user, const sorv::RoomPtr& room) {
    if (!user || !room) return;
    if (room->IsGame()) {
        // The seat to clear is the position in the user's own data. The owner check follows,
        // because a departure may have made this player the owner.
        gameLoader.gameScreen->userLeaveGame(user->getId(), UserInfo::fromUser(user).position());
        refreshOwner(room);
    } else {
        gameLoader.lobbyScreen->removeUser(user);
    }
}

void GameLoaderController::onExitRoom(SorvServerEvent& event) {
    userLeft(event.data.user, event.data.room);
}

void GameLoaderController::onUserLost(SorvServerEvent& event) {
    const auto& user = event.data.user;
    if (!user) return;
    // The room comes from the user's own data instead of the event; if there is none, userLeft
    // does nothing.
    userLeft(user, UserInfo::fromUser(user).joinedRoom());
}

void GameLoaderController::onPlayerBecomeViewer(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    // The event carries only the room's id. The lookup may find nothing, so the owner refresh
    // below depends on it, while the seat is cleared in either case.
    const auto room = roomById(event.data.roomId);
    gameLoader.gameScreen->userLeaveGame(event.data.userId, event.data.previousPlayerId);
    if (isMe(g, event.data.userId)) {
        gameLoader.gameScreen->updatePosition(room, true);
        // A notice meant for a seated player, such as the board setup, no longer applies to a
        // viewer.
        if (const auto& notify = gameLoader.globalComponents->_compoNotify()) notify->Hide();
        g.stopTimerToUpdateTimePlay();
    }
    if (room) refreshOwner(room);
}

void GameLoaderController::onViewerBecomePlayer(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    const auto room = roomById(event.data.roomId);
    if (isMe(g, event.data.userId)) {
        gameLoader.gameScreen->updatePosition(room, true);
        // Having just sat down, the player gets the setup notice that joinGameRoom does not show
        // to viewers.
        if (room) showBoardSetupNotice(room);
    } else {
        gameLoader.gameScreen->addUserSit(event.data.userId);
    }
    if (room) refreshOwner(room);
}

void GameLoaderController::refreshOwner(const sorv::RoomPtr& room) {
    // In a room with neither players nor spectators there is no owner left to refresh. Otherwise
    // only the owner goes on to request the bet list and the lock state.
    if (room->getUserCount() + room->getSpectatorCount() < 1) return;
    if (!gameLoader.global->MyInfo().isRoomOwner()) return;
    getItemBetPath();
    getLockBoard();
}

void GameLoaderController::onRoomChangeOwner(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    gameLoader.gameScreen->updateBoardOwner(event.data.previousOwnerId, event.data.newOwnerId);
    if (isMe(g, event.data.newOwnerId)) {
        // Compares the room's bet, time and rules with the local settings. Between matches the new
        // owner gets the settings popup at once if they agree or if no bet is set yet. During a
        // match the popup is put off through isOpenSettingAfterMatch.
        const bool differs =
            g.isDifferenceSetting(g.getRoomBetCoin(), g.getRoomBetTime(), g.getRoomRules());
        auto setting = gameLoader.globalComponents->compoSetting();
        if (!g.MyInfo().isPlaying() && !g.isPlaying()) {
            if (!differs || g.betCoin == 0) {
                g.ShowCompoSettingForRoomowner();
                setting->isOpenSettingAfterMatch = false;
            }
        } else {
            setting->isOpenSettingAfterMatch = true;
        }
    }
    // Requested for everyone at the board, not just for the new owner.
    getLockBoard();
}

void GameLoaderController::onSetRoomVariables(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    if (!g.isGameTaiXiu() || !gameLoader.isGame()) return;
    // Only the board the player sits at sets its limit; a notice of another room says nothing.
    const auto joined = g.joinedRoom();
    if (!joined || joined->getId() != event.data.roomId) return;
    const double maxBet = looseNumber(variableIn(event.data.listVariables, VariableKeys::MAX_BET));
    // NaN means that this notice did not carry the limit, and the previous one stays in force.
    if (!std::isnan(maxBet)) g.taiXiuMaxBet = maxBet;
}

void GameLoaderController::onSetUserVariables(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    // In these games a change of a user's variables updates nothing here.
    if (g.gameID == GlobalConstants::CoCaNguaId || g.gameID == GlobalConstants::BarGameId ||
        g.gameID == GlobalConstants::KenoGameId || g.gameID == GlobalConstants::QuaySoGameId)
        return;
    const auto user = g.getUser(event.data.userId);
    if (!user) return;
    const double coin = looseNumber(variableIn(event.data.listVariables, VariableKeys::COIN));
    // The notice may be about other variables; without a coin value there is nothing to redraw.
    if (std::isnan(coin)) return;
    if (g.isGameTaiXiu()) {
        // Here the new coin is handed to the screen inside the message, and the refresh of the
        // user panel further down is skipped.
        gameLoader.gameScreen->handleUnknownObject(
            RequestKeys::REFRESH_USER_IN_BOARD,
            {{"userId", fromNumber(user->getId())}, {"coin", fromNumber(coin)}});
        return;
    }
    // In these three games a coin change during a match is not drawn when it arrives, so the
    // panels keep their amounts while play goes on.
    const bool waitsForMatchEnd = g.isGameBinh() || g.isGamePoker() || g.isGameLieng();
    if (waitsForMatchEnd && g.isPlaying()) return;
    // The player's own data is refreshed before the panel is redrawn, so that the panel does not
    // show the old coin.
    if (isMe(g, user->getId())) g.refreshMyInfo();
    if (gameLoader.isGame()) gameLoader.gameScreen->updateCompoUserInfoPlay(user->getId());
}

void GameLoaderController::onCreateRoom(SorvServerEvent& event) {
    // Only a notice that brings its room can add a board to the list.
    if (event.data.room) gameLoader.lobbyScreen->addRoomToCompoListBoard(event.data.room);
}

void GameLoaderController::onRemoveRoom(SorvServerEvent& event) {
    // Boards are removed by the text form of their id, so the number is converted first.
    gameLoader.lobbyScreen->removeBoard(numberText(event.data.roomId));
}

void GameLoaderController::onSubscribeLobby(SorvServerEvent&) {
    gameLoader.lobbyScreen->activeFocusListGame(true);
    gameLoader.lobbyScreen->loadDataForCompoListBoard();
}

}  // namespace host
