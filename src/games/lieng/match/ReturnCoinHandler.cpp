/*
 * Copies the amount and the player of a returned-coins message into the fields; an amount that is
 * no number becomes NaN.
 */
#include "games/lieng/match/ReturnCoinHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void ReturnCoinHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    coin = wire::numberOrNaN(content, K::COIN);
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
}

}  // namespace lieng
