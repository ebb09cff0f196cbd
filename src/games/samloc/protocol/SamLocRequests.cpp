#include "games/samloc/protocol/SamLocRequests.h"

#include <string>

#include "games/samloc/protocol/SamLocCommand.h"
#include "games/samloc/protocol/SamLocJSONKeys.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvJson.h"
#include "sorv/data/RequestCommand.h"

namespace samloc {

namespace {

using K = SamLocJSONKeys;

RequestResult send(const char* name, nlohmann::json content) {
    const std::string line = std::string(name) + ": " + sorv::SorvJson::stringify(content);
    sorv::SorvClient* socket = sorv::SF::socket;
    if (!socket || !socket->sendRequestIfConnected(
                       sorv::RequestCommand(SamLocCommand::GAME, std::move(content))))
        return RequestResult::NOT_CONNECTED;
    sorv::SF::showLog(line);
    return RequestResult::SENT;
}

}  // namespace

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
