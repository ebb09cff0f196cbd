/*
 * Turns message JSON into the game's structs, field by field, through the runtime's wire helpers.
 * The bet list and the snapshot share the same helpers for users and their bets. User ids take a
 * path of their own so that large ones keep every digit. Nothing is judged here: cell ids and
 * amounts are passed on as read, and a missing amount arrives as NaN, which the code using it must
 * expect.
 */
#include "games/taixiu/protocol/TaiXiuWireReader.h"

#include <cmath>
#include <cstdint>

#include "games/shared/protocol/GameJSONKeys.h"
#include "games/taixiu/protocol/TaiXiuJSONKeys.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "runtime/net/WireValue.h"

namespace taixiu {

namespace {

using nlohmann::json;
using K = TaiXiuJSONKeys;
using G = games::GameJSONKeys;
namespace wire = runtime::wire;

// A user id: a number cut toward zero, exact to 64 bits; 0 (no user) otherwise.
int64_t id(const json& object, const char* key) {
    const json& v = wire::member(object, key);
    // Integers are handled before the double path because a double holds whole numbers exactly
    // only up to 2^53: 9007199254740993 would come out ending in 992. The unsigned test stands
    // first since is_number_integer is true for unsigned values as well.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        // From 2^63 on the value does not fit a signed id; it reads as no user instead of wrapping
        // to a negative id.
        return u <= static_cast<uint64_t>(INT64_MAX) ? static_cast<int64_t>(u) : 0;
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return TaiXiuWireReader::userId(wire::numberOrNaN(v)).value_or(0);
}

std::vector<BetEntry> bets(const json& user) {
    std::vector<BetEntry> out;
    for (const auto& e : wire::arrayOrEmpty(user, K::CUOC_INFO))
        out.push_back({wire::int32Wrapped(e, K::CUOC_ID), wire::numberOrNaN(e, K::BET_COIN)});
    return out;
}

// The bet list names its users by nickname and the snapshot by user id. One reader serves both,
// and the field a message lacks keeps its empty value.
std::vector<UserBets> userBets(const json& content) {
    std::vector<UserBets> out;
    for (const auto& u : wire::arrayOrEmpty(content, K::CUOC_INFO))
        out.push_back({id(u, G::USER_ID), wire::textOnly(u, K::NICK_NAME), bets(u)});
    return out;
}

}  // namespace

std::optional<int64_t> TaiXiuWireReader::userId(double id) {
    return wire::wholeWithin(std::trunc(id), INT64_MIN, INT64_MAX);
}

std::optional<int32_t> TaiXiuWireReader::command(const json& content) {
    const json& cmd = wire::member(content, G::COMMAND);
    // Tested before the conversion, so that a missing command stays distinct from command 0.
    if (!cmd.is_number()) return std::nullopt;
    return wire::int32Wrapped(cmd);
}

StartGame TaiXiuWireReader::startGame(const json& content) {
    // The values follow the field order of StartGame; the empty braces leave the MD5 text unset.
    return {wire::int32Wrapped(content, K::WAITING_BET_TIME), {}, id(content, K::OWNER_ID)};
}

WaitingBetTimeOut TaiXiuWireReader::waitingBetTimeOut(const json& content) {
    WaitingBetTimeOut m;
    m.faces = ResultTexts::readFaces(wire::textOnly(content, K::ORIGINAL_RESULT));
    m.encryptKey = wire::textOnly(content, K::ENCRYPT_KEY);
    for (const auto& nick : wire::arrayOrEmpty(content, K::LIST_NICK_NAME_RULAN))
        m.listNickNameRulan.push_back(wire::textOnly(nick));
    m.displayRulan = wire::truthy(content, K::DISPLAY_RULAN);
    return m;
}

ListCuoc TaiXiuWireReader::listCuoc(const json& content) {
    return {userBets(content)};
}

DatCuoc TaiXiuWireReader::datCuoc(const json& content) {
    return {wire::int32Wrapped(content, K::CUOC_ID), id(content, G::USER_ID),
            wire::numberOrNaN(content, K::BET_COIN)};
}

ListRecentResult TaiXiuWireReader::listRecentResult(const json& content) {
    ListRecentResult m;
    for (const auto& text : wire::arrayOrEmpty(content, K::LIST_5_RECENT_RESULT)) {
        // An entry that is no string stays in the list as none, so the results after it keep their
        // positions.
        m.results.push_back(text.is_string() ? ResultTexts::readRecentResult(wire::textOnly(text))
                                             : std::nullopt);
    }
    return m;
}

ListUserInRoom TaiXiuWireReader::listUserInRoom(const json& content) {
    ListUserInRoom m;
    for (const auto& row : wire::arrayOrEmpty(content, K::ARRAY_USER))
        m.users.push_back({wire::textOnly(row, K::NICK_NAME), wire::numberOrNaN(row, G::COIN)});
    return m;
}

GameData TaiXiuWireReader::gameData(const json& content) {
    GameData m;
    m.waitingBetTime = wire::int32Wrapped(content, K::WAITING_BET_TIME);
    m.ownerId = id(content, K::OWNER_ID);
    m.isNhaCaiLeave = wire::truthy(content, K::IS_NHA_CAI_LEAVE);
    m.userId = id(content, G::USER_ID);
    m.alreadyBet = wire::numberOrNaN(content, K::ALREADY_BET);
    m.users = userBets(content);
    return m;
}

}  // namespace taixiu
