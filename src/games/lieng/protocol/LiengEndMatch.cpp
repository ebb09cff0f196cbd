/*
 * Decodes the end-of-match text and builds the result dialog's rows from it. parse() cuts the text
 * by nested delimiters, and the player records stay as raw text until getMoreInfoByUserID() looks
 * one up. build() joins each "rd" row with its record by user id, then has the rows sorted by
 * gain. The small helpers at the top make short or malformed input read as empty text or 0.
 */
#include "games/lieng/protocol/LiengEndMatch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace wire = runtime::wire;
using K = LiengJSONKeys;

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
    // Empty pieces are kept, so field positions hold: "a,,b" gives three pieces. Empty text gives
    // one empty piece, not an empty list.
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// A text field read as a number; 0 when it is not one.
double number(const std::string& text) {
    const nlohmann::json value(text);
    const double v = wire::looseNumber(&value);
    return std::isfinite(v) ? v : 0;
}

// Text ids are clamped to the int32 range, unlike the JSON ones, which go through int32Wrapped.
int32_t integer(const std::string& text) {
    return runtime::wire::clampedInt32(number(text));
}

const std::string& part(const std::vector<std::string>& parts, size_t i) {
    // Static because a reference to it is returned. Otherwise the result refers into parts and is
    // valid only as long as that vector.
    static const std::string none;
    return i < parts.size() ? parts[i] : none;
}

// A nick cannot break the row's delimiters.
std::string safeNick(std::string nick) {
    for (char& c : nick)
        if (c == ',' || c == ';') c = ' ';
    return nick;
}

}  // namespace

MoreInfo MoreInfo::from(const std::vector<std::string>& fields) {
    MoreInfo m;
    m.userId = integer(part(fields, 0));
    m.playerNo = integer(part(fields, 1));
    m.coin = number(part(fields, 2));
    m.typeCard = typeOf(number(part(fields, 3)));
    m.listCard = part(fields, 4);
    m.point = integer(part(fields, 5));
    return m;
}

int32_t MoreInfo::typeOf(double value) {
    // The accepted codes run from 0 to 7: 7 stays THOAT, while 8 falls back to KO_KET_QUA.
    return static_cast<int32_t>(
        runtime::wire::wholeWithin(value, KO_KET_QUA, THOAT).value_or(KO_KET_QUA));
}

std::string MoreInfo::getMyMoreInfo() const {
    switch (typeCard) {
        case LiengHand::NUT:
            // Points appear for this hand type only: 7 gives "7 Điểm", and a negative value gives
            // no text.
            return point >= 0 ? std::to_string(point) + " Điểm" : "";
        case LiengHand::ANH:
            return "Ảnh";
        case LiengHand::LIENG:
        case LiengHand::LIENG_DONG_CHAT:
            return "Liêng";
        case LiengHand::SAP:
            return "Sáp";
        case UP_BAI:
            return "Úp Bài";
        case THOAT:
            return "Thoát";
        default:
            return "";
    }
}

LiengEndMatch LiengEndMatch::parse(const std::string& rmi) {
    LiengEndMatch e;
    // For example "A|B#12,15#0#x_y$r|s" gives the records "A|B", winners 12 and 15, value 0, bets
    // x and y, and pot-win records r and s.
    const auto parts = split(rmi, '#');
    e.moreInfoUser = part(parts, 0);
    // Without the test, an empty part would yield a list with one blank winner, as split() never
    // returns an empty list. The two pot lists are guarded likewise.
    if (!part(parts, 1).empty()) e.listUserIdWin = split(part(parts, 1), ',');
    e.value = integer(part(parts, 2));
    const auto pots = split(part(parts, 3), '$');
    if (!part(pots, 0).empty()) e.listGroupCoinNumberUserBet = split(part(pots, 0), '_');
    if (!part(pots, 1).empty()) e.dataGroupCoinWin = split(part(pots, 1), '|');
    for (const auto& record : e.dataGroupCoinWin) {
        const auto json = wire::parse(record);
        // An unreadable record still adds a 0, which keeps this list index for index with
        // dataGroupCoinWin.
        e.listUserIdWinGroupCoins.push_back(json ? wire::int32Wrapped(*json, K::PLAYER_NO) : 0);
    }
    return e;
}

std::optional<MoreInfo> LiengEndMatch::getMoreInfoByUserID(const std::string& records,
                                                           const std::string& userId) {
    if (records.empty()) return std::nullopt;
    for (const auto& record : split(records, '|')) {
        const auto info = MoreInfo::from(split(record, ','));
        // The ids are compared as text, so the caller's id must be in plain integer form: "12"
        // finds user 12, "012" does not.
        if (std::to_string(info.userId) == userId) return info;
    }
    return std::nullopt;
}

UserWinGroupCoinInfo LiengEndMatch::getGroupCoinsInfoWinByPlayerNo(int32_t playerNo) const {
    UserWinGroupCoinInfo info;
    info.playerNo = playerNo;
    for (const auto& record : dataGroupCoinWin) {
        const auto json = wire::parse(record);
        if (!json || wire::int32Wrapped(*json, K::PLAYER_NO) != playerNo) continue;
        for (const auto& pot : wire::arrayOrEmpty(*json, K::GROUP_COIN_WIN))
            info.listGroupCoinWinWithCoin[wire::int32Wrapped(pot, K::GROUP_COIN_ID)] =
                wire::numberFromAny(pot, K::COIN);
        // Later records of the same player are ignored. Within the one used, a repeated pot index
        // keeps its last amount.
        break;
    }
    return info;
}

bool LiengEndMatch::isWinner(double userId) const {
    // Blank ids are skipped because number() would read them as 0 and match user id 0.
    return std::any_of(listUserIdWin.begin(), listUserIdWin.end(),
                       [&](const std::string& id) { return !id.empty() && number(id) == userId; });
}

std::vector<LiengResultText::Row> LiengResultText::rows(const nlohmann::json& rd) {
    std::vector<Row> out;
    for (const auto& row : wire::arrayOrEmpty(rd)) {
        // Each element of "rd" yields a row, even one that is neither text nor list; that one gets
        // user id 0 and empty texts. "12,500,a,b,c,Nam" gives user 12, gain "500" and nick "Nam".
        std::vector<std::string> fields;
        if (row.is_string())
            fields = split(row.get<std::string>(), ',');
        else
            for (const auto& f : wire::arrayOrEmpty(row))
                fields.push_back(wire::textFromAny(f));
        Row r;
        r.userId = number(part(fields, 0));
        r.gain = part(fields, 1);
        r.nick = part(fields, 5);
        out.push_back(std::move(r));
    }
    return out;
}

LiengResultText LiengResultText::build(const nlohmann::json& rd, const LiengEndMatch& end,
                                       const host::IBoard* board, double myUserId) {
    LiengResultText out;
    std::vector<std::string> texts;
    std::vector<double> keys;
    for (const auto& row : rows(rd)) {
        const std::string nick =
            board ? board->shownNick(row.nick, row.userId == myUserId) : row.nick;
        const auto info =
            LiengEndMatch::getMoreInfoByUserID(end.moreInfoUser, wire::numberText(row.userId));
        const MoreInfo record = info.value_or(MoreInfo{});
        // number() never returns NaN, which the sort needs, since NaN keys would break the
        // comparison's ordering.
        const double gain = number(row.gain);
        // Keeps the gain as it came and the order of "rd"; the dialog text below uses the parsed
        // gain and gets sorted. Without a record, player number and hand type are 0.
        out.listResultUser.push_back(std::to_string(record.playerNo) + "," + row.gain + "," +
                                     std::to_string(record.typeCard));
        texts.push_back(safeNick(nick) + "," + wire::numberText(gain) + "," +
                        (info ? record.getMyMoreInfo() : "") + "," + record.listCard);
        keys.push_back(gain);
    }
    out.text = arrangeReturnStringForMark(texts, keys, true);
    return out;
}

std::string LiengResultText::arrangeReturnStringForMark(const std::vector<std::string>& rows,
                                                        std::vector<double> keys, bool descending) {
    // Sorts indexes rather than the rows, and covers only rows that have a key. Rows a, b, c with
    // keys 5, 20, 5, descending, give the order 1, 0, 2 and so "b;a;c".
    std::vector<size_t> order(std::min(rows.size(), keys.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    });
    std::string out;
    for (size_t i = 0; i < order.size(); ++i)
        out += (i ? ";" : "") + rows[order[i]];
    return out;
}

}  // namespace lieng
