#include "games/samloc/rules/SamLocBoardState.h"

#include <algorithm>

#include "games/samloc/rules/SamLocRule.h"

namespace samloc {

void SamLocBoardState::resetState() {
    currentPlayer = 0;
    totalPlayer = 0;
    isAutoWin = false;
    currentCards.clear();
    previousCardsDown.clear();
    listCardsThrew.clear();
    samUserNo = -1;
    samSuccess = false;
    haveDenBao = false;
    userWinNo = -1;
    haveUserAutoWin = false;
    haveUserChanSam = false;
}

SamLocBoardState::UserPtr& SamLocBoardState::slot(int playerNo) {
    return playerNo == 1 ? user1 : playerNo == 2 ? user2 : playerNo == 3 ? user3 : user4;
}

SamLocBoardState::UserPtr SamLocBoardState::getUserByPlayerNo(int playerNo) const {
    switch (playerNo) {
        case 1:
            return user1;
        case 2:
            return user2;
        case 3:
            return user3;
        case 4:
            return user4;
        default:
            return nullptr;
    }
}

SamLocBoardState::UserPtr SamLocBoardState::getUserById(double userId) const {
    for (const UserPtr* u : {&user1, &user2, &user3, &user4})
        if (*u && (*u)->userId == userId) return *u;
    return nullptr;
}

bool SamLocBoardState::isPlaying(double userId) const {
    const auto user = getUserById(userId);
    return user && user->isAvailable;
}

void SamLocBoardState::userExit(double userId) {
    if (auto user = getUserById(userId)) user->isAvailable = false;
}

int SamLocBoardState::getNextUser(int playerNo) const {
    for (int pn = 1; pn <= totalPlayer; ++pn)
        if (auto user = getUserByPlayerNo(pn); user && user->isAvailable)
            return playerNo + 1 > totalPlayer ? 1 : playerNo + 1;
    return playerNo;
}

void SamLocBoardState::takePlayers(const std::vector<PlayerEntry>& list, int seats) {
    resetState();
    for (int pn = 1; pn <= std::min(seats, MAX_PLAYER); ++pn)
        slot(pn) = std::make_shared<SamLocUser>();
    totalPlayer = static_cast<int>(list.size());
    for (const PlayerEntry& e : list) {
        const auto user = getUserByPlayerNo(e.pn);
        if (!user) continue;
        user->userId = e.uid;
        user->playerNo = e.pn;
        user->position = e.pos;
    }
}

void SamLocBoardState::clearAllUserInBoard() {
    for (int pn = 1; pn <= MAX_PLAYER; ++pn)
        slot(pn) = std::make_shared<SamLocUser>();
}

bool SamLocBoardState::checkCardsToDown(CardList& cards, const SamLocUser* user) const {
    if (!user || cards.empty() || !getUserByPlayerNo(currentPlayer)) return false;
    if (cards.size() > 1) SamLocRule::sortDescending(cards);
    if (SamLocRule::getType(cards) == 0) return false;
    if (currentCards.empty()) return true;
    CardList table = currentCards, played = cards;
    return SamLocRule::checkToDown(table, played);
}

}  // namespace samloc
