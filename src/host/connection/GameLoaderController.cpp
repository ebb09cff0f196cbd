// GameLoaderController: the session with the game server (connect, login, ping, drops and
// reconnects). The room notices are in GameLoaderRooms.cpp, the dispatch in
// GameLoaderDispatch.cpp, the requests in GameLoaderRequests.cpp.
#include "host/connection/GameLoaderController.h"

#include <stdexcept>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/connection/IHandlerMessage.h"
#include "host/session/JSONKeys.h"
#include "host/session/GlobalComponents.h"
#include "host/lobby/LobbyScreen.h"
#include "host/util/ShellLink.h"
#include "kit/events/CustomEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"

namespace host {

using sorv::SorvServerEvent;
using E = SorvServerEvent;

GameLoaderController::GameLoaderController(GameLoader& loader) : gameLoader(loader) {
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;

    auto& socket = sorv::SorvClient::getInstance();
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
    listeners_ += socket.addEventListener<SorvServerEvent>(
        E::RECEIVE_EXTENSION_DATA,
        [this](SorvServerEvent& e) { onReceiveExtensionData(e.data.command); });
    // Without it an exhausted reconnect would leave the overlay up for ever.
    on(E::RECONNECT_FAILED, &GameLoaderController::onReconnectFailed);
    // The shell leaves the host when the board list never loads; the server goes with it.
    listeners_ += gameLoader.addEventListener(kit::CustomEvent::LOADING_TIME_OUT,
                                              [this](runtime::Event&) { leaveServer(); });
}

GameLoaderController::~GameLoaderController() {
    listeners_.removeAll();
    if (pingTimer) pingTimer->stop();
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    if (instance_ == this) instance_ = nullptr;
}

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
    if (const auto& notify = gameLoader.globalComponents->_compoNotify()) notify->Hide();
    // The password goes as the server expects it; the socket client never traces a login.
    sorv::SorvClient::getInstance().login(runtime::wire::numberText(g.myUserId), g.myPassword,
                                          g.zoneName, loginData(), g.socketKey);
}

void GameLoaderController::loginForDebug(const std::string& email, const std::string& password,
                                         const std::string& zone,
                                         const nlohmann::json& loginData) {
    auto& socket = sorv::SorvClient::getInstance();
    if (socket.defaultSocket.empty()) return;
    socket.login(email, password, zone, loginData);
}

void GameLoaderController::onLoginOK(SorvServerEvent&) {
    if (!dispatcher_.built()) initClasses();
    // A fresh session: a login elsewhere of the last one no longer silences this one.
    gameLoader.global->isLoginOtherSession = false;
    gameLoader.globalComponents->hideEffectWaitingReconnect();
}

void GameLoaderController::onLoginFailed(SorvServerEvent&) {
    gameLoader.lobbyScreen->onBack(gameLoader.global->loginFailedMessage());
}

void GameLoaderController::joinLobby() {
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
    stopPing();
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    connection_ = Connection::Left;
    if (g.socketKey.empty()) return;
    // Only an open socket raises the close that the flag is there to silence.
    if (socket.isConnected(g.socketKey)) g.isLeaving = true;
    try {
        socket.closeSocket(g.socketKey);
    } catch (const std::exception& e) {
        runtime::log::debug(std::string("closing the game socket: ") + e.what());
    }
}

// --- the ping ---

void GameLoaderController::startPing() {
    if (!pingTimer) {
        pingTimer = std::make_shared<runtime::Timer>(pingDelay, 0);
        pingTimer->addEventListener(runtime::TimerEvent::TIMER,
                                    [this](runtime::Event&) { sendPing(); });
    }
    if (!pingTimer->running()) pingTimer->start();
}

void GameLoaderController::stopPing() {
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
    timerDelayToShowMessageDisconnect_->reset();
    timerDelayToShowMessageDisconnect_->start();
}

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
    if (!isDefaultSocket(event) || gameLoader.global->isLoginOtherSession) return;
    cannotConnect();
}

void GameLoaderController::cannotConnect() {
    connection_ = Connection::GaveUp;
    if (timerDelayToShowMessageDisconnect_) timerDelayToShowMessageDisconnect_->stop();
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    ShellLink::endLoad();
    // Agree tries again from the start; the player may also close it and leave with back.
    gameLoader.globalComponents->compoNotify()->ShowWithConfirm(
        gameLoader.global->cannotConnectMessage(), [this] {
            if (connection_ != Connection::GaveUp) return;
            gameLoader.connect();
        });
}

void GameLoaderController::onReconnect(SorvServerEvent& event) {
    const auto& g = *gameLoader.global;
    if (g.isLoginOtherSession || !g.enableReconnect()) return;
    gameLoader.globalComponents->hideEffectWaitingReconnect();
    if (event.data.result) {
        startPing();
    } else {
        login();
    }
}

// --- requests while the connection is down ---

bool GameLoaderController::sendable() {
    auto& socket = sorv::SorvClient::getInstance();
    if (!socket.defaultSocket.empty() && socket.isConnected(socket.defaultSocket)) return true;
    gameLoader.globalComponents->compoNotify()->Show(NOT_CONNECTED_MESSAGE);
    return false;
}

}  // namespace host
