#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/taixiu/rules/TaiXiuMessages.h"

namespace taixiu {

// A stake of the player's on one cell, as the bet history lists it.
struct BetHistoryItem {
    std::string cuocName;
    double coin = 0;
};

// One match the player bet in (or banked): his stakes per cell and what the match paid him.
struct BetHistoryRecord {
    std::vector<BetHistoryItem> listCuoc;
    double coinWin = 0;
    int64_t matchId = 0;
};

// One match's result: the winning cells' names (each once) and the dice as "2 : 4 : 4".
struct ResultHistoryRecord {
    std::vector<std::string> listCuoc;
    std::string result;
    int64_t matchId = 0;
};

// What an end-of-match text means for the local player: the amount the win or loss effect
// shows, the result that picks the win or lose sound, and the cells his winning chips fly from.
struct OwnOutcome {
    bool hasRecord = false;
    double winDisplay = 0;
    double coinWin = 0;
    std::map<int, double> winStakes;
};

// The two histories of the board the player is on, newest first.
class MatchHistory {
  public:
    static constexpr size_t MAX_RESULTS = 20;

    const std::vector<BetHistoryRecord>& listHistoryBet() const { return bets_; }
    const std::vector<ResultHistoryRecord>& listHistoryResult() const { return results_; }

    // The end of a match: the player's records become bet-history records (each summing only
    // its own stakes) and the match a result record. Gives what the result display shows.
    OwnOutcome endOfMatch(const MatchResult& result, int64_t myUserId);
    // One recent result sent on entry; added at the front like an ended match.
    void addRecent(const RecentResult& recent);

    void clear();

  private:
    // At most MAX_RESULTS after each addition; a match id already listed is not added again.
    void addResult(const std::vector<int>& cuocIds, const DiceFaces& faces, int64_t matchId);

    std::vector<BetHistoryRecord> bets_;
    std::vector<ResultHistoryRecord> results_;
};

// The faces as the history shows them: "2 : 4 : 4".
std::string facesText(const DiceFaces& faces);

}  // namespace taixiu
