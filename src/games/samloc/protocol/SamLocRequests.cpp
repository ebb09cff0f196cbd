#include "games/samloc/protocol/SamLocRequests.h"

#include <string>

#include "games/samloc/protocol/SamLocCommand.h"
#include "games/samloc/protocol/SamLocJSONKeys.h"
#include "host/api/IOutbox.h"

namespace samloc {

namespace {
using K = SamLocJSONKeys;
}  // namespace

RequestResult SamLocRequests::send(const char* name, nlohmann::json content) {
    const std::string line =
        std::string(name) + ": " +
        content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!outbox_.send(SamLocCommand::GAME, std::move(content)))
        return RequestResult::NOT_CONNECTED;
    outbox_.trace(line);
    return RequestResult::SENT;
}

RequestResult SamLocRequests::sendDownCard(const CardList& cards, int32_t playerNo,
                                           const nlohmann::json& startTime) {
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendDownCard", {{K::COMMAND, SamLocCommand::DOWN_CARD},
                                 {K::CARDS, cards},
                                 {K::PLAYER_NO, playerNo},
                                 {K::START_TIME, startTime}});
}

RequestResult SamLocRequests::sendPassPlay(int32_t playerNo, const nlohmann::json& startTime) {
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendPassPlay", {{K::COMMAND, SamLocCommand::PASS_PLAY},
                                 {K::PLAYER_NO, playerNo},
                                 {K::START_TIME, startTime}});
}

RequestResult SamLocRequests::sendSamRequest(bool isSam, int32_t myPlayerNo) {
    if (myPlayerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendSamRequest", {{K::COMMAND, SamLocCommand::SAM}, {K::IS_SAM, isSam}});
}

}  // namespace samloc
