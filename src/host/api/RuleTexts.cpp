/*
 * Turns a board's comma-separated rule codes into Vietnamese text in three wordings: a full one,
 * one for a new user and a short one for the board list. Each public method returns early on empty
 * rules, then splits the string and branches on the game id, since one code means different rules
 * in different games. Most branches look the codes up through joinNames, while Chắn and Cờ cá ngựa
 * have body helpers that the first two wordings share.
 */
#include "host/api/RuleTexts.h"

#include <map>
#include <vector>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/api/TextCut.h"
#include "runtime/text/TextUnits.h"

namespace host {

namespace {

using Names = std::map<std::string, std::string>;

constexpr const char* kNoRules = "Không áp dụng luật";
constexpr const char* kWithRules = "với luật\n";

// Built on the first call and kept, so the returned reference stays valid. ruleForNewUser also
// uses it for Tiến lên lists that start with none of that game's three main codes.
const Names& phomNames() {
    static const Names names = {{"1", "Chốt hạ"},   {"2", "Cá K"},         {"3", "Đồng hoa"},
                                {"4", "Ù thông"},   {"5", "Ù K"},          {"7", "Ăn láo"},
                                {"8", "Không Gửi"}, {"10", "Tự Hạ Bài Ù"}, {"9", "Cược Jackpot"}};
    return names;
}

// Differs from phomNames in two entries: "10" has a shorter text and "9" has none, so a jackpot
// code adds nothing to the board list.
const Names& phomListNames() {
    static const Names names = {{"1", "Chốt hạ"},   {"2", "Cá K"},  {"3", "Đồng hoa"},
                                {"4", "Ù thông"},   {"5", "Ù K"},   {"7", "Ăn láo"},
                                {"8", "Không Gửi"}, {"10", "Tự Hạ"}};
    return names;
}

const Names& chanStakeNames() {
    static const Names names = {{"2", "Thập thành"},
                                {"3", "Cá lội sân đình"},
                                {"4", "Hoa rơi cửa phật"},
                                {"5", "Nhà lầu xe hơi hoa rơi cửa phật"}};
    return names;
}

// Code "2" is "Bỏ ù" here but "Thập thành" in chanStakeNames, so chanBody has to choose the table
// by game id.
const Names& chan250Names() {
    static const Names names = {{"2", "Bỏ ù"},
                                {"3", "Chơi ù xuông"},
                                {"4", "Không chơi ù xuông"},
                                {"5", "Không chơi ù dưới 4 điểm"},
                                {"6", "Chơi nuôi gà"}};
    return names;
}

std::vector<std::string> codesOf(const std::string& rules) {
    return StringUtils::split(rules, ',');
}

// The names of the codes that have one, joined; a code without a name adds nothing.
std::string joinNames(const std::vector<std::string>& codes, const Names& names,
                      const char* separator) {
    std::string out;
    bool first = true;
    for (const auto& code : codes) {
        const auto it = names.find(code);
        if (it == names.end()) continue;
        // The separator waits for a second match, so skipped codes leave no stray one: "1,6,2"
        // with the Phỏm names and ", " gives "Chốt hạ, Cá K".
        if (!first) out += separator;
        out += it->second;
        first = false;
    }
    return out;
}

// Each code's text one after the other.
std::string concatNames(const std::vector<std::string>& codes, const Names& names) {
    return joinNames(codes, names, "");
}

// The text once for every "1".
std::string perOne(const std::vector<std::string>& codes, const char* text,
                   const char* separator = "") {
    return joinNames(codes, {{"1", text}}, separator);
}

// The Chắn body: the announcement item from the first "1", then the other codes (empty
// elements left out).
struct ChanCodes {
    std::string announcement;
    std::vector<std::string> others;
};

ChanCodes chanCodes(const std::vector<std::string>& codes) {
    ChanCodes out;
    bool announced = false;
    for (const auto& code : codes) {
        if (code.empty()) continue;
        // Only the first "1" is the announcement; a later one goes to the others, where neither
        // Chắn table names it.
        if (!announced && code == GlobalConstants::LUAT_BAO) {
            announced = true;
            continue;
        }
        out.others.push_back(code);
    }
    out.announcement = announced ? "Luật báo" : "Không áp dụng luật báo";
    return out;
}

std::string chanBody(const std::vector<std::string>& codes, int32_t gameId) {
    const ChanCodes chan = chanCodes(codes);
    if (gameId == GlobalConstants::DanhChanGameId) {
        std::string out = chan.announcement;
        // The tags close and reopen bold around the heading, so this text expects to sit inside
        // bold text. For "1,2,3" the heading is followed by "Thập thành, Cá lội sân đình".
        if (!chan.others.empty())
            out += "\n</b>Cước gà: <b>" + joinNames(chan.others, chanStakeNames(), ", ");
        return out;
    }
    // The joined text is tested, not the codes, so unnamed codes leave no trailing comma: "1,3"
    // gives "Luật báo, Chơi ù xuông", "1,9" only "Luật báo".
    const std::string others = joinNames(chan.others, chan250Names(), ", ");
    return others.empty() ? chan.announcement : chan.announcement + ", " + others;
}

// Cờ cá ngựa's rules are positional flags, not codes.
std::string caNguaBody(const std::vector<std::string>& codes) {
    // Past the end of a short list a field reads as empty, so a missing flag counts as off. For
    // example "2,1,0,1" gives the lines "Chơi 3 ngựa", "Bắt buộc ra quân" and "Bắt buộc đá".
    const auto field = [&](size_t i) { return i < codes.size() ? codes[i] : std::string(); };
    std::string out;
    if (field(0) == GlobalConstants::HAI_NGUA) out += "- Chơi 2 ngựa \n";
    if (field(0) == GlobalConstants::BA_NGUA) out += "- Chơi 3 ngựa \n";
    if (field(0) == GlobalConstants::BON_NGUA) out += "- Chơi 4 ngựa \n";
    if (field(1) == "1") out += "- Bắt buộc ra quân\n";
    if (field(2) == "1") out += "- Sập hầm\n";
    if (field(3) == "1") out += "- Bắt buộc đá";
    return out;
}

}  // namespace

std::string RuleTexts::ruleString(const std::string& rules, int32_t gameId) {
    if (rules.empty()) return "";
    const auto codes = codesOf(rules);
    switch (gameId) {
        case GlobalConstants::TienlenMNGameId:
        case GlobalConstants::TienlenMNGame41Id: {
            // These pieces carry their own lead-in, so kWithRules is not put before them. "1,9"
            // gives the "với luật Miền Nam" line and then "- Cược Jackpot " with its final break
            // removed; when no code is known the text is empty, and the length test keeps pop_back
            // off it.
            std::string out = concatNames(codes, {{"1", "với luật Miền Nam\n"},
                                                  {"3", "với luật Miền Bắc\n"},
                                                  {"2", "với luật Đếm lá\n"},
                                                  {"9", "- Cược Jackpot \n"}});
            // Every piece ends with a line break, so the last character is one byte.
            if (runtime::utf16::length(out) > 1) out.pop_back();
            return out;
        }
        case GlobalConstants::U9LaGameId:
            return kWithRules + joinNames(codes, phomNames(), ", ");
        case GlobalConstants::XiToGameId:
            return kWithRules + concatNames(codes, {{"1", "- Tự Động Theo lá Thứ 2 "},
                                                    {"2", "- Tẩy Lá Bài Thứ 5 "},
                                                    {"3", "- Tẩy Max "},
                                                    {"9", "- Cược Jackpot "}});
        case GlobalConstants::PokerGameId:
            return kWithRules + perOne(codes, "- Max Tẩy \n");
        case GlobalConstants::DanhChanGameId:
        case GlobalConstants::DanhChanBetaId:
            return kWithRules + chanBody(codes, gameId);
        case GlobalConstants::SamId:
            return kWithRules + perOne(codes, "- Sâm Giàu - Sâm Nghèo \n");
        case GlobalConstants::CoCaNguaId:
            return kWithRules + caNguaBody(codes);
        default:
            return "";
    }
}

std::string RuleTexts::ruleForNewUser(const std::string& rules, int32_t gameId) {
    if (rules.empty()) return kNoRules;
    const auto codes = codesOf(rules);
    switch (gameId) {
        case GlobalConstants::TienlenMNGameId:
        case GlobalConstants::TienlenMNGame41Id:
            // The first code decides: "1,9" gives just "Miền Nam", while "9" alone reaches the
            // Phỏm names and gives "Cược Jackpot".
            if (codes[0] == GlobalConstants::LUAT_MIEN_NAM) return "Miền Nam";
            if (codes[0] == GlobalConstants::LUAT_MIEN_BAC) return "Miền Bắc";
            if (codes[0] == GlobalConstants::LUAT_DEM_LA) return "Đếm Lá";
            return joinNames(codes, phomNames(), ", ");
        case GlobalConstants::U9LaGameId:
            return joinNames(codes, phomNames(), ", ");
        case GlobalConstants::XiToGameId:
            return joinNames(codes,
                             {{"1", "Tự Động Theo lá Thứ 2"},
                              {"2", "Tẩy Lá Bài Thứ 5"},
                              {"3", "Tẩy Max"},
                              {"9", "Cược Jackpot"}},
                             ", ");
        case GlobalConstants::PokerGameId:
            return perOne(codes, "Max Tẩy", ", ");
        case GlobalConstants::DanhChanGameId:
        case GlobalConstants::DanhChanBetaId:
            return chanBody(codes, gameId);
        case GlobalConstants::SamId:
            return perOne(codes, "Sâm Giàu - Sâm Nghèo", " \n");
        case GlobalConstants::CoCaNguaId:
            return caNguaBody(codes);
        case GlobalConstants::CoUpid: {
            // Tested after the lookup, because a non-empty list such as "0" can still name no rule
            // and must read as none.
            const std::string out = perOne(codes, "Ăn quân");
            return out.empty() ? kNoRules : out;
        }
        default:
            return kNoRules;
    }
}

std::string RuleTexts::ruleForListBoard(const std::string& rules, int32_t gameId) {
    if (rules.empty()) return "";
    const auto codes = codesOf(rules);
    switch (gameId) {
        case GlobalConstants::TienlenMNGameId:
        case GlobalConstants::TienlenMNGame41Id:
            return concatNames(codes, {{"1", "Miền Nam"}, {"3", "Miền Bắc"}, {"2", "Đếm lá"}});
        case GlobalConstants::U9LaGameId: {
            const std::string out = joinNames(codes, phomListNames(), ", ");
            // Measured in UTF-16 units, as accented letters take several bytes each. "1,2,3" gives
            // "Chốt hạ, Cá K, Đồng hoa", 23 units, and stays whole; adding "4" makes 32 and the
            // text is cut.
            return runtime::utf16::length(out) > 24 ? TextCut::cut(out, 21, "...") : out;
        }
        case GlobalConstants::XiToGameId:
            return concatNames(
                codes, {{"1", "Theo 2 Lá"}, {"2", "- Tẩy Lá Bài Thứ 5 "}, {"3", "Tẩy Max"}});
        case GlobalConstants::PokerGameId:
            return perOne(codes, "- Max Tẩy \n");
        case GlobalConstants::SamId:
            return perOne(codes, "Sâm Giàu - Nghèo");
        case GlobalConstants::CoUpid:
            return perOne(codes, "Ăn quân");
        default:
            return "";
    }
}

}  // namespace host
