#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// The texts of the end-of-match notes, each the configured text of its key ("{Thang}" ...).
struct SamLocTexts {
    std::string Thang;
    std::string La;
    std::string Cong;
    std::string Thoat;
    std::string resultANTRANG;
    std::string resultTHOIHAI;
    std::string resultTHOITUQUI;
    std::string resultCHATHAI;
    std::string resultCHATTUQUI;
    std::string resultDENBAO;
    std::string resultDENSAM;
    std::string resultDENTRANG;
    std::string SamThanhCong;
    std::string SamThatBai;
    std::string ChanSam;
    std::string NoSelected;
    std::string InvalidSelected;
    std::string cancel;
    std::string tuQuy;
};

// What the end of a match decided, from every player's record: who ranked first, whether a sâm
// was declared and by whom, and how it went.
struct SamLocOutcome {
    int samUserNo = -1;  // the declarer; -1 when nobody declared
    bool samSuccess = false;
    int userWinNo = -1;  // the player number ranked first
    bool haveUserChanSam = false;
    bool haveUserAutoWin = false;
    bool haveDenBao = false;
    bool samDeclared() const { return samUserNo > 0; }
};

// One player's record of the end-of-match extra text: 15 fields joined by ",".
struct MoreInfo {
    static constexpr size_t FIELDS = 15;

    std::string userIdText;  // as it came: records are matched by this text
    double userId = 0;
    std::string nickName;
    CardList listCard;
    int autoWin = 0;  // instant-win kind, 0 none
    int heo = 0;      // 2s left in hand
    int tuQuy = 0;    // fours left in hand
    int playerNo = 0;
    int winRank = 0;
    int cardLength = 0;  // cards left
    int biDen = 0;       // pays for the others: 0 none, below 0 the kind
    int chatHeo = 0;     // 2s chopped
    int chatTuQuy = 0;   // fours chopped
    double coin = 0;
    int positon = 0;
    bool isLeave = false;

    // A record from its text. A nick holding "," makes more fields: the first is read from the
    // front, the thirteen after the nick from the back. Fields that are no number read as 0; ids
    // outside 0-53 in the card list are dropped.
    static MoreInfo read(const std::string& record);
    // The record as the server writes it (read gives it back, the nick's "," and "|" and ";"
    // aside: they become blanks here, so that the record stays one record of 15 fields).
    std::string text() const;
    // The pieces of the player's note joined by " - ", ending in a blank; empty for none.
    std::string getMyMoreInfo(const SamLocOutcome& outcome, const SamLocTexts& texts) const;
};

// The records part of an extra text (before "@@@") and the đền cards (after it, split at ":").
struct SamLocExtraText {
    std::string records;
    CardList denCards;
    static SamLocExtraText split(const std::string& moreInfo);
};

// The first record of the records text whose user id (as text) or player number matches.
std::optional<MoreInfo> getMoreInfoByUserID(const std::string& records, const std::string& userId);
std::optional<MoreInfo> getMoreInfoByPlayerNo(const std::string& records, int playerNo);

// The cards of a player's hand that a special hand or a đền raises when the hands are opened:
// the triples (three triples), the four 2s, every card (five pairs, one colour, a dragon), the
// match's đền cards (any đền kind), none otherwise. Marks follow the list's order, 1 for a
// raised card, by membership: the order the server lists a hand in changes nothing.
std::vector<int> GetCardAutoWin(const CardList& cards, int kind, const CardList& denCards);

// The instant win a dealt hand of ten holds, 0 for none, the strongest first: four 2s
// (TU_QUY_2 5), a ten-card straight (SAM_NGHEO_SAM_GIAU 1, poor without a J, Q or K), three
// triples (BA_XAM_CO 3), five pairs (NAM_DOI 2), ten cards of one colour (ALL_CARD_SAME_COLOR 4).
int instantWinOf(const CardList& hand);
// Stronger instant wins rank lower; 99 for none.
int instantWinStrength(int kind);

}  // namespace samloc
