/*
 * Turns end-of-match results into two newest-first lists, the player's own bets and the board's
 * results, and tells the caller what to display. Both lists grow at the front; results are capped
 * and kept unique by match id, while bets have neither limit, so passing the same match twice
 * lists its bets twice.
 */
#include "games/taixiu/rules/MatchHistory.h"

#include <algorithm>

#include "games/taixiu/rules/TaiXiuRules.h"

namespace taixiu {

std::string facesText(const DiceFaces& faces) {
    return std::to_string(faces[0]) + " : " + std::to_string(faces[1]) + " : " +
           std::to_string(faces[2]);
}

OwnOutcome MatchHistory::endOfMatch(const MatchResult& result, int64_t myUserId) {
    OwnOutcome out;
    if (result.status != TextStatus::OK) return out;
    for (const auto& record : result.records) {
        // An id of 0 means unknown, so a player without an id matches nothing.
        if (record.userId == 0 || record.userId != myUserId) continue;
        out.hasRecord = true;
        out.coinWin = record.result;
        // The bonus joins a gain only: 100 with bonus 20 shows 120, a loss of 50 shows -50.
        // coinWin stays without it.
        out.winDisplay = record.result > 0 ? record.result + record.bonus : record.result;
        if (record.isBanker) {
            const char* name = record.result == 0  ? "Cái hòa"
                               : record.result > 0 ? "Cái thắng"
                                                   : "Cái thua";
            bets_.insert(bets_.begin(), {{{name, 0}}, record.result, result.matchId});
            continue;
        }
        // Per record: a second record of the player does not carry the first one's sums.
        std::map<int, double> sums;
        for (const auto& pair : record.bets) {
            // winStakes holds the last stake named for a cell, while sums adds them up for the
            // history.
            if (record.result > 0 && pair.coin > 0) out.winStakes[pair.cuocId] = pair.coin;
            sums[pair.cuocId] += pair.coin;
        }
        if (sums.empty()) continue;
        BetHistoryRecord entry{{}, record.result, result.matchId};
        for (const auto& [id, coin] : sums) entry.listCuoc.push_back({TaiXiuRules::getTenCuocById(id), coin});
        bets_.insert(bets_.begin(), std::move(entry));
    }
    // Runs for onlookers too; without three readable faces the match gets no result entry.
    if (result.faces) addResult(result.cuocIds, *result.faces, result.matchId);
    return out;
}

// Each call goes to the front, so older results must be passed first.
void MatchHistory::addRecent(const RecentResult& recent) {
    addResult(recent.cuocIds, recent.faces, recent.matchId);
}

void MatchHistory::addResult(const std::vector<int>& cuocIds, const DiceFaces& faces,
                             int64_t matchId) {
    auto names = TaiXiuRules::getTenCuocList(cuocIds);
    if (names.empty()) return;
    // An unreadable match id reads 0 and is compared like any other, so only one such result can
    // be listed at a time.
    const bool listed = std::any_of(results_.begin(), results_.end(),
                                    [&](const auto& r) { return r.matchId == matchId; });
    if (listed) return;
    results_.insert(results_.begin(), {std::move(names), facesText(faces), matchId});
    if (results_.size() > MAX_RESULTS) results_.resize(MAX_RESULTS);
}

void MatchHistory::clear() {
    bets_.clear();
    results_.clear();
}

}  // namespace taixiu
