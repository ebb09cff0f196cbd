/*
 * Keeps the client's player records in slots indexed by player number and answers questions about
 * seats, turns and who is still playing. A player list rebuilds all the records; a card snapshot
 * then fills in the cards of users already there, so the list has to be applied first. A player
 * who leaves is only marked, and the record stays for the neighbour and result lookups. Lookups
 * return null for an absent player, and the other methods test for that.
 */
#include "games/phom/rules/U9LaBoardModel.h"

#include <algorithm>

#include "games/phom/rules/RuleCodes.h"

namespace u {

U9LaUser* U9LaBoardModel::getUserByPlayerNo(int playerNo) {
    // The range is tested before the array is indexed. Slot 0 exists only so that player numbers
    // can serve as indexes.
    if (playerNo < 1 || playerNo > MAX_PLAYERS || !users_[playerNo]) return nullptr;
    return &*users_[playerNo];
}

const U9LaUser* U9LaBoardModel::getUserByPlayerNo(int playerNo) const {
    // Reuses the lookup above, which changes nothing, so casting const away does no harm.
    return const_cast<U9LaBoardModel*>(this)->getUserByPlayerNo(playerNo);
}

int U9LaBoardModel::getPositionByPlayerNo(int playerNo) const {
    const auto* user = getUserByPlayerNo(playerNo);
    return user ? user->position : -1;
}

U9LaUser* U9LaBoardModel::getUserById(double userId) {
    for (int pn = 1; pn <= MAX_PLAYERS; ++pn)
        if (users_[pn] && users_[pn]->userId == userId) return &*users_[pn];
    return nullptr;
}

const U9LaUser* U9LaBoardModel::getUserById(double userId) const {
    return const_cast<U9LaBoardModel*>(this)->getUserById(userId);
}

bool U9LaBoardModel::isPlaying(double userId) const {
    const auto* user = getUserById(userId);
    return user && user->isAvailable;
}

void U9LaBoardModel::userExit(double userId) {
    if (auto* user = getUserById(userId)) {
        user->isAvailable = false;
        user->JustLeave = true;
    }
}

int U9LaBoardModel::numUserAvailable() const {
    int n = 0;
    // totalPlayer is the number of entries received and isn't limited to the slots, hence the min.
    for (int pn = 1; pn <= std::min(totalPlayer, MAX_PLAYERS); ++pn)
        if (const auto* user = getUserByPlayerNo(pn); user && user->isAvailable) ++n;
    return n;
}

// Walks down and wraps from 1 to totalPlayer. With three players, from 1 it tries 3, then 2, then
// 1 itself, so a player alone gets his own number back. Slots that no entry filled are passed over
// by the playerNo test.
int U9LaBoardModel::GetBeforeUserOfPlayer(int playerNo) const {
    int k = playerNo;
    for (int step = 0; step < totalPlayer; ++step) {
        k = k <= 1 ? totalPlayer : k - 1;
        if (const auto* user = getUserByPlayerNo(k); user && user->playerNo > 0) return k;
    }
    return -1;
}

int U9LaBoardModel::GetAfterUserOfPlayer(int playerNo) const {
    int k = playerNo;
    for (int step = 0; step < totalPlayer; ++step) {
        k = k >= totalPlayer ? 1 : k + 1;
        if (const auto* user = getUserByPlayerNo(k); user && user->playerNo > 0) return k;
    }
    return -1;
}

bool U9LaBoardModel::isTheLastUser() const {
    int four = 0;
    for (int pn = 1; pn <= totalPlayer; ++pn)
        if (const auto* user = getUserByPlayerNo(pn); user && user->listCardsDown.size() == 4)
            ++four;
    // With four players exactly three must hold four discards; with all four holding them the
    // answer is false.
    return totalPlayer > 0 && four == totalPlayer - 1;
}

// Clears what a match wrote to the board, but leaves the user records, currentPlayer,
// previousPlayer, totalPlayer and startMatchTime as they are.
void U9LaBoardModel::resetBoard() {
    previousCard = -1;
    nextAction = 2;
    userCurrentKeepStar = 0;
    userPreviousKeepStar = 0;
    playerIdKeepChot = -1;
    isAlreadyDownCard = false;
    isAutoWin = false;
    isEndGame = false;
    playerU = 0;
    playerDen = 0;
    haveUserDen = false;
    haveUserDenLao = false;
    listCardPhomToDown.clear();
}

bool U9LaBoardModel::hasRuleAnLao(const std::string& rules) {
    return RuleCodes::hasRuleAnLao(rules);
}

void U9LaBoardModel::updateListCardPhomToDown(const std::vector<Cards>& lists) {
    listCardPhomToDown.clear();
    for (const auto& list : lists)
        listCardPhomToDown.insert(listCardPhomToDown.end(), list.begin(), list.end());
}

void U9LaBoardModel::applyPlayerList(const std::vector<PlayerEntry>& entries, int maxPlayer) {
    resetBoard();
    // Every slot is emptied, also those above maxPlayer, so no record of the former table
    // survives.
    for (auto& user : users_) user.reset();
    for (int pn = 1; pn <= std::min(maxPlayer, MAX_PLAYERS); ++pn) users_[pn].emplace();
    totalPlayer = static_cast<int32_t>(entries.size());
    for (const auto& entry : entries) {
        auto* user = getUserByPlayerNo(entry.playerNo);
        // An entry whose number has no slot is dropped, though it is still counted in totalPlayer.
        if (!user) continue;
        user->userId = entry.userId;
        user->playerNo = entry.playerNo;
        user->position = entry.position;
        user->isAvailable = !entry.left;
        user->IsHaPhom = entry.downed;
    }
}

void U9LaBoardModel::applyCardSnapshot(const std::vector<PlayerEntry>& entries) {
    totalPlayer = static_cast<int32_t>(entries.size());
    for (const auto& entry : entries) {
        // Matched by user id, not by player number; an unknown user gets no new record.
        auto* user = getUserById(entry.userId);
        if (!user) continue;
        user->listCardPlay = entry.cardsRemain;
        user->listPhoms.clear();
        // A clone starts without the list of cards sent by others, and later changes to it don't
        // reach the entry.
        for (const auto& p : entry.phoms) user->listPhoms.push_back(p.clone());
        user->listCardsDown = entry.cardsDown;
    }
}

}  // namespace u
