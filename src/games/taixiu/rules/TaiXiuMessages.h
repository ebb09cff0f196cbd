#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The game's messages as values, for both ends: the client reads the server's messages into
// them and the stand-in writes its messages from them. A number the message did not carry
// reads as the wire's default: NaN for an amount, 0 for a count, an id or a cell id.
namespace taixiu {

inline constexpr double kNoAmount = std::numeric_limits<double>::quiet_NaN();

// Three dice faces, each 1 to 6.
using DiceFaces = std::array<int, 3>;

// {"cid", "bco"}: a stake on a cell.
struct BetEntry {
    int cuocId = 0;
    double betCoin = kNoAmount;
};

// One user's bets: named by "uid" in the snapshot "gd" and by "nn" in the list reply.
struct UserBets {
    int64_t userId = 0;
    std::string nickName;
    std::vector<BetEntry> bets;
};

// START_GAME. "md5r" is sent by the server and dropped by the client: the reader leaves it
// empty.
struct StartGame {
    int32_t waitingBetTime = 0;
    std::string md5Result;
    int64_t ownerId = 0;
};

// WAITING_BET_TIME_OUT: betting is closed; the dice.
struct WaitingBetTimeOut {
    std::optional<DiceFaces> faces;  // none: "or" held no three faces from 1 to 6
    std::string encryptKey;
    std::vector<std::string> listNickNameRulan;
    bool displayRulan = false;
};

// GET_LIST_CUOC: every bet of the running match, by user nick.
struct ListCuoc {
    std::vector<UserBets> users;
};

// DAT_CUOC: a bet placed by anyone in the room.
struct DatCuoc {
    int cuocId = 0;
    int64_t userId = 0;
    double betCoin = kNoAmount;
};

// A row of LIST_USER_IN_ROOM.
struct UserInRoom {
    std::string nickName;
    double coin = kNoAmount;
};

struct ListUserInRoom {
    std::vector<UserInRoom> users;
};

// One match of LIST_5_RECENT_RESULT, from its text "cells|faces|match id".
struct RecentResult {
    std::vector<int> cuocIds;  // the winning cells as received
    DiceFaces faces{};
    int64_t matchId = 0;
};

// LIST_5_RECENT_RESULT: one entry per element of "l5rr"; none for an element that is no
// recent-result text.
struct ListRecentResult {
    std::vector<std::optional<RecentResult>> results;
};

// The snapshot "gd" of a running match, for a user who is not playing.
struct GameData {
    int32_t waitingBetTime = 0;
    int64_t ownerId = 0;
    bool isNhaCaiLeave = false;
    int64_t userId = 0;  // whom the snapshot is addressed to
    double alreadyBet = kNoAmount;
    std::vector<UserBets> users;
};

// A record of the end-of-match text: "uid,nick,result,bonus[,bets]".
struct UserRecord {
    int64_t userId = 0;
    std::string nickName;   // written by the server's side; the client never reads it
    double result = 0;      // gold won (above 0), lost (below 0) or even
    double bonus = 0;       // added to a gain for the win display
    bool isBanker = false;  // the banker's record has no bets field
    struct BetPair {
        int cuocId = 0;
        double coin = 0;
    };
    std::vector<BetPair> bets;
};

// What a reader made of a text the server sends.
enum class TextStatus { OK, EMPTY, MALFORMED };

// The end-of-match text "rmi": "records#cells#faces#match id". Nothing of it is to be used
// unless its status is OK.
struct MatchResult {
    TextStatus status = TextStatus::EMPTY;
    std::vector<UserRecord> records;  // empty and unreadable records left out
    std::vector<int> cuocIds;         // the winning cells as received; one may be named twice
    std::optional<DiceFaces> faces;   // none: no three faces from 1 to 6
    int64_t matchId = 0;
};

}  // namespace taixiu
