/*
 * Builds the game's outgoing commands as JSON objects and passes them to the host's outbox. The
 * public methods first refuse a player number of 0 or less, then share send, which reports whether
 * the outbox took the message.
 */
#include "games/samloc/protocol/SamLocRequests.h"

#include <string>

#include "games/samloc/protocol/SamLocCommand.h"
#include "games/samloc/protocol/SamLocJSONKeys.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "host/api/IOutbox.h"

namespace samloc {

namespace {
using K = SamLocJSONKeys;
using G = games::GameJSONKeys;
}  // namespace

RequestResult SamLocRequests::send(const char* name, nlohmann::json content) {
    // The text is made before the send because content is moved into the outbox and can't be read
    // afterwards. The replace handler keeps dump from throwing on invalid UTF-8.
    const std::string line = std::string(name) + ": " +
                             content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!outbox_.send(SamLocCommand::GAME, std::move(content))) return RequestResult::NOT_CONNECTED;
    outbox_.trace(line);
    return RequestResult::SENT;
}

RequestResult SamLocRequests::sendDownCard(const CardList& cards, int32_t playerNo,
                                           const nlohmann::json& startTime) {
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendDownCard", {{G::COMMAND, SamLocCommand::DOWN_CARD},
                                 {G::CARDS, cards},
                                 {G::PLAYER_NO, playerNo},
                                 {G::START_TIME, startTime}});
}

RequestResult SamLocRequests::sendPassPlay(int32_t playerNo, const nlohmann::json& startTime) {
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendPassPlay", {{G::COMMAND, SamLocCommand::PASS_PLAY},
                                 {G::PLAYER_NO, playerNo},
                                 {G::START_TIME, startTime}});
}

RequestResult SamLocRequests::sendSamRequest(bool isSam, int32_t myPlayerNo) {
    if (myPlayerNo <= 0) return RequestResult::NOT_A_PLAYER;
    // The player number only decides whether the answer goes out; it is not part of the message.
    return send("sendSamRequest", {{G::COMMAND, SamLocCommand::SAM}, {K::IS_SAM, isSam}});
}

}  // namespace samloc
