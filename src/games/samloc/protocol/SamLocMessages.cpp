/*
 * Turns the JSON content of the server's game messages into plain structs and keeps no state
 * between calls. The readers take single fields by key through the wire helpers, while card lists
 * go through readCards and player lists through readPlayers, so the limits on list length and
 * player numbers sit in one place. A start time stays raw JSON because SamLocRequests sends it
 * back.
 */
#include "games/samloc/protocol/SamLocMessages.h"

#include <cmath>

#include "games/samloc/protocol/SamLocJSONKeys.h"
#include "games/shared/protocol/CardIds.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace samloc {

namespace {

namespace wire = runtime::wire;
using Json = nlohmann::json;
using K = SamLocJSONKeys;
using G = games::GameJSONKeys;
using H = HostJSONKeys;

// Gives a reference that readCards can take directly, whereas the pointer from wire::at has to be
// tested for null first.
const Json& at(const Json& c, const char* key) {
    return wire::member(c, key);
}

}  // namespace

CardList readCards(const Json& list) {
    return games::readCardIds(list, SamLocCards::FACE_DOWN, MAX_CARDS, "samloc");
}

// A null pointer or a non-array gives nullopt, while an array without a usable record gives an
// empty vector, so callers can tell the two apart.
std::optional<std::vector<PlayerEntry>> readPlayers(const Json* list) {
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<PlayerEntry> out;
    for (const Json& row : *list) {
        if (!row.is_object()) continue;
        PlayerEntry e;
        e.uid = wire::numberOrNaN(row, H::USER_ID);
        e.pn = wire::int32Wrapped(row, H::PLAYER_NO);
        e.pos = wire::int32Wrapped(row, H::POSITION);
        e.pst = wire::int32Wrapped(row, G::PLAYER_STATUS);
        // The board's slots run from 1 to MAX_PLAYER, so a record numbered 0 or 5 has none to go
        // to. Two records with the same number both pass.
        if (e.pn < 1 || e.pn > SamLocBoardState::MAX_PLAYER) continue;
        out.push_back(e);
    }
    return out;
}

DealMessage readDeal(const Json& c) {
    DealMessage m;
    m.cards = readCards(at(c, G::LIST_CARDS));
    m.playerGoFirst = wire::int32Wrapped(c, G::PLAYER_GO_FIRST);
    m.sttMatch = wire::int32Wrapped(c, G::STT_MATCH);
    m.autoWin = wire::truthy(c, G::AUTO_WIN);
    m.players = readPlayers(wire::at(c, G::UPDATE_PLAYER_INFO));
    // A number stays a number and a string a string, so the value can be echoed in its own type;
    // another type leaves the default empty string.
    if (const Json* st = wire::at(c, G::START_TIME); st && (st->is_string() || st->is_number()))
        m.startTime = *st;
    m.dealTimeOut = wire::numberOrNaN(c, K::DEALLING_TIME_OUT);
    return m;
}

DownCardMessage readDownCard(const Json& c) {
    DownCardMessage m;
    m.errorMsg = wire::textOnly(c, G::ERROR_MSG);
    m.errorCode = wire::textOnly(c, G::ERROR_CODE);
    m.cards = readCards(at(c, G::LIST_CARDS));
    m.playerNo = wire::int32Wrapped(c, G::PLAYER_NO);
    m.isBao = wire::truthy(c, K::IS_BAO);
    m.isFinish = wire::truthy(c, K::IS_FINISH);
    return m;
}

PassPlayMessage readPassPlay(const Json& c) {
    return {wire::int32Wrapped(c, G::PLAYER_NO), wire::truthy(c, G::IS_END_ROUND)};
}

NextPlayerMessage readNextPlayer(const Json& c) {
    return {wire::int32Wrapped(c, G::PLAYER_NO), wire::truthy(c, G::IS_END_ROUND),
            wire::truthy(c, G::IS_IN_ROUND)};
}

UserLeaveMessage readUserLeave(const Json& c) {
    // The values fill the struct by position, so their order must match the field order in the
    // header; two swapped flags would still compile.
    return {wire::int32Wrapped(c, G::PLAYER_NO), wire::int32Wrapped(c, G::NEXT_PLAYER),
            wire::truthy(c, G::IS_END_ROUND), wire::truthy(c, G::IS_IN_ROUND)};
}

RemainCardMessage readRemainCard(const Json& c) {
    RemainCardMessage m;
    for (const Json& list : wire::arrayOrEmpty(c, G::LIST_CARDS)) {
        // One hand per player number; no match has more.
        if (m.lists.size() == SamLocBoardState::MAX_PLAYER) break;
        // A malformed entry still adds an empty hand, because the index carries the player number:
        // the third entry stays player 3's even when the second is no list.
        m.lists.push_back(readCards(list));
    }
    return m;
}

EndRoundMessage readEndRound(const Json& c) {
    auto number = [&](const char* key) {
        // A missing, NaN or infinite amount becomes 0, so the coin fields are finite.
        const double v = wire::numberOrNaN(c, key);
        return std::isfinite(v) ? v : 0.0;
    };
    return {wire::int32Wrapped(c, G::PLAYER_CHAT_HEO), wire::int32Wrapped(c, G::PLAYER_BI_CHAT_HEO),
            number(G::COIN_WIN), number(G::COIN_LOSE)};
}

SamMessage readSam(const Json& c) {
    return {wire::int32Wrapped(c, G::PLAYER_NO), wire::textOnly(c, G::ERROR_MSG)};
}

ReconnectSnapshot readReconnect(const Json& c) {
    ReconnectSnapshot s;
    s.isEndMatch = wire::truthy(c, K::IS_END_MATCH);
    s.lastDownCards = readCards(at(c, K::LIST_DOWN_CARDS));
    s.prevPlayerNo = wire::int32Wrapped(c, K::PREV_PLAYER_NO);
    s.currentPlayerNo = wire::int32Wrapped(c, K::CURRENT_PLAYER_NO);
    // A missing, non-finite or negative time becomes 0: -500 gives 0, 12000 stays 12000.
    const double to = wire::numberOrNaN(c, G::TIME_OUT);
    s.timeOutMs = std::isfinite(to) && to > 0 ? to : 0;
    s.cards = readCards(at(c, G::CARDS));
    s.players = readPlayers(wire::at(c, G::MATCH_DATA));
    if (const Json* st = wire::at(c, G::START_TIME); st && (st->is_string() || st->is_number()))
        s.startTime = *st;
    return s;
}

ViewerData readViewerData(const Json& c) {
    ViewerData v;
    v.players = readPlayers(wire::at(c, G::MATCH_DATA));
    if (const Json* st = wire::at(c, G::START_TIME); st && (st->is_string() || st->is_number()))
        v.startTime = *st;
    return v;
}

}  // namespace samloc
