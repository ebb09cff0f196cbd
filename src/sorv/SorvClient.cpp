/*
 * Holds the one socket client: it builds messages, picks the socket they leave by and passes what
 * arrives to a controller. Each request method fills a JSON object and ends in sendMessage(),
 * which looks the key up among the registered sockets. Arriving messages come as
 * RECEIVE_SERVER_DATA events and go to the controller of their controllerId. connectSocket() keeps
 * the newest socket of a key in lastMade_, apart from listSockets_, so that one still being made
 * can be given up. getInstance() has to come first, as it builds the room manager and the
 * controllers.
 */
#include "sorv/SorvClient.h"

#include <charconv>
#include <stdexcept>

#include "sorv/SF.h"
#include "sorv/SorvServerSocket.h"
#include "sorv/controllers/ExtensionController.h"
#include "sorv/controllers/SystemController.h"
#include "sorv/keys/JSONKeys.h"
#include "sorv/keys/SorvKeys.h"
#include "sorv/keys/SorvSystemControllerKeys.h"
#include "sorv/managers/RoomManager.h"

namespace sorv {

namespace {
std::unique_ptr<SorvClient> gInstance;
bool gConstructing = false;

Message systemMessage(int32_t requestId, nlohmann::json content) {
    return Message(SorvKeys::CORE_SYSTEM_CONTROLLER_ID, requestId, std::move(content));
}
}  // namespace

// The flag is up only around the constructor, which throws without it, and comes down on a throw
// too. init() runs once gInstance is set, so a getInstance() call made during it returns this same
// object.
SorvClient& SorvClient::getInstance() {
    if (!gInstance) {
        gConstructing = true;
        try {
            gInstance.reset(new SorvClient());
        } catch (...) {
            gConstructing = false;
            throw;
        }
        gConstructing = false;
        gInstance->init();
    }
    return *gInstance;
}

// SF::socket is a plain pointer, so it is cleared before the client it points to goes; one set to
// another client stays.
void SorvClient::destroyInstanceForTests() {
    if (SF::socket == gInstance.get()) SF::socket = nullptr;
    gInstance.reset();
}

SorvClient::SorvClient() {
    if (!gConstructing) throw std::logic_error(SINGLETON_ERROR);
}

SorvClient::~SorvClient() {
    // Sockets first: their timers and connections still reach this client.
    lastMade_.clear();
    listSockets_.clear();
}

void SorvClient::init() {
    roomManager_ = std::make_shared<RoomManager>();
    auto system = std::make_unique<SystemController>();
    system->setId(SorvKeys::CORE_SYSTEM_CONTROLLER_ID);
    listControllers_[SorvKeys::CORE_SYSTEM_CONTROLLER_ID] = std::move(system);
    auto extension = std::make_unique<ExtensionController>();
    extension->setId(SorvKeys::CORE_EXTENSIONS_CONTROLLER_ID);
    listControllers_[SorvKeys::CORE_EXTENSIONS_CONTROLLER_ID] = std::move(extension);
    addEventListener<SorvServerEvent>(SorvServerEvent::RECEIVE_SERVER_DATA,
                                      [this](SorvServerEvent& e) { onReceiveServerData(e); });
    addExternalEventListener(
        "window.onunload",
        [this] {
            for (auto& [key, socket] : listSockets_)
                socket->disconnect();
        },
        "sorvCloseSockets");
}

void SorvClient::onReceiveServerData(SorvServerEvent& event) {
    Message& message = event.data.message;
    auto it = listControllers_.find(message.controllerId);
    if (it == listControllers_.end()) {
        trace("==> There is no class with controllerId = " + std::to_string(message.controllerId));
        return;
    }
    it->second->handleMessage(message);
}

void SorvClient::raise(const char* type, SorvEventData data) {
    SorvServerEvent event(type, std::move(data));
    dispatchEvent(event);
}

// Raises TRACE whatever SF::isShowLog says; that flag only gates the log line.
void SorvClient::trace(const std::string& text) {
    SorvEventData data;
    data.text = text;
    raise(SorvServerEvent::TRACE, std::move(data));
    SF::showLog(text);
}

// The pointer is lent, not owned: it lasts while listSockets_ or another holder keeps the socket.
// Null means the key has no registered socket, even if lastMade_ holds one.
SorvServerSocket* SorvClient::registered(const std::string& key) const {
    auto it = listSockets_.find(key);
    return it == listSockets_.end() ? nullptr : it->second.get();
}

// An empty key means defaultSocket; with both empty it throws. A key without a registered socket
// only gets a trace, and the message is not kept for later.
void SorvClient::sendMessage(const Message& message, const std::string& key) {
    const std::string& k = key.empty() ? defaultSocket : key;
    if (k.empty()) throw std::logic_error(EMPTY_KEY_ERROR);
    if (auto* socket = registered(k)) {
        socket->sendMessage(message);
    } else {
        trace(k + " don't connect yet.");
    }
}

// A command "x" with content {} leaves as {"c":"x","p":{}}, under the extension controller and
// request id 0.
void SorvClient::sendRequest(const RequestCommand& command, const std::string& key) {
    nlohmann::json content = {{"c", command.command}, {"p", command.content}};
    sendMessage(Message(SorvKeys::CORE_EXTENSIONS_CONTROLLER_ID, 0, std::move(content)), key);
}

// True means the request was handed on, not that it was answered. With no defaultSocket set it
// traces and returns false, where sendRequest() would throw.
bool SorvClient::sendRequestIfConnected(const RequestCommand& command) {
    if (defaultSocket.empty() || !isConnected(defaultSocket)) {
        trace("request \"" + command.command +
              "\" not sent, the game connection is down: " + command.content.dump());
        return false;
    }
    sendRequest(command);
    return true;
}

void SorvClient::login(const std::string& userName, const std::string& password,
                       const std::string& zone, const nlohmann::json& loginData,
                       const std::string& key) {
    nlohmann::json content = {{JSONKeys::USER_NAME, userName},
                              {JSONKeys::PASSWORD, password},
                              {JSONKeys::ZONE, zone},
                              {JSONKeys::LOGIN_DATA, loginData}};
    sendMessage(systemMessage(SorvSystemControllerKeys::LOGIN, std::move(content)), key);
}

void SorvClient::joinRoom(double roomId, const std::string& password, bool asSpectator,
                          const std::string& key) {
    nlohmann::json content = {{"i", runtime::wire::fromNumber(roomId)},
                              {JSONKeys::ROOM_PASSWORD, password},
                              {JSONKeys::IS_SPECTATOR, asSpectator}};
    sendMessage(systemMessage(SorvSystemControllerKeys::JOIN_ROOM, std::move(content)), key);
}

void SorvClient::createRoom(const std::string& name, int32_t maxUser, const std::string& password,
                            int32_t maxSpectator, const std::string& key) {
    nlohmann::json content = {{JSONKeys::MAX_USER, maxUser},
                              {JSONKeys::MAX_SPECTATOR, maxSpectator},
                              {JSONKeys::ROOM_PASSWORD, password},
                              {JSONKeys::ROOM_NAME, name}};
    sendMessage(systemMessage(SorvSystemControllerKeys::CREATE_ROOM, std::move(content)), key);
}

void SorvClient::leaveRoom(double roomId, const std::string& key) {
    nlohmann::json content = {{JSONKeys::ROOM_ID, runtime::wire::fromNumber(roomId)}};
    sendMessage(systemMessage(SorvSystemControllerKeys::LEAVE_ROOM, std::move(content)), key);
}

void SorvClient::spectatorToPlayer(double userId, int32_t playerId, const std::string& key) {
    nlohmann::json content = {{JSONKeys::USER_ID, runtime::wire::fromNumber(userId)},
                              {JSONKeys::PLAYER_ID, playerId}};
    sendMessage(systemMessage(SorvSystemControllerKeys::SPECTATOR_TO_PLAYER, std::move(content)),
                key);
}

void SorvClient::playerToSpectator(double userId, const std::string& key) {
    nlohmann::json content = {{JSONKeys::USER_ID, runtime::wire::fromNumber(userId)}};
    sendMessage(systemMessage(SorvSystemControllerKeys::PLAYER_TO_SPECTATOR, std::move(content)),
                key);
}

// The rooms known so far are cleared first, even if no socket then takes the message. An empty
// name leaves the group key out, so the content is {}; object() is needed because a default json
// value would be sent as null.
void SorvClient::joinGroup(const std::string& groupName, const std::string& key) {
    resetGroupInfo();
    nlohmann::json content = nlohmann::json::object();
    if (!groupName.empty()) content[JSONKeys::GROUP_NAME] = groupName;
    sendMessage(systemMessage(SorvSystemControllerKeys::JOIN_LOBBY, std::move(content)), key);
}

void SorvClient::joinLobby(const std::string& key) {
    // Before any room was joined currentGroup is "", and the server picks the group.
    joinGroup(currentGroup, key);
}

// A key reads as host and port: "a:9000" gives host "a" and port 9000. The port is 0 when the
// colon is missing or the text after it starts with no number or one too large for int32_t; digits
// followed by other text still count.
void SorvClient::connectSocket(const std::string& key, int32_t delayMs, int32_t repeats,
                               int32_t timeoutMs) {
    const auto colon = key.find(':');
    const std::string host = key.substr(0, colon);
    int32_t port = 0;
    if (colon != std::string::npos) {
        const char* first = key.data() + colon + 1;
        if (std::from_chars(first, key.data() + key.size(), port).ec != std::errc()) port = 0;
    }
    // No connection of an older socket of this key is left open or pending behind the new one.
    if (auto old = lastMade_.find(key); old != lastMade_.end()) old->second->retire();
    // A socket can sit in both maps, and retire() is then called on it twice.
    if (auto* old = registered(key)) old->retire();

    auto socket = std::make_shared<SorvServerSocket>(host, port, key, delayMs, repeats, timeoutMs);
    lastMade_[key] = socket;
    socket->connect();
}

// When both maps hold the same socket it is only disconnected, not retired as well; when none is
// registered, the last one made is retired after the trace.
void SorvClient::closeSocket(const std::string& key) {
    auto* socket = registered(key);
    if (socket) {
        socket->disconnect();
    } else {
        trace(key + " don't connect yet.");
    }
    // A connection of the key still being made is given up too, so it cannot open later.
    if (auto made = lastMade_.find(key); made != lastMade_.end() && made->second.get() != socket)
        made->second->retire();
}

bool SorvClient::isConnected(const std::string& key) const {
    auto* socket = registered(key);
    return socket && socket->isConnected();
}

// Like the three methods below, does nothing for an unregistered key, without the trace that
// closeSocket() gives.
void SorvClient::disconnectToReconnect(const std::string& key, int32_t delayMs) {
    if (auto* socket = registered(key)) socket->disconnectToReconnect(delayMs);
}

void SorvClient::stopReconnect(const std::string& key) {
    if (auto* socket = registered(key)) socket->stopReconnect();
}

void SorvClient::updateSessionToken(const std::string& token, const std::string& key) {
    if (auto* socket = registered(key)) socket->updateSessionToken(token);
}

void SorvClient::destroy(const std::string& key) {
    if (auto* socket = registered(key)) socket->destroy();
}

// Without a user the id becomes NaN, which equals no number, itself included, so no comparison by
// == takes an id for the player's own.
void SorvClient::setME(UserPtr user) {
    me_ = std::move(user);
    myId_ = me_ ? me_->getId() : runtime::wire::NaN;
}

void SorvClient::resetGroupInfo() {
    roomManager_->clearAll();
}

// Gives out shared copies, so a caller can close sockets while looping without upsetting the loop,
// and each socket lives as long as the caller holds it.
std::vector<std::shared_ptr<SorvServerSocket>> SorvClient::getListSockets() const {
    std::vector<std::shared_ptr<SorvServerSocket>> out;
    for (const auto& [key, socket] : listSockets_)
        out.push_back(socket);
    return out;
}

void SorvClient::addExternalEventListener(const std::string&, std::function<void()>,
                                          const std::string&) {}

}  // namespace sorv
