/*
 * Parses the comma-joined end-of-match record of a player into numbers and builds the line of
 * notes shown beside the result. The record is looked up by user id in a text of records joined by
 * "|", the constructor splits it by position, and the note methods only read the stored fields.
 * Both full notes put the result kind first and end with roundAndCountNotes, so a change there
 * shows in each. The rest reads the separate "rd" entries and puts their rows in order.
 */
#include "games/phom/rules/MoreInfo.h"

#include <charconv>

namespace u {

namespace {

// Empty parts are kept, so field positions hold: "a,,b" gives "a", "" and "b". An empty text gives
// one empty part, which is why callers may take front() unchecked. The parts are views and live
// only as long as the text.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        const size_t cut = text.find(sep, at);
        out.push_back(text.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at));
        if (cut == std::string_view::npos) break;
        at = cut + 1;
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A whole number; 0 for a text that is no number.
int64_t whole(std::string_view s) {
    s = trimmed(s);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end test is what turns "12x" into 0.
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return v;
}

int32_t whole32(std::string_view s) {
    const int64_t v = whole(s);
    // A value outside 32 bits becomes 0 rather than being cut to its low bits.
    return v > INT32_MAX || v < INT32_MIN ? 0 : static_cast<int32_t>(v);
}

// Rounds count from 1 and only a mark of exactly 1 is noted: "0:1:1" gives the label with "Vòng
// 2", then the label again with "Vòng 3".
void roundNotes(std::string& out, const std::string& rounds, const std::string& label) {
    if (rounds.empty()) return;
    int k = 0;
    for (auto part : split(rounds, ':')) {
        ++k;
        if (whole(part) == 1) out += label + " Vòng " + std::to_string(k) + " ";
    }
}

void countNote(std::string& out, int32_t n, const std::string& label) {
    if (n > 0) out += label + ": " + std::to_string(n) + " ";
}

}  // namespace

MoreInfo::MoreInfo(std::string_view record, int32_t u, std::string coin)
    : playerU(u), winLoseCoin(std::move(coin)) {
    const auto f = split(record, ',');
    // A short record is read without going past its end; each absent field becomes an empty view,
    // which whole32 turns into 0.
    const auto field = [&](size_t i) { return i < f.size() ? f[i] : std::string_view{}; };
    userId = whole(field(0));
    uType = whole32(field(1));
    diem = whole32(field(2));
    haveDenLao = whole32(field(3));
    haveUK = whole32(field(4));
    haveDongHoa = whole32(field(5));
    haveDongHoaTrang = whole32(field(6));
    haveUThong = whole32(field(7));
    numMom = whole32(field(8));
    isLeaver = whole32(field(9));
    // Copied into strings because the fields are views into the caller's text, which may be gone
    // before the object is.
    anK = std::string(field(10));
    biAnK = std::string(field(11));
    intGa = whole32(field(12));
    intLooseGa = whole32(field(13));
    intChot = whole32(field(14));
    intLooseChot = whole32(field(15));
    winrank = whole32(field(16));
}

std::string MoreInfo::kindNote(const Labels& l) const {
    if (uType == 1) return l("UTron") + " ";
    // With haveUThong nonzero this kind gives no note, since getMoreInfo adds its own UThong note
    // when the field is positive.
    if (uType == 2 && haveUThong == 0) return l("UThuong") + " ";
    if (uType == 4) return l("UKhan") + " ";
    if (uType < 0) return l("PN_UDEN") + " ";
    return "";
}

std::string MoreInfo::roundAndCountNotes(const Labels& l) const {
    std::string out;
    if (isLeaver > 0) out += l("PN_Quit") + " ";
    roundNotes(out, anK, l("AnK"));
    roundNotes(out, biAnK, l("BiAnK"));
    countNote(out, intGa, l("PN_AnGa"));
    countNote(out, intLooseGa, l("BiAnGa"));
    countNote(out, intChot, l("AnChot"));
    countNote(out, intLooseChot, l("BiAnChot"));
    return out;
}

std::string MoreInfo::getMoreInfo(const Labels& l) const {
    std::string out = kindNote(l);
    if (haveDenLao > 0) out += l("DenAnLao") + " ";
    if (haveUK > 2 && uType >= 0) out += l("UK") + " ";
    if (haveDongHoa > 0) out += l("DongHoaThuong") + " ";
    if (haveDongHoaTrang > 0) out += l("DongHoaTrang") + " ";
    if (haveUThong > 0) out += l("UThong") + " ";
    // Noted only when the board has no U player; getNoteWhenUserLeave adds the same label without
    // that condition.
    if (numMom > 0 && playerU == 0) out += l("PN_Mom") + " ";
    return out + roundAndCountNotes(l);
}

std::string MoreInfo::getNoteWhenUserLeave(const Labels& l) const {
    std::string out;
    if (uType == 1) out += l("UTron") + " ";
    if (uType == 2) out += l("UThuong") + " ";
    if (uType == 3) out += l("DongHoaTrang") + " ";
    if (uType == 4) out += l("UKhan") + " ";
    if (uType < 0) out += l("PN_UDEN") + " ";
    if (haveDenLao > 0) out += l("DenAnLao") + " ";
    if (haveUK > 2 && uType >= 0) out += l("UK") + " ";
    if (haveDongHoa > 0) out += l("DongHoaThuong") + " ";
    if (haveDongHoaTrang > 0) out += l("DongHoaTrang") + " ";
    if (haveUThong > 0) out += l("UThong") + " ";
    if (numMom > 0) out += l("PN_Mom") + " ";
    return out + roundAndCountNotes(l);
}

std::string MoreInfo::getMoreInfoByUserID(std::string_view moreInfo, std::string_view userId) {
    for (auto record : split(moreInfo, '|')) {
        const auto first = split(record, ',').front();
        // Skips a record without an id, such as the empty one after a closing "|"; whole would
        // read it as 0 and it could match user "0".
        if (trimmed(first).empty()) continue;
        // The record's id goes through a number first, so " 0042" is found by "42". The first
        // matching record wins.
        if (std::to_string(whole(first)) == trimmed(userId)) return std::string(record);
    }
    return "";
}

std::string hideMarked(const std::string& notes, const std::string& pointsLabel) {
    const size_t at = notes.find(pointsLabel + ":");
    return at == std::string::npos ? notes : notes.substr(0, at);
}

std::vector<ResultRow> arrangeForOrder(const std::vector<ResultRow>& rows) {
    std::vector<ResultRow> out;
    for (int place = 1; place <= 4; ++place)
        for (const auto& r : rows)
            if (r.place == place) out.push_back(r);
    // Rows without a place 1 to 4 still belong to the result.
    for (const auto& r : rows)
        if (r.place < 1 || r.place > 4) out.push_back(r);
    return out;
}

int64_t ResultEntry::userIdNumber() const {
    std::string_view s = userId;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    // Unlike whole, characters after the digits are accepted: "12ab" gives 12. A number too large
    // sets the error code and gives 0.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

ResultEntry ResultEntry::read(std::string_view entry) {
    const auto f = split(entry, ',');
    const auto field = [&](size_t i) { return std::string(i < f.size() ? f[i] : std::string_view{}); };
    return {field(0), field(1), field(5)};
}

}  // namespace u
