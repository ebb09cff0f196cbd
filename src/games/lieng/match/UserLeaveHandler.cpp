/*
 * Reads who left, who acts next with which action code and the amount to follow, then traces the
 * four values.
 */
#include "games/lieng/match/UserLeaveHandler.h"

#include <string>

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void UserLeaveHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
    coinFollow = wire::numberOrNaN(content, K::COIN_FOLLOW);
    // Comes last so that the line shows this message's values, not the previous one's; coinFollow
    // may be NaN here.
    game->services().outbox.trace("USER LEAVE " + std::to_string(playerNo) + " | " +
                                  std::to_string(nextPlayer) + " | " + std::to_string(nextAction) +
                                  " | " + wire::numberText(coinFollow));
}

}  // namespace lieng
