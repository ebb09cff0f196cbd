/*
 * Turns the JSON of the match messages into the plain structs the controller works with. The small
 * readers for cards, counts and player lists are shared by the message readers below them. Numbers
 * are clamped or wrapped to their range, lists are bounded, and missing parts leave an empty value
 * or a flag.
 */
#include "games/maubinh/protocol/BinhWire.h"

#include <cmath>
#include <cstdlib>

#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/shared/protocol/CardIds.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace binh {

using G = games::GameJSONKeys;

namespace wire = runtime::wire;

namespace {

// A leading whole number of a text or a number (the resume's values come either way); none
// when there is none.
std::optional<int64_t> leadingInt(const nlohmann::json* v) {
    if (!v) return std::nullopt;
    if (v->is_number()) {
        const double d = v->get<double>();
        // Infinite and NaN values have no whole number and count as absent.
        if (!std::isfinite(d)) return std::nullopt;
        return wire::clampedInt64(d);
    }
    if (!v->is_string()) return std::nullopt;
    const auto& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    const long long n = std::strtoll(s.c_str(), &end, 10);  // held at its limits, never past
    // strtoll leaves end at the start when it found no digits: "12abc" gives 12, "abc" gives none.
    if (end == s.c_str()) return std::nullopt;
    return n;
}

// Like leadingInt but keeps fractions, with NaN standing for no number.
double leadingReal(const nlohmann::json* v) {
    if (!v) return wire::NaN;
    if (v->is_number()) return v->get<double>();
    if (!v->is_string()) return wire::NaN;
    const auto& s = v->get_ref<const std::string&>();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? wire::NaN : d;
}

}  // namespace

Cards readCardIds(const nlohmann::json& value) {
    return games::readCardIds(value, LAST_CARD_ID, HAND_CARDS, "binh");
}

int readChiCount(const nlohmann::json& value) {
    // Counts are held within CHI_COUNT_LIMIT on both sides, so that sums of them stay small.
    return wire::clampedInt32(wire::numberOrNaN(value), -CHI_COUNT_LIMIT, CHI_COUNT_LIMIT);
}

std::optional<std::vector<PlayerInfo>> readPlayerList(const nlohmann::json& value) {
    // A value that is no array gives none, which callers can tell from an empty list.
    if (!value.is_array()) return std::nullopt;
    std::vector<PlayerInfo> list;
    for (const auto& entry : value)
        list.push_back({wire::numberOrNaN(entry, G::USER_ID),
                        wire::int32Wrapped(entry, G::PLAYER_NO),
                        wire::int32Wrapped(entry, G::POSITION)});
    return list;
}

// Reads the entry by fixed index; index 1 is not used. The type at 0 is wrapped to 32 bits, while
// the counts from 2 to 8 go through the chi limit.
void readResultData(const nlohmann::json& entry, XapXamUser& user) {
    const auto at = [&](size_t i) { return readChiCount(wire::element(entry, i)); };
    user.mauBinhType = wire::int32Wrapped(entry, size_t{0});
    user.demChiExit = at(2);
    user.demChiAW = at(3);
    user.demChiAch = at(4);
    user.demChiSapHam = at(5);
    user.demChi_Arr = {at(6), at(7), at(8)};
}

MoveAnswer readMoveAnswer(const nlohmann::json& content) {
    const nlohmann::json* code = wire::at(content, G::ERROR_CODE);
    // Any error code that is present and not null counts as an error, even 0. The last value tells
    // whether a player number was sent at all.
    return {code && !code->is_null(), wire::textOnly(content, G::ERROR_MSG),
            wire::int32Wrapped(content, G::PLAYER_NO), wire::at(content, G::PLAYER_NO) != nullptr};
}

DealMessage readDeal(const nlohmann::json& content) {
    return {readPlayerList(wire::member(content, G::UPDATE_PLAYER_INFO)),
            readCardIds(wire::member(content, G::LIST_CARD)),
            wire::int32Wrapped(content, BXXJSONKeys::MAUBINH_TYPE)};
}

std::vector<PlayerComparison> readComparison(const nlohmann::json& content) {
    const auto& lc = wire::arrayOrEmpty(content, G::LIST_CARD);
    const auto& rul = wire::arrayOrEmpty(content, BXXJSONKeys::READY_LIST);
    const auto& rs = wire::arrayOrEmpty(content, BXXJSONKeys::RESULT_DATA);
    constexpr size_t MOST = 4;  // the players of a board
    // The three arrays run side by side, so only rows present in all of them are read: lengths 4,
    // 3 and 4 give 3 rows.
    const size_t n = std::min({lc.size(), rul.size(), rs.size(), MOST});
    std::vector<PlayerComparison> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back({readCardIds(lc[i]), wire::truthy(rul[i]), rs[i]});
    return out;
}

ViewerSnapshot readViewerSnapshot(const nlohmann::json& content) {
    ViewerSnapshot snapshot;
    const auto* md = wire::at(content, BXXJSONKeys::MATCH_DATA);
    if (!md) return snapshot;
    snapshot.players = readPlayerList(*md);
    if (!snapshot.players) return snapshot;
    // Goes over the same array as readPlayerList, so entries[i] and players[i] describe the same
    // user.
    for (const auto& e : *md)
        snapshot.entries.push_back(
            {wire::numberOrNaN(e, G::USER_ID), wire::int32Wrapped(e, BXXJSONKeys::PLAYER_STATUS)});
    return snapshot;
}

ResumeSnapshot readResumeSnapshot(const nlohmann::json& data) {
    ResumeSnapshot s;
    if (!data.is_object()) return s;
    s.status = wire::textOnly(data, "Status");
    s.kind = wire::clampedInt32(
        static_cast<double>(leadingInt(wire::at(data, "MauBinhType")).value_or(0)));
    s.ready = leadingInt(wire::at(data, "IsReady"));
    // A time no clock can hold (as an infinite one) leaves no time: the countdown stays off.
    const double seconds = std::trunc(leadingReal(wire::at(data, "RemainTime")) / 1000);
    s.remainSeconds = static_cast<int>(wire::wholeWithin(seconds, 0, INT32_MAX).value_or(0));
    if (const auto room = leadingInt(wire::at(data, "RoomID")))
        s.roomId = static_cast<double>(*room);
    if (const auto* list = wire::at(data, "PlayerList"))
        if (auto players = readPlayerList(wire::member(*list, BXXJSONKeys::MATCH_DATA))) {
            s.hasPlayers = true;
            s.players = std::move(*players);
        }
    if (const auto* cards = wire::at(data, "MyCards"); cards && cards->is_array())
        s.myCards = readCardIds(*cards);
    // This result and the comparison below are taken as pointers into data, so data must outlive
    // the snapshot.
    s.dataResult = wire::at(data, "DataResult");
    if (const auto* c = wire::at(data, "ResultMatch"); c && c->is_object()) s.comparison = c;
    return s;
}

}  // namespace binh
