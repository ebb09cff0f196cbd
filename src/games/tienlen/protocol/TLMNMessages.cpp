/*
 * Turns the JSON content of the game's commands into typed messages. The readers take numbers
 * through intOf, flags through flagOf, coins through coinOf and card lists through cardList, which
 * passes on the limits for ids and hand size. They keep no state and return no error of their own,
 * so a handler must cope with defaults and empty lists. readRandCard builds on readPlayerList,
 * which also stands alone for other messages.
 */
#include "games/tienlen/protocol/TLMNMessages.h"

#include <cmath>

#include "games/shared/protocol/CardIds.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

namespace {

namespace wire = runtime::wire;
using K = TLMNJSONKeys;
using G = games::GameJSONKeys;
using C = TLMNConstants;
using Json = nlohmann::json;

// A whole number of the message, through the checked conversion: a value past the range of
// an int is held at its end, never wrapped onto a small one (a player number 2^32 + 2 is no 2).
int intOf(const Json& v) {
    return wire::clampedInt32(wire::numberOrNaN(v));
}
int intOf(const Json& c, const char* key) {
    return intOf(wire::member(c, key));
}
bool flagOf(const Json& c, const char* key) {
    return wire::truthy(c, key);
}
// Coins stay doubles, so an amount past the range of an int is not held at its end as intOf would
// do; only NaN turns into 0.
double coinOf(const Json& c, const char* key) {
    const double v = wire::numberOrNaN(c, key);
    return std::isnan(v) ? 0 : v;
}
std::vector<int> intsOf(const Json& array) {
    std::vector<int> out;
    for (const Json& v : wire::arrayOrEmpty(array))
        out.push_back(intOf(v));
    return out;
}
Cards cardList(const Json& list, const char* key) {
    return games::readCardIds(list, C::LAST_CARD_ID, C::HAND_CARDS, std::string("tlmn ") + key);
}
Cards cardsOf(const Json& c, const char* key) {
    return cardList(wire::member(c, key), key);
}

}  // namespace

RandCardMessage readRandCard(const Json& c) {
    RandCardMessage m;
    // The players stay unset both when the key is absent and when it holds no list, which a
    // handler can tell from an empty list.
    if (const Json* upi = wire::at(c, G::UPDATE_PLAYER_INFO)) m.players = readPlayerList(*upi);
    m.cards = cardsOf(c, G::LIST_CARD);
    m.playerGoFirst = intOf(c, G::PLAYER_GO_FIRST);
    m.cardFirstPlay = intOf(c, G::CARD_FIRST_PLAY);
    m.sttMatch = intOf(c, G::STT_MATCH);
    m.autoWin = flagOf(c, G::AUTO_WIN);
    m.startTime = wire::textOnly(c, G::START_TIME);
    return m;
}

AutoWinMessage readAutoWin(const Json& c) {
    AutoWinMessage m;
    for (const Json& e : wire::arrayOrEmpty(c, K::LIST_USER))
        m.winners.push_back({intOf(e, K::AUTO_WIN_KIND), intOf(e, G::PLAYER_NO)});
    return m;
}

// The player numbers alone set the length: with three numbers and five types, the last two types
// are not read.
ListUserFinishMessage readListUserFinish(const Json& c) {
    ListUserFinishMessage m;
    const Json& pn = wire::arrayOrEmpty(c, G::PLAYER_NO);
    const Json& ty = wire::member(c, K::FINISH_TYPE);
    const Json& fr = wire::member(c, K::FINISH_RANK);
    for (size_t i = 0; i < pn.size(); ++i)
        m.finishers.push_back({intOf(wire::element(pn, i)), intOf(wire::element(ty, i)),
                               intOf(wire::element(fr, i))});
    return m;
}

RemainCardMessage readRemainCard(const Json& c) {
    RemainCardMessage m;
    for (const Json& hand : wire::arrayOrEmpty(c, G::LIST_CARD)) {
        // Hands past the fourth are ignored. A hand that comes out empty still takes its entry,
        // because the index stands for the player: hands[2] is player 3's.
        if (m.hands.size() == C::PLAYERS) break;
        m.hands.push_back(cardList(hand, G::LIST_CARD));
    }
    return m;
}

// An empty array gives an empty list, not none. A user id that reads as NaN is kept so, and since
// NaN equals nothing it cannot match a real user.
std::optional<std::vector<PlayerEntry>> readPlayerList(const nlohmann::json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<PlayerEntry> out;
    for (const Json& e : list)
        out.push_back(
            {wire::numberOrNaN(e, G::USER_ID), intOf(e, G::PLAYER_NO), intOf(e, G::POSITION)});
    return out;
}

DownCardMessage readDownCard(const Json& c) {
    return {intOf(c, G::PLAYER_NO), cardsOf(c, G::LIST_CARD), wire::textOnly(c, G::ERROR_MSG),
            wire::textOnly(c, G::ERROR_CODE)};
}
PassPlayMessage readPassPlay(const Json& c) {
    return {intOf(c, G::PLAYER_NO), flagOf(c, G::IS_END_ROUND), intOf(c, G::NEXT_PLAYER)};
}
// The values fill the struct in the order of its fields, so swapping the two flags here or in the
// struct would still compile.
UserLeaveMessage readUserLeave(const Json& c) {
    return {intOf(c, G::PLAYER_NO), intOf(c, G::NEXT_PLAYER), flagOf(c, G::IS_END_ROUND),
            flagOf(c, G::IS_IN_ROUND)};
}
// Type and rank come before the player number here, while FinishRecord starts with the player
// number; all are ints, so the compiler notices no mix-up.
UserFinishMessage readUserFinish(const Json& c) {
    return {intOf(c, K::FINISH_TYPE), intOf(c, K::FINISH_RANK), intOf(c, G::PLAYER_NO),
            cardsOf(c, G::LIST_CARD)};
}
EndRoundMessage readEndRound(const Json& c) {
    return {intOf(c, G::PLAYER_CHAT_HEO), intOf(c, G::PLAYER_BI_CHAT_HEO), coinOf(c, G::COIN_WIN),
            coinOf(c, G::COIN_LOSE)};
}
// Here "li" is read as bare numbers; readAutoWin reads the same key as a list of objects.
NextPlayerMessage readNextPlayer(const Json& c) {
    return {intOf(c, G::PLAYER_NO), flagOf(c, G::IS_END_ROUND), flagOf(c, G::IS_IN_ROUND),
            intOf(c, K::INHERITANCE_NOPLAYER), intsOf(wire::member(c, K::LIST_USER))};
}
ActiveLayLuotMessage readActiveLayLuot(const Json& c) {
    return {intOf(c, G::PLAYER_NO), flagOf(c, K::IS_ACTIVE_BUTTON)};
}
LayLuotMessage readLayLuot(const Json& c) {
    return {intOf(c, G::PLAYER_NO)};
}
SubCoinStartMatchMessage readSubCoinStartMatch(const Json&) {
    return {};
}

}  // namespace tlmn
