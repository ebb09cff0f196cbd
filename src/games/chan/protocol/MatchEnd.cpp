/*
 * Reads the end-of-match message into records, a cước part and result rows. The text is cut at
 * "@", then by "|" into players and by "," into fields, while the rows come from a separate JSON
 * list and are joined to the records by user id. Short or malformed text gives empty or zero
 * values. The records must be read before the rows, which look up their note and player number
 * there.
 */
#include "games/chan/protocol/MatchEnd.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "runtime/net/WireValue.h"

namespace danhchan {

namespace {

namespace wire = runtime::wire;

// The pieces between the separators, empty ones included.
std::vector<std::string> split(const std::string& text, char separator) {
    // Starting with one empty piece means the result is never empty, so front() is valid even for
    // "". "a;;b" gives "a", "" and "b".
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == separator)
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

const std::string& field(const std::vector<std::string>& f, size_t i) {
    static const std::string none;
    return i < f.size() ? f[i] : none;
}

// A whole number of a text field; 0 for anything else.
int whole(const std::string& text) {
    const nlohmann::json v = text;
    const double n = text.empty() ? 0 : wire::looseNumber(&v);
    // A number beyond 2e9 either way becomes 0 instead of being clamped to the limit.
    if (!std::isfinite(n) || std::fabs(n) > 2e9) return 0;
    return wire::clampedInt32(n);
}

double number(const std::string& text) {
    const nlohmann::json v = text;
    const double n = text.empty() ? 0 : wire::looseNumber(&v);
    return std::isfinite(n) ? n : 0;
}

// Chicken won or lost: field 4 other than the text "0", or field 5 not 0 (a record cut before
// field 4 has none).
bool chickenNoted(const std::vector<std::string>& f) {
    // The size check matters: without it a missing field 4 would read as "", which differs from
    // "0" and would count as chicken.
    return (f.size() > 4 && f[4] != "0") || whole(field(f, 5)) != 0;
}

}  // namespace

MoreInfo::MoreInfo(const std::vector<std::string>& f)
    : userId(number(field(f, 0))),
      playerNo(whole(field(f, 1))),
      listCard(field(f, 2)),
      poin(whole(field(f, 3))),
      diemGaNhai(whole(field(f, 6))),
      isBaoTreoTranh(field(f, 7) == "1"),
      isUserU(field(f, 10) == "1"),
      note(ParseInfoNote(f)) {
    if (chickenNoted(f)) {
        gaNhaiAn = whole(field(f, 4));
        gaNhaiThua = whole(field(f, 5));
    }
}

// With "30" in field 4, "10" in field 5, "1" in field 8 and "0" in field 9 the note is "Báo;Gà
// Nhái:20;Thoát". A missing field 9 reads as "", so a short record is not marked "Thoát".
std::string MoreInfo::ParseInfoNote(const std::vector<std::string>& f) {
    std::vector<std::string> parts;
    if (field(f, 8) == "1") parts.push_back("Báo");
    if (chickenNoted(f))
        parts.push_back("Gà Nhái:" + std::to_string(whole(field(f, 4)) - whole(field(f, 5))));
    if (field(f, 9) == "0") parts.push_back("Thoát");
    std::string note;
    for (const auto& p : parts) note += (note.empty() ? "" : ";") + p;
    return note;
}

// "2*x;5_7;1;12" gives typeU 2, notice "x", codes 5 and 7, numCuocGa 1 and points 12. "2*x" alone
// stops after the notice and leaves hasCodes false.
CuocPart MatchEnd::readCuocPart(const std::string& part) {
    CuocPart c;
    const auto fields = split(part, ';');
    const auto head = split(fields.front(), '*');
    c.typeU = whole(head.front());
    if (head.size() > 1) c.notice = head[1];
    if (fields.size() < 2) return c;
    c.hasCodes = true;
    for (const auto& code : split(fields[1], '_')) {
        if (code.empty()) continue;
        // The text is kept even when it is not a whole number, so codeTexts can be longer than
        // codes and the two must not be matched by index.
        c.codeTexts.push_back(code);
        const nlohmann::json v = code;
        if (const auto n = wire::wholeWithin(wire::looseNumber(&v), INT32_MIN, INT32_MAX))
            c.codes.push_back(static_cast<int>(*n));
    }
    c.numCuocGa = whole(field(fields, 2));
    c.points = whole(field(fields, 3));
    return c;
}

MatchEnd MatchEnd::read(const nlohmann::json& rd, const std::string& rmi) {
    MatchEnd end;
    const auto at = rmi.find('@');
    const std::string records = rmi.substr(0, at);
    // Splitting "" would still give one piece, and so a false record with user id 0.
    if (!records.empty())
        for (const auto& r : split(records, '|'))
            end.records.emplace_back(split(r, ','));
    end.cuoc = readCuocPart(at == std::string::npos ? "" : rmi.substr(at + 1));
    for (const auto& row : wire::arrayOrEmpty(rd)) {
        ResultRow r;
        r.userId = wire::numberOrNaN(wire::at(row, size_t{0}) ? *wire::at(row, size_t{0}) : nlohmann::json());
        if (std::isnan(r.userId)) r.userId = 0;
        const double coin = wire::numberOrNaN(wire::at(row, size_t{1}) ? *wire::at(row, size_t{1}) : nlohmann::json());
        r.coin = std::isnan(coin) ? 0 : coin;
        if (auto* nick = wire::at(row, size_t{5})) r.nick = wire::textFromAny(*nick);
        // Matching by user id lets the two lists come in different orders; a row without a record
        // keeps an empty note and player number 0.
        if (const MoreInfo* info = end.recordOf(r.userId)) {
            r.note = info->note;
            r.playerNo = info->playerNo;
        }
        end.rows.push_back(std::move(r));
    }
    return end;
}

const MoreInfo* MatchEnd::recordOf(double userId) const {
    for (const auto& r : records)
        if (wire::sameId(r.userId, userId)) return &r;
    return nullptr;
}

// Gives indexes into coins, not the amounts. Only the top one is moved: 5, 9, 9, 1 gives 1, 0, 2,
// 3, as the strict comparison keeps the first of equal amounts and the rest are not sorted.
std::vector<size_t> MatchEnd::winRankOrder(const std::vector<double>& coins) {
    std::vector<size_t> order;
    if (coins.empty()) return order;
    size_t top = 0;
    for (size_t i = 1; i < coins.size(); ++i)
        if (coins[i] > coins[top]) top = i;
    order.push_back(top);
    for (size_t i = 0; i < coins.size(); ++i)
        if (i != top) order.push_back(i);
    return order;
}

}  // namespace danhchan
