#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/WireValue.h"
#include "sorv/NativeCipher.h"
#include "sorv/controllers/IController.h"
#include "sorv/data/Message.h"
#include "sorv/data/RequestCommand.h"
#include "sorv/entities/User.h"
#include "sorv/events/SorvServerEvent.h"

namespace sorv {

class RoomManager;
class SorvServerSocket;

// The one object through which every module uses the game server. Every notice of the library
// is raised on it as a SorvServerEvent.
class SorvClient : public runtime::EventDispatcher {
  public:
    static constexpr const char* SINGLETON_ERROR =
        "SorvClient is a singleton class. Just can be instantiated once.";
    static constexpr const char* EMPTY_KEY_ERROR =
        "Socket IP is empty. Please set default socket IP or pass socket IP in the parameter.";

    // The platform's cipher the shell hands over at its start; null (tests, tools) means the
    // library's own.
    static inline const NativeCipher* nativeCipher = nullptr;

    static SorvClient& getInstance();
    // FOR TESTS ONLY: drops the singleton, its sockets and its rooms, so that the next
    // getInstance() makes a fresh client. Call it while the loop the sockets use still exists.
    static void destroyInstanceForTests();

    // Throws std::logic_error(SINGLETON_ERROR) unless called by getInstance().
    SorvClient();
    ~SorvClient() override;

    std::string currentZone;
    std::string currentGroup;
    double serverTimeLoginOk = runtime::wire::NaN;
    double lobbyRoomId = -1;
    std::string defaultSocket;
    std::vector<std::string> listGroups;

    // Sends. An empty key means defaultSocket; with both empty they throw
    // std::logic_error(EMPTY_KEY_ERROR).
    void sendMessage(const Message& message, const std::string& key = "");
    void sendRequest(const RequestCommand& command, const std::string& key = "");
    // A game move: sent only while the default socket is open. Otherwise nothing goes out, a
    // trace says so and the answer is false, so the caller can tell the player the move is lost
    // (sendRequest alone would only trace it).
    bool sendRequestIfConnected(const RequestCommand& command);

    // System requests.
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const nlohmann::json& loginData, const std::string& key = "");
    void joinRoom(double roomId, const std::string& password, bool asSpectator = false,
                  const std::string& key = "");
    void createRoom(const std::string& name, int32_t maxUser, const std::string& password,
                    int32_t maxSpectator, const std::string& key = "");
    void leaveRoom(double roomId, const std::string& key = "");
    void spectatorToPlayer(double userId, int32_t playerId, const std::string& key = "");
    void playerToSpectator(double userId, const std::string& key = "");
    void joinGroup(const std::string& groupName = "", const std::string& key = "");
    void joinLobby(const std::string& key = "");

    // Connections, by socket key ("host:port").
    void connectSocket(const std::string& key, int32_t delayMs = 3000, int32_t repeats = 5,
                       int32_t timeoutMs = 20000);
    void closeSocket(const std::string& key);
    bool isConnected(const std::string& key) const;
    void disconnectToReconnect(const std::string& key, int32_t delayMs = 5000);
    void stopReconnect(const std::string& key);
    void updateSessionToken(const std::string& token, const std::string& key);
    void destroy(const std::string& key);

    // Raises a "trace" event; in debug mode (SF::isShowLog) also writes it to standard error.
    void trace(const std::string& text);

    const std::shared_ptr<RoomManager>& getRoomManager() const { return roomManager_; }
    const UserPtr& getME() const { return me_; }
    void setME(UserPtr user);
    void resetGroupInfo();
    std::vector<std::shared_ptr<SorvServerSocket>> getListSockets() const;

    // Page bridge: there is no hosting page on the desktop, so this does nothing.
    void addExternalEventListener(const std::string& pageEvent, std::function<void()> callback,
                                  const std::string& callbackName);

    // The library's own parts.
    void raise(const char* type, SorvEventData data = {});
    std::map<std::string, std::shared_ptr<SorvServerSocket>>& listSockets() { return listSockets_; }
    // The socket whose frame is being handled, or null outside a frame.
    SorvServerSocket* receivingSocket() const { return receiving_; }
    void setReceivingSocket(SorvServerSocket* socket) { receiving_ = socket; }

  private:
    void init();
    void onReceiveServerData(SorvServerEvent& event);
    SorvServerSocket* registered(const std::string& key) const;

    std::shared_ptr<RoomManager> roomManager_;
    UserPtr me_;
    double myId_ = runtime::wire::NaN;
    std::map<int32_t, std::unique_ptr<IController>> listControllers_;
    std::map<std::string, std::shared_ptr<SorvServerSocket>> listSockets_;
    // The socket last made for each key, connected or not, so that a newer one can retire it.
    std::map<std::string, std::shared_ptr<SorvServerSocket>> lastMade_;
    SorvServerSocket* receiving_ = nullptr;
};

}  // namespace sorv
