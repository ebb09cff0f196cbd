/*
 * Reads the showdown message into two comma-split lists and two flags, and plays nothing itself.
 * The lists run in parallel: entry k of the cards belongs to entry k of the players.
 */
#include "games/lieng/match/OpenCardFakeHandler.h"

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengWireLists.h"
#include "runtime/net/WireValue.h"

namespace lieng {

OpenCardFakeHandler::OpenCardFakeHandler(LiengMatch& match) : InterfaceProtocol(match) {}
OpenCardFakeHandler::~OpenCardFakeHandler() = default;

void OpenCardFakeHandler::parsePackage(const nlohmann::json& content) {
    namespace wire = runtime::wire;
    using K = LiengJSONKeys;
    listPlayerNo = splitAtComma(wire::textOnly(content, K::LIST_PLAYER_NO));
    listCards = splitAtComma(wire::textOnly(content, K::LIST_CARDS));
    upBoHet = wire::truthy(content, K::UP_BO_HET);
    isLatTay = wire::truthy(content, K::LAT_TAY);
}

}  // namespace lieng
