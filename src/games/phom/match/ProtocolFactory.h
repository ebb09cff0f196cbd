#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "games/phom/match/InterfaceProtocol.h"

namespace u {

// The dispatcher of the game's "pm" messages: one handler object per command, made on the
// command's first message and kept while the module is loaded.
class ProtocolFactory {
  public:
    using Maker = games::HandlerFactory<InterfaceProtocol>::Maker;

    // The commands that have a handler, and whether an error text ("em") drops their messages.
    struct Route {
        int32_t command;
        const char* handler;
        bool dropWithError;
    };
    static const std::array<Route, 16> ROUTES;
    static const Route* routeOf(int32_t command);

    // Installs the class that handles a command of ROUTES; the handler classes do so when the
    // module starts. Throws std::invalid_argument for a command without a route.
    static void setMaker(int32_t command, Maker maker);

    // "cmd" as a number or as a text of digits; none otherwise.
    static std::optional<int32_t> commandOf(const nlohmann::json& content);
    // The handler of the message's command after it parsed the message; null (and a debug-log
    // line) when the command has no handler.
    static InterfaceProtocol* getPacket(const nlohmann::json& content);
    // One "pm" message: getPacket, the drop rule, checkValid, accept. Whether it was accepted.
    static bool dispatch(const nlohmann::json& content);
    // The reconnect side channel ("recodt"): a new snapshot handler for every call, outside
    // the table, with the same drop rule. Whether it was accepted.
    static bool reconnect(const nlohmann::json& snapshot);

    // The handler made for a command, or null before its first message.
    static InterfaceProtocol* cached(int32_t command);
    // Empties the table and forgets the makers: the handlers work on one main object and go
    // with it.
    static void clear();
    static void resetForTests() { clear(); }

    // The handlers made so far, by command.
    static std::map<int32_t, std::unique_ptr<InterfaceProtocol>>& listHandler;

  private:
    static bool run(InterfaceProtocol& handler, const Route& route, const nlohmann::json& content);
    static games::HandlerFactory<InterfaceProtocol>& factory();
};

}  // namespace u
