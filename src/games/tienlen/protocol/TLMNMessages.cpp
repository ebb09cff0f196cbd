#include "games/tienlen/protocol/TLMNMessages.h"

#include <cmath>

#include "games/shared/protocol/CardIds.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace tlmn {

namespace {

namespace wire = runtime::wire;
using K = TLMNJSONKeys;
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
    if (const Json* upi = wire::at(c, K::UPDATE_PLAYER_INFO)) m.players = readPlayerList(*upi);
    m.cards = cardsOf(c, K::LIST_CARD);
    m.playerGoFirst = intOf(c, K::PLAYER_GO_FIRST);
    m.cardFirstPlay = intOf(c, K::CARD_FIRST_PLAY);
    m.sttMatch = intOf(c, K::STT_MATCH);
    m.autoWin = flagOf(c, K::AUTO_WIN);
    m.startTime = wire::textOnly(c, K::START_TIME);
    return m;
}

AutoWinMessage readAutoWin(const Json& c) {
    AutoWinMessage m;
    for (const Json& e : wire::arrayOrEmpty(c, K::LIST_USER))
        m.winners.push_back({intOf(e, K::AUTO_WIN_KIND), intOf(e, K::PLAYER_NO)});
    return m;
}

ListUserFinishMessage readListUserFinish(const Json& c) {
    ListUserFinishMessage m;
    const Json& pn = wire::arrayOrEmpty(c, K::PLAYER_NO);
    const Json& ty = wire::member(c, K::FINISH_TYPE);
    const Json& fr = wire::member(c, K::FINISH_RANK);
    for (size_t i = 0; i < pn.size(); ++i)
        m.finishers.push_back(
            {intOf(wire::element(pn, i)), intOf(wire::element(ty, i)), intOf(wire::element(fr, i))});
    return m;
}

RemainCardMessage readRemainCard(const Json& c) {
    RemainCardMessage m;
    for (const Json& hand : wire::arrayOrEmpty(c, K::LIST_CARD)) {
        if (m.hands.size() == C::PLAYERS) break;
        m.hands.push_back(cardList(hand, K::LIST_CARD));
    }
    return m;
}

std::optional<std::vector<PlayerEntry>> readPlayerList(const nlohmann::json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<PlayerEntry> out;
    for (const Json& e : list)
        out.push_back(
            {wire::numberOrNaN(e, K::USER_ID), intOf(e, K::PLAYER_NO), intOf(e, K::POSITION)});
    return out;
}

DownCardMessage readDownCard(const Json& c) {
    return {intOf(c, K::PLAYER_NO), cardsOf(c, K::LIST_CARD), wire::textOnly(c, K::ERROR_MSG),
            wire::textOnly(c, K::ERROR_CODE)};
}
PassPlayMessage readPassPlay(const Json& c) {
    return {intOf(c, K::PLAYER_NO), flagOf(c, K::IS_END_ROUND), intOf(c, K::NEXT_PLAYER)};
}
UserLeaveMessage readUserLeave(const Json& c) {
    return {intOf(c, K::PLAYER_NO), intOf(c, K::NEXT_PLAYER), flagOf(c, K::IS_END_ROUND),
            flagOf(c, K::IS_IN_ROUND)};
}
UserFinishMessage readUserFinish(const Json& c) {
    return {intOf(c, K::FINISH_TYPE), intOf(c, K::FINISH_RANK), intOf(c, K::PLAYER_NO),
            cardsOf(c, K::LIST_CARD)};
}
EndRoundMessage readEndRound(const Json& c) {
    return {intOf(c, K::PLAYER_CHAT_HEO), intOf(c, K::PLAYER_BI_CHAT_HEO), coinOf(c, K::COIN_WIN),
            coinOf(c, K::COIN_LOSE)};
}
NextPlayerMessage readNextPlayer(const Json& c) {
    return {intOf(c, K::PLAYER_NO), flagOf(c, K::IS_END_ROUND), flagOf(c, K::IS_IN_ROUND),
            intOf(c, K::INHERITANCE_NOPLAYER), intsOf(wire::member(c, K::LIST_USER))};
}
ActiveLayLuotMessage readActiveLayLuot(const Json& c) {
    return {intOf(c, K::PLAYER_NO), flagOf(c, K::IS_ACTIVE_BUTTON)};
}
LayLuotMessage readLayLuot(const Json& c) {
    return {intOf(c, K::PLAYER_NO)};
}
SubCoinStartMatchMessage readSubCoinStartMatch(const Json&) {
    return {};
}

}  // namespace tlmn
