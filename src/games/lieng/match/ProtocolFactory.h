#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The one handler of each incoming command, made on the first message of that command and kept
// while the module is loaded, so a handler keeps the last message it parsed.
class ProtocolFactory {
  public:
    // "cmd" as a number or as decimal text; none when it is neither (the message is dropped).
    static std::optional<int32_t> commandOf(const nlohmann::json& content);
    // The handler of the content's command after it parsed the content; null for a command no
    // handler takes (the message is dropped without a trace).
    static InterfaceProtocol* getPacket(const nlohmann::json& content);
    // getPacket, then checkValid and accept; false when no handler took the message.
    static bool dispatch(const nlohmann::json& content);
    // The cached handler of a command, or null before its first message.
    static InterfaceProtocol* cached(int32_t command);
    // The command's handler, made now when no message of it has come yet.
    static InterfaceProtocol* handler(int32_t command);

    // The handlers made so far, by command.
    static std::map<int32_t, std::unique_ptr<InterfaceProtocol>>& listHandler;

  private:
    static std::unique_ptr<InterfaceProtocol> make(int32_t command);
    static games::HandlerFactory<InterfaceProtocol>& factory();
};

}  // namespace lieng
