/*
 * Holds the player slots and the turn arithmetic of one match. Loading a list first wipes the
 * state, then files each valid entry under its player number, and the lookups and coin changes
 * afterwards go through that number. totalPlayer, rebuilt by the same load, bounds the turn order.
 */
#include "games/xito/rules/XiToBoard.h"

#include <algorithm>

namespace xito {

int XiToBoard::getPositionByPlayerNo(int pn) const {
    const XiToUser* u = getUserByPlayerNo(pn);
    return u ? u->position : -1;
}

void XiToBoard::userExit(double userId) {
    if (XiToUser* u = BettingBoard::userExit(userId)) u->isExit = true;
}

void XiToBoard::updatePlayerInfo(const std::optional<std::vector<Entry>>& list,
                                 XiToSeatPanels* panels) {
    if (!list) return;
    // Wiping first leaves unlisted slots without a record and lets totalPlayer grow from 0.
    resetBoard();
    for (const Entry& e : *list) {
        if (e.pn >= 1 && e.pn <= MAX_PLAYERS) {
            XiToUser u;
            u.userId = e.uid;
            u.playerNo = e.pn;
            u.position = e.pos;
            u.coin = e.c;
            users_[e.pn - 1] = u;
            totalPlayer = std::max(totalPlayer, e.pn);
        }
        // Runs for entries with an out-of-range player number too, since a panel is matched by
        // seat and user id.
        if (panels) {
            const auto onPanel = panels->panelUserId(e.pos);
            if (onPanel && *onPanel == e.uid) panels->fillPanel(e.pos, e.uid, e.pn, e.c);
        }
    }
}

void XiToBoard::plusCoinForUser(int pn, double amount) {
    if (XiToUser* u = getUserByPlayerNo(pn)) u->coin += amount;
}

int XiToBoard::getNextUser(int p) const {
    bool anyone = false;
    for (int pn = 1; pn <= totalPlayer; ++pn) {
        const XiToUser* u = getUserByPlayerNo(pn);
        if (u && u->isAvailable) anyone = true;
    }
    // Availability only decides whether the turn moves at all. The step is plain arithmetic: with
    // totalPlayer 3, p = 2 gives 3 and p = 3 gives 1.
    if (!anyone) return p;
    return p + 1 > totalPlayer ? 1 : p + 1;
}

void XiToBoard::resetBoard() {
    isDealingCard = false;
    autoSendFollow = false;
    playerRaiseFirst = 0;
    currentPlayer = 0;
    currentRound = 0;
    totalPlayer = 0;
    pots().reset();
    for (auto& u : users_)
        u.reset();
}

}  // namespace xito
