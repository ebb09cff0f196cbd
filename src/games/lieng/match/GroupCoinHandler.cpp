/*
 * Traces the pots message and replaces the stored pot records with the list built from it, so pots
 * of an earlier round are not merged in.
 */
#include "games/lieng/match/GroupCoinHandler.h"

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengPotList.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void GroupCoinHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    game->services().outbox.trace(
        "GroupCoinHandler:" +
        content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    groupCoins = potListFrom(wire::member(content, K::GROUP_COIN_DATA));
}

}  // namespace lieng
