/*
 * Turns an incoming message into work for the one handler of its command. dispatch reads the
 * command number, has the cached handler parse the content and then applies it; a message with no
 * usable command, or one the switch does not list, ends as false. The handlers sit in a single
 * shared HandlerFactory, which is given make to build them, so what one message left in a handler
 * is still there for later ones.
 */
#include "games/lieng/match/ProtocolFactory.h"

#include <charconv>
#include <string>

#include "games/lieng/match/CallingHandler.h"
#include "games/lieng/match/CheckingHandler.h"
#include "games/lieng/match/DealingHandler.h"
#include "games/lieng/match/DonTayHandler.h"
#include "games/lieng/match/FoldingHandler.h"
#include "games/lieng/match/GroupCoinHandler.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/match/RaisingHandler.h"
#include "games/lieng/match/ReturnCoinHandler.h"
#include "games/lieng/match/StartGameHandler.h"
#include "games/lieng/match/UserLeaveHandler.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

games::HandlerFactory<InterfaceProtocol>& ProtocolFactory::factory() {
    // A local static is built on the first call, so the listHandler reference below can be bound
    // during start-up without depending on the order of other statics.
    static games::HandlerFactory<InterfaceProtocol> handlers(&ProtocolFactory::make);
    return handlers;
}

std::map<int32_t, std::unique_ptr<InterfaceProtocol>>& ProtocolFactory::listHandler =
    ProtocolFactory::factory().listHandler;

std::optional<int32_t> ProtocolFactory::commandOf(const nlohmann::json& content) {
    const auto& cmd = runtime::wire::member(content, LiengJSONKeys::COMMAND);
    if (cmd.is_number()) return runtime::wire::int32Wrapped(cmd);
    if (!cmd.is_string()) return std::nullopt;
    const std::string text = cmd.get<std::string>();
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits: "12" gives 12, while "12a", " 12", an empty
    // text and a value beyond 32 bits give none.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::unique_ptr<InterfaceProtocol> ProtocolFactory::make(int32_t command) {
    using C = LiengCommand;
    switch (command) {
        case C::DON_TAY:
            return std::make_unique<DonTayHandler>();
        case C::START_GAME:
            return std::make_unique<StartGameHandler>();
        case C::RAND_CARD:
            return std::make_unique<DealingHandler>();
        case C::TO:
            return std::make_unique<RaisingHandler>();
        case C::THEO:
            return std::make_unique<CallingHandler>();
        case C::UP_BO:
            return std::make_unique<FoldingHandler>();
        case C::KHONG_TO:
            return std::make_unique<CheckingHandler>();
        case C::OPEN_CARD_FAKE:
            return std::make_unique<OpenCardFakeHandler>();
        case C::USER_LEAVE:
            return std::make_unique<UserLeaveHandler>();
        case C::LIST_COIN_GROUP:
            return std::make_unique<GroupCoinHandler>();
        case C::RETURN_COIN:
            return std::make_unique<ReturnCoinHandler>();
        // A command without a case here has no handler, so a new message type needs its own case
        // before it can have any effect.
        default:
            return nullptr;
    }
}

InterfaceProtocol* ProtocolFactory::getPacket(const nlohmann::json& content) {
    // The command is checked before the factory is asked, so a message without one cannot change
    // any handler's state.
    const auto command = commandOf(content);
    if (!command) return nullptr;
    return factory().getPacket(*command, content);
}

bool ProtocolFactory::dispatch(const nlohmann::json& content) {
    InterfaceProtocol* handler = getPacket(content);
    if (!handler) return false;
    factory().apply(*handler);
    return true;
}

InterfaceProtocol* ProtocolFactory::cached(int32_t command) {
    return factory().cached(command);
}

InterfaceProtocol* ProtocolFactory::handler(int32_t command) {
    return factory().handler(command);
}

}  // namespace lieng
