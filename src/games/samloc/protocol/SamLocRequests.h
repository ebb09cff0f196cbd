#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "games/samloc/rules/SamLocCards.h"
#include "games/shared/protocol/RequestResult.h"

namespace host {
class IOutbox;
}

namespace samloc {

using games::RequestResult;

// The game's requests: "g" commands through the host's outbox, each traced once it went out.
// None waits for an answer; the server's messages drive the table.
class SamLocRequests {
  public:
    explicit SamLocRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    // A play: the cards in the order the play check left them (descending id), the local player
    // number and the deal's start time, echoed exactly as the deal sent it.
    RequestResult sendDownCard(const CardList& cards, int32_t playerNo,
                               const nlohmann::json& startTime);
    RequestResult sendPassPlay(int32_t playerNo, const nlohmann::json& startTime);
    // The answer to the sâm offer; not sent while the local player has no number in the match.
    RequestResult sendSamRequest(bool isSam, int32_t myPlayerNo);

  private:
    RequestResult send(const char* name, nlohmann::json content);

    host::IOutbox& outbox_;
};

}  // namespace samloc
