#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/phom/rules/Phom.h"
#include "games/shared/protocol/RequestResult.h"

namespace host {
class IOutbox;
}

namespace u {

using games::RequestResult;

// The board's start stamp, sent back as text; none (null on the wire) before any deal.
using StartTime = std::optional<std::string>;

// The game's requests: "g" commands through the host's outbox, the only way a move leaves.
// None waits for an answer; the server's "pm" messages drive the table.
class U9LaRequests {
  public:
    explicit U9LaRequests(host::IOutbox& outbox) : outbox_(outbox) {}

    RequestResult sendDownCard(int32_t card);
    // testCard: the debug deal tool's card; -1 when there is none.
    RequestResult sendGetCard(int32_t testCard = -1);
    // Eat the previous discard with two hand cards; not sent for a player number of 0 or less.
    RequestResult sendAnPhom(int32_t playerNo, int32_t previousPlayer, const Cards& cards,
                             int32_t eatenCard, const StartTime& startTime);
    RequestResult sendHaPhom(const Cards& cards);
    // The changed eaten meld's whole new card list.
    RequestResult sendDoiPhom(int32_t phomId, const Cards& cards, const StartTime& startTime);
    // One entry per card on the wire: an entry of several cards goes as one entry per card.
    RequestResult sendGuiNoi(const std::vector<PhomGuiNoi>& entries);
    RequestResult sendAutoWin();
    // The choice between a set and a run that share cards; not sent for a player number of 0
    // or less. eatenMelds: the card lists of the own meld area.
    RequestResult sendSelectPhomLong(int32_t playerNo, const Cards& chosen, const Cards& selected,
                                     const Cards& other, const StartTime& startTime,
                                     const std::vector<Cards>& eatenMelds);
    RequestResult sendSkipSendCard(const StartTime& startTime);
    RequestResult sendRequestU();
    // Senders that exist but no action calls.
    RequestResult sendAutoMove(int32_t playerNo);
    RequestResult sendUserReconnect(int64_t userId);

  private:
    RequestResult send(const char* name, nlohmann::json content);

    host::IOutbox& outbox_;
};

}  // namespace u
