#include "games/lieng/match/GroupCoinHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengPotList.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"

namespace lieng {

void GroupCoinHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    sorv::SF::showLog("GroupCoinHandler:" + content.dump());
    groupCoins = potListFrom(wire::member(content, K::GROUP_COIN_DATA));
}

}  // namespace lieng
