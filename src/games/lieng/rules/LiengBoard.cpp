/*
 * Rebuilds the board's player records from a server list and looks up player numbers by user id.
 */
#include "games/lieng/rules/LiengBoard.h"

#include <limits>

namespace lieng {

int LiengBoard::getPlayerNoByID(double userId) const {
    // An unknown user gives 0, a number that LiengRequests refuses to send for.
    const auto* u = getUserById(userId);
    return u ? u->playerNo : 0;
}

void LiengBoard::updateInfoAllUser(const std::vector<Entry>& list) {
    // Counts the whole list, even entries past the board's size that the loop leaves out.
    totalPlayer_ = static_cast<int>(list.size());
    clearAllUserInBoard();
    for (size_t i = 0; i < list.size() && i < PLAYERS; ++i) {
        const Entry& e = list[i];
        LiengUser& u = *users_[i];
        u.isAvailable = !e.folded;
        u.playerNo = e.pn;
        u.userId = e.uid;
        u.position = e.pos;
        u.coinFollow = e.cfl;
        u.isLeave = e.left;
    }
}

void LiengBoard::clearAllUserInBoard() {
    // An empty record is player 0 of nobody: no user id matches it.
    LiengUser empty;
    // NaN equals no number, itself included, whereas the default 0 would match a user id of 0.
    empty.userId = std::numeric_limits<double>::quiet_NaN();
    users_.fill(empty);
}

}  // namespace lieng
