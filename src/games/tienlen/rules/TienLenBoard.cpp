/*
 * Keeps the board's turn state and judges whether a selection may be played. Updating from a
 * player list clears the turn state, takes in the players, then renumbers the seat panels. The
 * play check tests the user, the turn and the round first, then leaves the rules to TienLenPlays.
 */
#include "games/tienlen/rules/TienLenBoard.h"

#include <algorithm>
#include <functional>

#include "games/tienlen/rules/TienLenPlays.h"

namespace tlmn {

TienLenBoard::TienLenBoard() {
    reset();
}

void TienLenBoard::reset() {
    currentPlayer = 0;
    totalPlayer = 0;
    isAutoWin = false;
    isLayLuot = false;
    currentCards.clear();
}

void TienLenBoard::updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list,
                                    ISeatPanels& seats) {
    if (!list) return;
    reset();
    const int seatCount = seats.maxPlayer();
    takePlayers(*list, seatCount);
    // Zeroes the panels first, so a seat whose user is not in the new list keeps no old number.
    for (int pos = 1; pos <= seatCount; ++pos)
        if (seats.hasPanel(pos)) seats.setNoPlayer(pos, 0);
    for (const PlayerEntry& e : *list) {
        if (!getUserByPlayerNo(e.pn)) continue;
        if (seats.hasPanel(e.pos) && seats.panelUserId(e.pos) == e.uid) {
            seats.setNoPlayer(e.pos, e.pn);
            seats.setPositionSeat(e.pos, e.pos);
        }
    }
}

bool TienLenBoard::checkCardsToDown(Cards& cards, const TienLenUser* user) const {
    if (!user || cards.empty() || !getUserByPlayerNo(currentPlayer)) return false;
    if (!user->isInRound && !TienLenPlays::isOutOfRoundPlay(cards)) return false;
    if (cards.size() > 1) std::sort(cards.begin(), cards.end(), std::greater<int>());
    return TienLenPlays::isLegal(cards, currentCards, user->isInRound,
                                 user->isFirstPlay ? user->cardFirstPlay : -1);
}

}  // namespace tlmn
