/*
 * Logs the whole raise message, then copies the player, the amounts and the next turn into the
 * handler's fields.
 */
#include "games/lieng/match/RaisingHandler.h"

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void RaisingHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    // Broken UTF-8 is replaced in the dump; the strict mode would throw here, before any field had
    // been read.
    game->services().outbox.trace(
        "RaisingHandler:" + content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    coinRaise = wire::numberOrNaN(content, K::RAISING_COIN);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
    coinFollow = wire::numberOrNaN(content, K::COIN_FOLLOW);
    raiseOrBet = wire::int32Wrapped(content, K::KEY_RAISE_OR_BET);
}

}  // namespace lieng
