/*
 * Turns a check message into stored fields: who checked, who plays next, what he may do and the
 * amount to follow.
 */
#include "games/lieng/match/CheckingHandler.h"

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void CheckingHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    // Traced before any field is read, as one compact line, since an indent of -1 adds no line
    // breaks.
    game->services().outbox.trace(
        "CheckHandler:" + content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
    coinFollow = wire::int32Wrapped(content, K::COIN_FOLLOW);
}

}  // namespace lieng
