/*
 * Resets the match model, refills its player slots and decides whether a selection may be played,
 * leaving the combination rules to SamLocRule.
 */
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
    samUserNo = -1;
    samSuccess = false;
    haveDenBao = false;
    userWinNo = -1;
    haveUserAutoWin = false;
    haveUserChanSam = false;
}

void SamLocBoardState::takePlayers(const std::vector<PlayerEntry>& list, int seats) {
    resetState();
    PlayerSlots::takePlayers(list, std::min(seats, MAX_PLAYER));
}

void SamLocBoardState::clearAllUserInBoard() {
    // Each slot gets a new object, so a shared pointer taken earlier keeps pointing at the old
    // user.
    for (int pn = 1; pn <= MAX_PLAYER; ++pn)
        slot(pn) = std::make_shared<SamLocUser>();
}

bool SamLocBoardState::checkCardsToDown(CardList& cards, const SamLocUser* user) const {
    if (!user || cards.empty() || !getUserByPlayerNo(currentPlayer)) return false;
    if (cards.size() > 1) SamLocRule::sortDescending(cards);
    if (SamLocRule::getType(cards) == 0) return false;
    if (currentCards.empty()) return true;
    // The check gets copies, so the board's play stays unchanged and cards keeps the descending
    // order that is later sent.
    CardList table = currentCards, played = cards;
    return SamLocRule::checkToDown(table, played);
}

}  // namespace samloc
