/*
 * Unpacks the deal message into plain fields for the later steps to use, overwriting the previous
 * deal's values, and applies nothing to the table itself.
 */
#include "games/lieng/match/DealingHandler.h"

#include "games/lieng/protocol/LiengEndMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengWireLists.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void DealingHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    dealTime = wire::int32Wrapped(content, K::DEALING_TIME_OUT);
    // The whole list is assigned anew, so no card of the previous deal can remain in it.
    listCard = cardLists(wire::member(content, K::LIST_CARDS));
    firstPlayerReceiveCard = wire::int32Wrapped(content, K::FIRST_PLAYER_RECEIVE_CARD);
    currentPlayer = wire::int32Wrapped(content, K::CURRENT_PLAYER);
    sttMatch = wire::int32Wrapped(content, K::STT_MATCH);
    startMathTime = wire::textFromAny(content, K::START_TIME);
    coinBet = wire::numberOrNaN(content, K::AUTO_BET_COIN);
    // The wire's number goes through MoreInfo::typeOf first; typeCard holds that result and not
    // the raw value.
    typeCard = MoreInfo::typeOf(wire::numberFromAny(content, K::TYPE));
    point = wire::int32Wrapped(content, K::POINT);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
}

}  // namespace lieng
