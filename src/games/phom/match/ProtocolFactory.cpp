/*
 * Routes match messages to one cached handler per command number. dispatch reads the command, lets
 * the shared HandlerFactory find or make the handler and parse the message, and passes both to
 * run, which either drops a message with an error text or applies the handler. ROUTES settles
 * which commands may have a maker and which drop errors, so a new command needs its row there
 * before setMaker is called. A reconnect snapshot gets a handler of its own but goes through the
 * same run.
 */
#include "games/phom/match/ProtocolFactory.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "games/phom/match/MeldHandlers.h"
#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaWire.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"
#include "sorv/SorvJson.h"

namespace u {

namespace {

using C = U9LaCommand;

void logUnknown(const std::string& id, const nlohmann::json& content) {
    sorv::SF::showLog("Error---" + id + " content:" + sorv::SorvJson::stringify(content));
}

}  // namespace

// The function-local static is built on first use, so the reference below can be bound to its map
// during static initialisation.
games::HandlerFactory<InterfaceProtocol>& ProtocolFactory::factory() {
    static games::HandlerFactory<InterfaceProtocol> handlers;
    return handlers;
}

// An alias of the factory's map, not a copy: handlers made or cleared later show up here.
std::map<int32_t, std::unique_ptr<InterfaceProtocol>>& ProtocolFactory::listHandler =
    ProtocolFactory::factory().listHandler;

// The size is part of the type. More than 16 rows do not compile, and fewer would leave
// zero-filled rows that match command 0, so the number in the header must change with the table.
const std::array<ProtocolFactory::Route, 16> ProtocolFactory::ROUTES = {{
    {C::RAND_CARD, "DealingHandler", false},
    {C::DOWN_CARD, "DownCardHandler", true},
    {C::AN_PHOM, "AnPhomHandler", true},
    {C::HA_PHOM, "HaPhomHandler", true},
    {C::DOI_PHOM, "DoiPhomHandler", true},
    {C::GET_CARD, "GetCardHandler", true},
    {C::GUI_NOI, "GuiNoiHandler", true},
    {C::REMAIN_CARD, "RemainCardHandler", false},
    {C::UPDATE_TIEN_AN_GA_K, "TinhTienAnGaHandler", false},
    {C::USER_HAVE_U, "UserHaveUHandler", true},
    {C::USER_RECONNECT, "ReconnectHandler", true},
    {C::USER_LEAVE, "UserLeaveHandler", false},
    {C::USER_U, "UserUHandler", false},
    {C::RETURN_CARD, "ReturnCardsHandler", false},
    {C::LIST_CARD_DOWN_PHOM, "ListCardDownPhomHandler", false},
    {C::SKIP_SEND_CARD, "SkipCardSendHandler", false},
}};

const ProtocolFactory::Route* ProtocolFactory::routeOf(int32_t command) {
    const auto it = std::find_if(ROUTES.begin(), ROUTES.end(),
                                 [&](const Route& r) { return r.command == command; });
    return it == ROUTES.end() ? nullptr : &*it;
}

void ProtocolFactory::setMaker(int32_t command, Maker maker) {
    // dispatch and reconnect dereference a route without testing it and rely on this check.
    if (!routeOf(command))
        throw std::invalid_argument("no handler route for command " + std::to_string(command));
    factory().setMaker(command, std::move(maker));
}

std::optional<int32_t> ProtocolFactory::commandOf(const nlohmann::json& content) {
    const nlohmann::json& cmd = runtime::wire::member(content, U9LaJSONKeys::COMMAND);
    if (cmd.is_number()) return runtime::wire::int32Wrapped(cmd);
    const std::string digits = runtime::wire::textOnly(cmd);
    // Nine digits at most keep stoi within range, as 999999999 is below 2147483647. A sign, a
    // space or a tenth digit gives none; "007" gives 7.
    const bool isDigits = !digits.empty() && digits.size() <= 9 &&
                          std::all_of(digits.begin(), digits.end(),
                                      [](unsigned char ch) { return std::isdigit(ch) != 0; });
    if (!isDigits) return std::nullopt;
    return std::stoi(digits);
}

InterfaceProtocol* ProtocolFactory::getPacket(const nlohmann::json& content) {
    const auto command = commandOf(content);
    if (!command) {
        // Without a command there is nothing to route: above all not to the deal (0).
        logUnknown(sorv::SorvJson::stringify(runtime::wire::member(content, U9LaJSONKeys::COMMAND)),
                   content);
        return nullptr;
    }
    InterfaceProtocol* handler = factory().getPacket(*command, content);
    if (!handler) logUnknown(std::to_string(*command), content);
    return handler;
}

bool ProtocolFactory::run(InterfaceProtocol& handler, const Route& route,
                          const nlohmann::json& content) {
    // The handler has already parsed the message, but nothing has been applied yet. A handler that
    // is also a RefusedMove gets to undo what the press did; for others the message just ends
    // here.
    if (route.dropWithError && U9LaWire::hasError(content)) {
        if (auto* move = dynamic_cast<RefusedMove*>(&handler)) move->refused();
        return false;
    }
    return factory().apply(handler);
}

bool ProtocolFactory::dispatch(const nlohmann::json& content) {
    InterfaceProtocol* handler = getPacket(content);
    if (!handler) return false;
    return run(*handler, *routeOf(*commandOf(content)), content);
}

bool ProtocolFactory::reconnect(const nlohmann::json& snapshot) {
    // The command is fixed, so the snapshot needs none of its own. make is not given the message,
    // which is why it is parsed here before run.
    std::unique_ptr<InterfaceProtocol> handler = factory().make(C::USER_RECONNECT);
    if (!handler) return false;
    handler->parsePackage(snapshot);
    return run(*handler, *routeOf(C::USER_RECONNECT), snapshot);
}

InterfaceProtocol* ProtocolFactory::cached(int32_t command) {
    return factory().cached(command);
}

void ProtocolFactory::clear() {
    factory().clear();
}

}  // namespace u
