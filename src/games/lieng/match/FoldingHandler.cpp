/*
 * Reads a fold message into the handler's fields; unlike a call's amount, which is a double, the
 * amount here is kept as an int32.
 */
#include "games/lieng/match/FoldingHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void FoldingHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    coinCall = wire::int32Wrapped(content, K::CALL_COIN);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
}

}  // namespace lieng
