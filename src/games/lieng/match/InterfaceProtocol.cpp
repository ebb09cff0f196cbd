/*
 * Binds a handler to its match and that match's table by plain pointers, which it does not own,
 * and gives handlers a shared trace line.
 */
#include "games/lieng/match/InterfaceProtocol.h"

#include "games/lieng/match/LiengMatch.h"

namespace lieng {

InterfaceProtocol::InterfaceProtocol(LiengMatch& match) : game(&match), table(&match.table()) {}

void InterfaceProtocol::trace(const char* name, const nlohmann::json& content) const {
    game->services().outbox.trace(std::string(name) + ":" +
                                  content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace lieng
