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

TienLenBoard::UserPtr& TienLenBoard::slot(int playerNo) {
    return playerNo == 1 ? user1 : playerNo == 2 ? user2 : playerNo == 3 ? user3 : user4;
}

TienLenBoard::UserPtr TienLenBoard::getUserByPlayerNo(int playerNo) const {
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

int TienLenBoard::getPositionByPlayerNo(int playerNo) const {
    const auto user = getUserByPlayerNo(playerNo);
    return user ? user->position : -1;
}

TienLenBoard::UserPtr TienLenBoard::getUserById(double userId) const {
    for (const UserPtr* u : {&user1, &user2, &user3, &user4})
        if (*u && (*u)->userId == userId) return *u;
    return nullptr;
}

bool TienLenBoard::isPlaying(double userId) const {
    const auto user = getUserById(userId);
    return user && user->isAvailable;
}

void TienLenBoard::userExit(double userId) {
    if (auto user = getUserById(userId)) user->isAvailable = false;
}

void TienLenBoard::updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list,
                                    ISeatPanels& seats) {
    if (!list) return;
    reset();
    const int seatCount = seats.maxPlayer();
    for (int pn = 1; pn <= std::min(seatCount, 4); ++pn)
        slot(pn) = std::make_shared<TienLenUser>();
    for (int pos = 1; pos <= seatCount; ++pos)
        if (seats.hasPanel(pos)) seats.setNoPlayer(pos, 0);
    totalPlayer = static_cast<int>(list->size());
    for (const PlayerEntry& e : *list) {
        const auto user = getUserByPlayerNo(e.pn);
        if (!user) continue;
        user->userId = e.uid;
        user->playerNo = e.pn;
        user->position = e.pos;
        if (seats.hasPanel(e.pos) && seats.panelUserId(e.pos) == e.uid) {
            seats.setNoPlayer(e.pos, e.pn);
            seats.setPositionSeat(e.pos, e.pos);
        }
    }
}

int TienLenBoard::getNextUser(int playerNo) const {
    bool anyAvailable = false;
    for (int pn = 1; pn <= totalPlayer; ++pn) {
        const auto user = getUserByPlayerNo(pn);
        if (user && user->isAvailable) anyAvailable = true;
    }
    if (!anyAvailable) return playerNo;
    return playerNo + 1 > totalPlayer ? 1 : playerNo + 1;
}

bool TienLenBoard::checkCardsToDown(Cards& cards, const TienLenUser* user) const {
    if (!user || cards.empty() || !getUserByPlayerNo(currentPlayer)) return false;
    if (!user->isInRound && !TienLenPlays::isOutOfRoundPlay(cards)) return false;
    if (cards.size() > 1) std::sort(cards.begin(), cards.end(), std::greater<int>());
    return TienLenPlays::isLegal(cards, currentCards, user->isInRound,
                                 user->isFirstPlay ? user->cardFirstPlay : -1);
}

}  // namespace tlmn
