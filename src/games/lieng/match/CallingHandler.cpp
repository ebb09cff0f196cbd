/*
 * Stores a call message in the handler's fields, after tracing it whole; the match and table stay
 * untouched until a later step acts on those fields.
 */
#include "games/lieng/match/CallingHandler.h"

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void CallingHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    // Replacing invalid UTF-8 keeps dump() from throwing, so a badly encoded message still reaches
    // the reads below.
    game->services().outbox.trace(
        "CallingHandler:" + content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    coinCall = wire::numberOrNaN(content, K::CALL_COIN);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
    roundIndex = wire::int32Wrapped(content, K::ROUND_INDEX);
    coinCallNextPlayer = wire::numberOrNaN(content, K::CALL_COIN_NEXTPLAYER);
}

}  // namespace lieng
