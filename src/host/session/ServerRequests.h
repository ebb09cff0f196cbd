#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace host {

// The requests the host's screens and widgets make of the game server themselves; the
// controller of the connection (GameLoaderController) sends them. Through this the lobby,
// board, jackpot and star widgets need nothing of the connection's side.
class ServerRequests {
  public:
    virtual ~ServerRequests();

    // The socket login with exactly these values (the debug login panel).
    virtual void loginForDebug(const std::string& email, const std::string& password,
                               const std::string& zone, const nlohmann::json& loginData) = 0;
    // The host lets go of its game server: the socket is closed and no reconnect goes on.
    virtual void leaveServer() = 0;
    virtual void sendLockBoard(bool isLocked) = 0;
    virtual void sendUpdateActiveJackpot(bool isActive) = 0;
    virtual void sendGetHistoryJackpot() = 0;
    virtual void sendGetRateJackpot() = 0;
    virtual void sendActiveStar(const nlohmann::json& data) = 0;
};

}  // namespace host
