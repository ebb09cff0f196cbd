/*
 * Takes the dealer's player number, the player list and the ante from the match-start message,
 * overwriting whatever the previous message left in the fields.
 */
#include "games/lieng/match/StartGameHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void StartGameHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    dealerPlayerNo = wire::int32Wrapped(content, K::DEALER);
    allUsersInfo = LiengPlayerEntry::listFrom(wire::member(content, K::UPDATE_INFO));
    coinBet = wire::numberOrNaN(content, K::COIN);
}

}  // namespace lieng
