#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/lieng/rules/LiengHandUtils.h"
#include "host/api/IBoard.h"

namespace lieng {

// One player's record of the end-of-match text: user id, player number, stack after the match,
// hand type, the cards (passed on as they came) and the points. The hand types are the
// ranking's (LiengHand), and three more outcomes.
struct MoreInfo {
    static constexpr int KO_KET_QUA = 0;
    static constexpr int UP_BAI = 6;
    static constexpr int THOAT = 7;

    int32_t userId = 0;
    int32_t playerNo = 0;
    double coin = 0;
    int32_t typeCard = 0;
    std::string listCard;
    int32_t point = 0;

    // From the six fields in order; missing or non-numeric numbers read as 0.
    static MoreInfo from(const std::vector<std::string>& fields);
    // A hand type the server sent: one of the codes above; anything else is no result.
    static int32_t typeOf(double value);
    // The hand-type text shown in the result row.
    std::string getMyMoreInfo() const;
};

// The pots one player won: pot index from 0 -> the chips won from it.
struct UserWinGroupCoinInfo {
    int32_t playerNo = 0;
    std::map<int32_t, double> listGroupCoinWinWithCoin;
};

// The end-of-match text "rmi" split into its four parts ("#"): the player records, the winners'
// user ids, an integer and the pot bets with the pot-win records ("$"). A missing part reads as
// empty.
struct LiengEndMatch {
    std::string moreInfoUser;                             // part 0, records joined by "|"
    std::vector<std::string> listUserIdWin;               // part 1
    int32_t value = 0;                                    // part 2 (nothing acts on it)
    std::vector<std::string> listGroupCoinNumberUserBet;  // part 3, before "$"
    std::vector<std::string> dataGroupCoinWin;            // part 3, after "$": one JSON text each
    std::vector<int32_t> listUserIdWinGroupCoins;         // the "pn" of each pot-win record

    static LiengEndMatch parse(const std::string& rmi);

    // The first record whose user id, as text, is the given text.
    static std::optional<MoreInfo> getMoreInfoByUserID(const std::string& records,
                                                       const std::string& userId);
    // From the first pot-win record of that player; an empty map when there is none. A record
    // that is not valid JSON counts as empty.
    UserWinGroupCoinInfo getGroupCoinsInfoWinByPlayerNo(int32_t playerNo) const;
    bool isWinner(double userId) const;
};

// The rows of the match result dialog, and the showdown's result records, from "rd" and the
// parsed end-of-match text.
struct LiengResultText {
    struct Row {
        double userId = 0;
        std::string gain;  // field 1 as it came
        std::string nick;
    };
    // A row is a text of fields joined by "," or a list of fields; user id at 0, the gain at 1,
    // the nick at 5.
    static std::vector<Row> rows(const nlohmann::json& rd);

    std::string text;                         // rows joined by ";", largest gain first
    std::vector<std::string> listResultUser;  // "pn,gain,hand type" per "rd" row, in its order

    // Nicks are shown as the board shows them (none: as they came). A row without its record
    // gets an empty hand text and cards. Nicks cannot break the delimiters.
    static LiengResultText build(const nlohmann::json& rd, const LiengEndMatch& end,
                                 const host::IBoard* board, double myUserId);
    // Rows ordered by their keys (as numbers; equal keys keep their order), joined by ";".
    static std::string arrangeReturnStringForMark(const std::vector<std::string>& rows,
                                                  std::vector<double> keys, bool descending);
};

}  // namespace lieng
