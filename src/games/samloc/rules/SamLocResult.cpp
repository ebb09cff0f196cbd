/*
 * Reads and writes the end-of-match records, words each player's note, marks the cards to raise
 * and finds the instant win of a dealt hand. An extra text is cut at "@@@" into records and đền
 * cards; a record is then looked up by user id or player number and parsed into a MoreInfo. The
 * note is built from that record and the outcome common to all players. Parsing refuses no record:
 * missing or malformed numbers become 0, so a caller gets a filled MoreInfo whatever the text.
 */
#include "games/samloc/rules/SamLocResult.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "games/samloc/rules/SamLocCombinationUtils.h"

namespace samloc {

namespace {

using U = SamLocCombinationUtils;

// Instant-win kinds and đền kinds of the records.
constexpr int SAM_NGHEO_SAM_GIAU = 1, NAM_DOI = 2, BA_XAM_CO = 3, ALL_CARD_SAME_COLOR = 4,
              TU_QUY_2 = 5, SANH_RONG = 6, AN_TRANG = 7;
constexpr int DEN_SAM = -2, DEN_TRANG = -3;

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, sep))
        out.push_back(piece);
    // getline gives no last empty piece, so it is added here: "a," yields "a" and "". An empty
    // text still yields no pieces.
    if (!text.empty() && text.back() == sep) out.push_back("");
    return out;
}

// A number of the whole text; else none.
std::optional<double> numberOf(const std::string& text) {
    // stod throws on text that starts with no number and on values out of range, and both end as
    // none. It also stops at the first character it can't use, so comparing used with the length
    // refuses "12x"; infinities and NaN are refused too.
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

int whole(const std::string& text) {
    const auto v = numberOf(text);
    // The range is tested before the cast, since casting a double that int can't hold is
    // undefined. Fractions are cut toward zero: "-2.7" gives -2.
    if (!v || *v > 2147483647.0 || *v < -2147483648.0) return 0;
    return static_cast<int>(std::trunc(*v));
}

// The card ids of a list, past the ten a hand holds dropped: the records are outside text.
CardList cardsOf(const std::string& text) {
    CardList out;
    for (const auto& piece : split(text, ':')) {
        // The limit counts the ids kept, not the pieces read: "12:x:7" gives 12 and 7, and the
        // dropped x uses up no place.
        if (out.size() == SamLocCards::HAND_SIZE) break;
        const auto v = numberOf(piece);
        if (v && *v >= 0 && *v <= SamLocCards::FACE_DOWN && *v == std::trunc(*v))
            out.push_back(static_cast<int>(*v));
    }
    return out;
}

}  // namespace

MoreInfo MoreInfo::read(const std::string& record) {
    std::vector<std::string> f = split(record, ',');
    // A nick holding "," spreads over several fields: the fields after it are the last 13.
    if (f.size() > FIELDS) {
        // A nick "a,b" makes 16 fields, so extra is 1: fields 1 and 2 are joined again and fields
        // 3 to 15 follow as the last 13.
        const size_t extra = f.size() - FIELDS;
        std::string nick = f[1];
        for (size_t i = 2; i <= 1 + extra; ++i)
            nick += "," + f[i];
        std::vector<std::string> joined = {f[0], nick};
        joined.insert(joined.end(), f.end() - 13, f.end());
        f = std::move(joined);
    }
    // A short record is padded with empty fields, so the indexes below exist and the missing
    // numbers read as 0.
    f.resize(FIELDS);
    MoreInfo m;
    m.userIdText = f[0];
    m.userId = numberOf(f[0]).value_or(0);
    m.nickName = f[1];
    m.listCard = cardsOf(f[2]);
    m.autoWin = whole(f[3]);
    m.heo = whole(f[4]);
    m.tuQuy = whole(f[5]);
    m.playerNo = whole(f[6]);
    m.winRank = whole(f[7]);
    m.cardLength = whole(f[8]);
    m.biDen = whole(f[9]);
    m.chatHeo = whole(f[10]);
    m.chatTuQuy = whole(f[11]);
    m.coin = numberOf(f[12]).value_or(0);
    m.positon = whole(f[13]);
    m.isLeave = f[14] == "true";
    return m;
}

std::string MoreInfo::text() const {
    auto number = [](double v) {
        std::ostringstream out;
        // 17 significant digits are enough for a double to read back as the same value.
        out.precision(17);
        out << v;
        return out.str();
    };
    std::string nick = nickName;
    for (char& c : nick)
        if (c == ',' || c == '|' || c == ';') c = ' ';
    std::string list;
    for (size_t i = 0; i < listCard.size(); ++i)
        list += (i ? ":" : "") + std::to_string(listCard[i]);
    std::ostringstream r;
    // The id goes out as it came when there is such a text, because getMoreInfoByUserID compares
    // text, not numbers.
    r << (userIdText.empty() ? number(userId) : userIdText) << "," << nick << "," << list << ","
      << autoWin << "," << heo << "," << tuQuy << "," << playerNo << "," << winRank << ","
      << cardLength << "," << biDen << "," << chatHeo << "," << chatTuQuy << "," << number(coin)
      << "," << positon << "," << (isLeave ? "true" : "false");
    return r.str();
}

std::string MoreInfo::getMyMoreInfo(const SamLocOutcome& o, const SamLocTexts& t) const {
    std::vector<std::string> pieces;
    auto counts = [&] {
        const std::pair<const std::string*, int> each[] = {{&t.resultTHOIHAI, heo},
                                                           {&t.resultTHOITUQUI, tuQuy},
                                                           {&t.resultCHATHAI, chatHeo},
                                                           {&t.resultCHATTUQUI, chatTuQuy}};
        for (const auto& [text, n] : each)
            if (n != 0) pieces.push_back(*text + std::to_string(n));
    };
    // Called only when biDen is below 0; a negative kind other than the two named gets the
    // resultDENBAO text.
    auto den = [&] {
        pieces.push_back(biDen == DEN_SAM     ? t.resultDENSAM
                         : biDen == DEN_TRANG ? t.resultDENTRANG
                                              : t.resultDENBAO);
    };
    const bool sam = o.samDeclared();
    if (isLeave) pieces.push_back(t.Thoat);
    // A declared sâm takes precedence over an instant win. Without one, an instant winner gets no
    // rank or card count, and the counts of 2s and fours only for AN_TRANG.
    if (autoWin > 0 && !sam) {
        pieces.push_back(t.resultANTRANG);
        if (autoWin == AN_TRANG) counts();
    } else {
        if (sam && playerNo == o.samUserNo) {
            pieces.push_back(o.samSuccess ? t.SamThanhCong : t.SamThatBai);
        } else if (sam) {
            // In a sâm match the players other than the declarer get no card count, only the block
            // and đền notes that apply.
            if (playerNo == o.userWinNo && o.haveUserChanSam) pieces.push_back(t.ChanSam);
            if (biDen < 0) den();
        } else if (winRank == 1) {
            pieces.push_back(t.Thang);
        } else {
            if (biDen < 0) den();
            // A loser with ten or more cards left gets Cong, unless somebody won instantly; then
            // the number of cards is written instead.
            if (!o.haveUserAutoWin && cardLength >= 10)
                pieces.push_back(t.Cong);
            else
                pieces.push_back(std::to_string(cardLength) + " " + t.La);
        }
        counts();
    }
    std::string note;
    for (const auto& p : pieces)
        note += p + " - ";
    // Each piece added " - ", so taking off two characters leaves one blank: "A - B - " becomes "A
    // - B ". The size test keeps an empty note from underflowing.
    if (note.size() >= 2) note.erase(note.size() - 2);
    return note;
}

SamLocExtraText SamLocExtraText::split(const std::string& moreInfo) {
    SamLocExtraText e;
    const auto at = moreInfo.find("@@@");
    // Without the marker at is npos, so substr takes the whole text as records and denCards stays
    // empty.
    e.records = moreInfo.substr(0, at);
    if (at != std::string::npos) e.denCards = cardsOf(moreInfo.substr(at + 3));
    return e;
}

std::optional<MoreInfo> getMoreInfoByUserID(const std::string& records, const std::string& userId) {
    for (const auto& r : split(records, '|')) {
        const auto comma = r.find(',');
        // Only the matching record is parsed in full. Ids are compared as text, so "07" does not
        // match "7".
        if (r.substr(0, comma) == userId) return MoreInfo::read(r);
    }
    return std::nullopt;
}

std::optional<MoreInfo> getMoreInfoByPlayerNo(const std::string& records, int playerNo) {
    for (const auto& r : split(records, '|')) {
        // An empty piece would parse to player number 0 and answer a search for 0.
        if (r.empty()) continue;
        MoreInfo m = MoreInfo::read(r);
        if (m.playerNo == playerNo) return m;
    }
    return std::nullopt;
}

std::vector<int> GetCardAutoWin(const CardList& cards, int kind, const CardList& denCards) {
    CardList chosen;
    if (kind == BA_XAM_CO) {
        // getXamCo sorts the list it is given, so it works on a copy and the marks below can
        // follow the order of cards.
        CardList copy = cards;
        chosen = U::getXamCo(copy);
    } else if (kind == TU_QUY_2) {
        chosen = U::getTuQuy(cards, 2);
    } else if (kind == NAM_DOI || kind == ALL_CARD_SAME_COLOR || kind == SANH_RONG) {
        chosen = cards;
    } else if (kind < 0) {
        chosen = denCards;
    }
    std::vector<int> marks;
    for (int id : cards) {
        auto it = std::find(chosen.begin(), chosen.end(), id);
        if (it != chosen.end()) {
            marks.push_back(1);
            // Each chosen card is used up by its mark: if an id stands twice in cards but once in
            // chosen, only the first is raised.
            chosen.erase(it);
        } else {
            marks.push_back(0);
        }
    }
    return marks;
}

int instantWinOf(const CardList& hand) {
    if (hand.size() != 10) return 0;
    int byValue[14] = {};
    for (int id : hand)
        ++byValue[SamLocCards::getCardValue(id)];
    // The checks run from strongest to weakest and the first hit wins, so a ten-card straight of
    // one colour counts as the straight. Keep this order in step with instantWinStrength.
    if (byValue[2] == 4) return TU_QUY_2;
    if (U::isSanh(hand)) return SAM_NGHEO_SAM_GIAU;
    int triples = 0, pairs = 0;
    for (int v = 1; v <= 13; ++v) {
        // A four counts as one triple but as two pairs: 4+3+3 makes three triples, and 4+2+2+2
        // makes five pairs.
        triples += byValue[v] >= 3;
        pairs += byValue[v] / 2;
    }
    if (triples >= 3) return BA_XAM_CO;
    if (pairs >= 5) return NAM_DOI;
    const int colour = SamLocCards::getColor(hand[0]);
    if (std::all_of(hand.begin(), hand.end(),
                    [&](int id) { return SamLocCards::getColor(id) == colour; }))
        return ALL_CARD_SAME_COLOR;
    return 0;
}

int instantWinStrength(int kind) {
    const int order[] = {TU_QUY_2, SAM_NGHEO_SAM_GIAU, BA_XAM_CO, NAM_DOI, ALL_CARD_SAME_COLOR};
    for (int i = 0; i < 5; ++i)
        if (order[i] == kind) return i;
    return 99;
}

}  // namespace samloc
