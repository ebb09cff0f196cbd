#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// What became of a request.
enum class RequestResult {
    SENT,
    NOT_A_PLAYER,   // no player number: nothing is sent, by the rules of the game
    NOT_CONNECTED,  // the connection is down: nothing went out, the player must be told
};

// The game's requests: "g" commands on the game host's connection. None waits for an answer;
// the server's messages drive the table.
class SamLocRequests {
  public:
    // A play: the cards in the order the play check left them (descending id), the local player
    // number and the deal's start time, echoed exactly as the deal sent it.
    static RequestResult sendDownCard(const CardList& cards, int32_t playerNo,
                                      const nlohmann::json& startTime);
    static RequestResult sendPassPlay(int32_t playerNo, const nlohmann::json& startTime);
    // The answer to the sâm offer; not sent while the local player has no number in the match.
    static RequestResult sendSamRequest(bool isSam, int32_t myPlayerNo);
};

}  // namespace samloc
