#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace host {

// What leaves a game: its moves to the game server, and its lines for the developer's log.
// It is the only way a game reaches the connection.
class IOutbox {
  public:
    virtual ~IOutbox();

    // One move (the extension command, "g", with its content) on the open connection; false,
    // with a trace, when the connection is down and nothing was sent.
    virtual bool send(const std::string& command, nlohmann::json content) = 0;
    // Asks the server for the board's state again (the extension command request).
    virtual void sendExtCommandRequest() = 0;
    // Called when the game server's connection closes (a move not yet answered is lost).
    virtual runtime::ListenerHandle onConnectionClosed(std::function<void()> handler) = 0;
    // A line of the debug log (shown only in the host's debug mode).
    virtual void trace(const std::string& line) = 0;
};

}  // namespace host
