/*
 * Reads a top-up message into three doubles, the user's id among them, and leaves showing or
 * holding the top-up to later steps.
 */
#include "games/lieng/match/DonTayHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

void DonTayHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    userId = wire::numberOrNaN(content, K::USER_ID);
    coinDonTay = wire::numberOrNaN(content, K::COIN_DONTAY);
    coinReal = wire::numberOrNaN(content, K::COIN_REAL_TAY);
}

}  // namespace lieng
