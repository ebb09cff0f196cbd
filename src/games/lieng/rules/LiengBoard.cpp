#include "games/lieng/rules/LiengBoard.h"

#include <algorithm>
#include <limits>

namespace lieng {

LiengBoard::LiengBoard() = default;

LiengUser* LiengBoard::getUserByPlayerNo(int playerNo) {
    if (playerNo < 1 || playerNo > PLAYERS || !set_[playerNo - 1]) return nullptr;
    return &users_[playerNo - 1];
}

const LiengUser* LiengBoard::getUserByPlayerNo(int playerNo) const {
    return const_cast<LiengBoard*>(this)->getUserByPlayerNo(playerNo);
}

LiengUser* LiengBoard::getUserById(double userId, int maxPlayerNo) {
    for (int pn = 1; pn <= std::min(maxPlayerNo, PLAYERS); ++pn)
        if (auto* u = getUserByPlayerNo(pn); u && u->userId == userId) return u;
    return nullptr;
}

const LiengUser* LiengBoard::getUserById(double userId, int maxPlayerNo) const {
    return const_cast<LiengBoard*>(this)->getUserById(userId, maxPlayerNo);
}

bool LiengBoard::isPlaying(double userId) const {
    const auto* u = getUserById(userId);
    return u && u->isAvailable;
}

void LiengBoard::userExit(double userId) {
    if (auto* u = getUserById(userId)) u->isAvailable = false;
}

int LiengBoard::getPlayerNoByID(double userId) const {
    const auto* u = getUserById(userId);
    return u ? u->playerNo : 0;
}

void LiengBoard::updateInfoAllUser(const std::vector<Entry>& list) {
    totalPlayer_ = static_cast<int>(list.size());
    clearAllUserInBoard();
    for (size_t i = 0; i < list.size() && i < PLAYERS; ++i) {
        const Entry& e = list[i];
        LiengUser& u = users_[i];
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
    users_.fill(LiengUser{});
    for (auto& u : users_)
        u.userId = std::numeric_limits<double>::quiet_NaN();
    set_.fill(true);
}

}  // namespace lieng
