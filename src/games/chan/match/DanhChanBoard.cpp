/*
 * Implements the board's changes of state: storing the next action, and refilling or clearing the
 * shared player records. updatePlayerInfo resets first, then reads the rules, renews the records
 * and lets the seat panels supply nick names.
 */
#include "games/chan/match/DanhChanBoard.h"

#include <string>

#include "games/chan/rules/RuleCodes.h"
#include "runtime/net/WireValue.h"

namespace danhchan {

// The code is stored before the callback runs, so a listener that reads currentAction() sees the
// new one. A repeated code calls it again.
void DanhChanBoard::setCurrentAction(int code) {
    currentAction_ = code;
    if (onCurrentAction) onCurrentAction(code);
}

int DanhChanBoard::getPosByNo(int playerNo) const {
    if (const auto user = getUserByPlayerNo(playerNo)) return user->position;
    if (trace) trace(">>Get Pos Error noPlayer =" + std::to_string(playerNo));
    return 0;
}

void DanhChanBoard::userExit(double userId) {
    if (const auto user = getUserById(userId)) user->reset();
}

void DanhChanBoard::resetBoard() {
    previousCard = kNoCard;
    isApplyBatBao = false;
    isDangXuongCuoc = false;
    for (const UserPtr* user : {&user1, &user2, &user3, &user4})
        if (*user) (*user)->reset();
    mylistCardAn.clear();
    diemCuocXuong = 0;
}

std::optional<int> DanhChanBoard::updatePlayerInfo(
    const std::optional<std::vector<PlayerInfo>>& players, const IJoinedRoom& room,
    ISeatPanels* panels, double localUserId) {
    if (!players) return std::nullopt;
    resetBoard();
    // Has to follow resetBoard(), which sets isApplyBatBao to false.
    isApplyBatBao = RuleCodes::hasRuleBao(room.rules());
    renewPlayers(*players, MAX_PLAYER);
    std::optional<int> local;
    for (const PlayerInfo& p : *players) {
        const auto user = getUserByPlayerNo(p.pn);
        if (!user) continue;
        // Without panels, or when the seat answers nothing, the record keeps its nick name.
        if (panels)
            if (auto nick = panels->seatPlayer(p.pos, p.uid, p.pn)) user->nickName = *nick;
        if (runtime::wire::sameId(p.uid, localUserId)) local = p.pn;
    }
    return local;
}

}  // namespace danhchan
