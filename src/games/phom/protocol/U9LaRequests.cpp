/*
 * Builds the JSON command for each kind of move and passes it to the host's outbox. The public
 * senders put the command id under "cmd", add their own fields and go through the private send(),
 * the one place that touches the outbox and turns its answer into a RequestResult. Nothing but the
 * outbox reference is kept between calls, so the caller supplies player number, cards and start
 * stamp each time.
 */
#include "games/phom/protocol/U9LaRequests.h"

#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaWire.h"
#include "host/api/IOutbox.h"

namespace u {

namespace {

using Json = nlohmann::json;
using K = U9LaJSONKeys;
using C = U9LaCommand;

// Without a stamp the key still goes out, holding null, so the request has the same set of keys
// before and after the first deal.
Json stamp(const StartTime& startTime) {
    return startTime ? Json(*startTime) : Json(nullptr);
}

}  // namespace

// The name appears in the trace line alone, not on the wire. The content is moved into the outbox
// and no copy stays here, so after NOT_CONNECTED a caller that wants to try again must build the
// request anew.
RequestResult U9LaRequests::send(const char* name, Json content) {
    if (!outbox_.send(C::GAME, std::move(content))) {
        outbox_.trace(std::string(name) + " not sent");
        return RequestResult::NOT_CONNECTED;
    }
    return RequestResult::SENT;
}

RequestResult U9LaRequests::sendDownCard(int32_t card) {
    return send("sendDownCard", {{K::COMMAND, C::DOWN_CARD}, {K::CARDS, card}});
}

RequestResult U9LaRequests::sendGetCard(int32_t testCard) {
    return send("sendGetCard", {{K::COMMAND, C::GET_CARD}, {K::CARD_TEST, testCard}});
}

RequestResult U9LaRequests::sendAnPhom(int32_t playerNo, int32_t previousPlayer, const Cards& cards,
                                       int32_t eatenCard, const StartTime& startTime) {
    // Refused before send() is reached: playerNo 0 gives NOT_A_PLAYER even while disconnected, and
    // leaves no trace line.
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    return send("sendAnPhom", {{K::COMMAND, C::AN_PHOM},
                               {K::LIST_CARD, cards},
                               {K::CARDS, eatenCard},
                               {K::PLAYER_NO, playerNo},
                               {K::PREVIOUS_PLAYER, previousPlayer},
                               {K::START_TIME, stamp(startTime)}});
}

RequestResult U9LaRequests::sendHaPhom(const Cards& cards) {
    return send("sendHaPhom", {{K::COMMAND, C::HA_PHOM}, {K::LIST_CARD, cards}});
}

RequestResult U9LaRequests::sendDoiPhom(int32_t phomId, const Cards& cards,
                                        const StartTime& startTime) {
    return send("sendDoiPhom", {{K::COMMAND, C::DOI_PHOM},
                                {K::START_TIME, stamp(startTime)},
                                {K::PHOM_ID, phomId},
                                {K::LIST_CARD, cards}});
}

RequestResult U9LaRequests::sendGuiNoi(const std::vector<PhomGuiNoi>& entries) {
    Json list = Json::array();
    // Splits by card and repeats the meld id: an entry with id 3 and cards {8, 12} becomes
    // {"ph":3,"lc":[8]} and {"ph":3,"lc":[12]}. An entry without cards adds nothing, and when no
    // card is left the request still goes out with an empty "pl".
    for (const auto& entry : entries)
        for (int32_t card : entry.listCards())
            list.push_back(U9LaWire::getJSONObject(PhomGuiNoi(entry.id(), {card})));
    return send("sendGuiNoi", {{K::COMMAND, C::GUI_NOI}, {K::PHOM_LIST, std::move(list)}});
}

RequestResult U9LaRequests::sendAutoWin() {
    return send("sendAutoWin", {{K::COMMAND, C::AUTO_WIN}});
}

RequestResult U9LaRequests::sendSelectPhomLong(int32_t playerNo, const Cards& chosen,
                                               const Cards& selected, const Cards& other,
                                               const StartTime& startTime,
                                               const std::vector<Cards>& eatenMelds) {
    if (playerNo <= 0) return RequestResult::NOT_A_PLAYER;
    // The melds go out as an array of arrays, so {{0, 4, 8}, {16, 17, 18}} keeps its grouping as
    // [[0,4,8],[16,17,18]].
    return send("sendSelectPhomLong", {{K::COMMAND, C::LIST_PHOM_SELECT},
                                       {K::PLAYER_NO, playerNo},
                                       {K::LIST_CARD, chosen},
                                       {K::LIST_PHOM_NON_SELECTED, other},
                                       {K::SELECT_CARDS, selected},
                                       {K::START_TIME, stamp(startTime)},
                                       {K::LIST_PHOM_AN, eatenMelds}});
}

RequestResult U9LaRequests::sendSkipSendCard(const StartTime& startTime) {
    return send("sendSkipSendCard",
                {{K::COMMAND, C::SKIP_SEND_CARD}, {K::START_TIME, stamp(startTime)}});
}

RequestResult U9LaRequests::sendRequestU() {
    return send("sendRequestU", {{K::COMMAND, C::USER_REQUEST_U}});
}

RequestResult U9LaRequests::sendAutoMove(int32_t playerNo) {
    return send("sendAutoMove", {{K::COMMAND, C::AUTO_MOVE}, {K::PLAYER_NO, playerNo}});
}

RequestResult U9LaRequests::sendUserReconnect(int64_t userId) {
    return send("sendUserReconnect", {{K::COMMAND, C::USER_RECONNECT}, {K::USER_ID, userId}});
}

}  // namespace u
