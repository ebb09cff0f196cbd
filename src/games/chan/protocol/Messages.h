#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace danhchan {

// The value of one server message of each command. Read once and passed along, so a step that
// runs later (a flight, a delayed confirmation) holds its own message, never a newer one.
// Card keys that are missing or not a card read as -1 (no card); a card list holds only the
// cards of the deck, at most as many as that list can hold (what is past it, and what is no
// card, is dropped); a missing "to" reads as -1 (no clock of its own); a missing id as NaN;
// other ints as 0.

using CardList = std::vector<int>;

// The most cards of each list: a hand (the dealer's twenty), the winner's whole hand (the
// twenty with the card won on, one more for each chíu), a group of the eaten row (a chíu's
// four), the three hand cards of a chíu; a pile or a lane holds at most the deck.
inline constexpr size_t kMaxHand = 20;
inline constexpr size_t kMaxWinningHand = 25;
inline constexpr size_t kMaxGroup = 4;
inline constexpr size_t kChiuCards = 3;
inline constexpr size_t kDeck = 100;
// The players of a match.
inline constexpr size_t kMaxPlayers = 4;

inline constexpr int kNoCard = -1;
inline constexpr double kNoId = std::numeric_limits<double>::quiet_NaN();

// Entry i of a card list, or no card.
inline int cardAt(const CardList& list, size_t i) {
    return i < list.size() ? list[i] : kNoCard;
}

// One player of the match ("upi" of the deal, "mt" of a viewer's snapshot).
struct PlayerInfo {
    double uid = kNoId;
    int pn = 0;
    int pos = 0;
};

// A refused move carries "em" (any value, an empty text too).
using ErrorText = std::optional<std::string>;

struct RandCardMessage {  // 0
    CardList lc;
    std::optional<std::vector<PlayerInfo>> upi;  // absent: no player list
    int dpn = 0;
    int pgf = 0;
    double gc = 0;
    std::string stm, st;
    int dto = 0;
    int cfp = kNoCard;
};

struct DanhBaiMessage {  // 2
    int pn = 0, np = 0, na = 0, c = kNoCard, b = 0, to = -1;
    ErrorText em;
};

struct AnMessage {  // 3; lc: the eater's own card, then the card eaten (-1 where not a card)
    CardList lc;
    int pn = 0, prp = 0, na = 0, b = 0, np = 0;
    bool ic = false;
    ErrorText em;
};

struct BocNocMessage {  // 4
    int c = kNoCard, pn = 0, np = 0, na = 0, rct = 0, to = -1;
    bool end = false, gn = false;
    ErrorText em;
};

struct DuoiMessage {  // 5
    int na = 0, pn = 0, np = 0, c = kNoCard;
    ErrorText em;
};

struct TraCuaMessage {  // 6
    int pn = 0, c = kNoCard, crv = 0, np = 0, na = 0, b = 0, to = -1;
    bool end = false;
    ErrorText em;
};

struct ChiuMessage {  // 8; lc: the three cards of the chíu player's hand
    int c = kNoCard;
    CardList lc;
    int pn = 0, nbc = 0, na = 0, np = 0, ndtc = 0;
    ErrorText em;
};

struct PotUser {
    double uid = kNoId;
    double gc = 0;
};

struct GaNhaiMessage {  // 13
    std::vector<PotUser> luvg;
    std::string msgg;
    double c = 0;  // the pot after the event
    int tvg = 0;
};

struct UserLeaveMessage {  // 50
    int pn = 0, np = 0, na = 0;
    bool end = false;
};

struct UserUMessage {  // 53
    CardList lc;
    int pn = 0;
    std::vector<int> csl;  // server cước codes
    CardList cbu;
    int ty = 0;
};

struct XemNocMessage {  // 55
    CardList lc;
    int pn = 0;
};

struct BoChiuMessage {  // 95
    int np = 0, na = 0, pn = 0;
    bool end = false;
};

struct ChonNocMessage {  // 97
    int chg = 1;         // 1..5; a number outside reads as the nearest
    int cfp = kNoCard, pgf = 0, na = 0;
    std::optional<int> rct;  // the cards left in the pile, when the server tells
};

struct HaveUserUMessage {  // 99
    double uid = kNoId;
    int c = kNoCard;
    bool iuct = false;
    ErrorText em;
    int to = -1;
};

struct TotalCoinChickenMessage {  // 100
    double gc = 0;
};

struct ChuaTronBaiMessage {  // 999
    std::string m;
    double uid = kNoId;
};

// The viewer's snapshot "gd": one record per player.
struct SnapshotPlayer {
    double uid = kNoId;
    int pn = 0, pos = 0, pst = 0, b = 0;
    int sc = 0;                 // the cards in the hand, 0 to kMaxHand
    std::vector<CardList> ccl;  // the eaten groups
    CardList bct;               // the discard lane
};

struct GameDataMessage {
    std::optional<std::vector<SnapshotPlayer>> mt;
    int rct = 0;
    double gc = 0;
    std::string st;
};

// The snapshot of a player coming back ("recodt"): the viewer's keys, the own hand, the card in
// play and the turn.
struct ReconnectMessage {
    GameDataMessage table;
    CardList lc;
    int c = kNoCard;
    int np = 0, na = 0, to = -1;
    ErrorText em;
};

}  // namespace danhchan
