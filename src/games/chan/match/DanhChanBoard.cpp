#include "games/chan/match/DanhChanBoard.h"

#include <string>

#include "games/chan/rules/RuleCodes.h"
#include "runtime/net/WireValue.h"

namespace danhchan {

void DanhChanBoard::setCurrentAction(int code) {
    currentAction_ = code;
    if (onCurrentAction) onCurrentAction(code);
}

DanhChanUser* DanhChanBoard::getUserByPlayerNo(int playerNo) {
    if (playerNo < 1 || playerNo > MAX_PLAYER) return nullptr;
    auto& user = users_[static_cast<size_t>(playerNo - 1)];
    return user ? &*user : nullptr;
}

DanhChanUser* DanhChanBoard::getUserById(double userId) {
    for (auto& user : users_)
        if (user && runtime::wire::sameId(user->userId, userId)) return &*user;
    return nullptr;
}

int DanhChanBoard::getPositionByPlayerNo(int playerNo) {
    const DanhChanUser* user = getUserByPlayerNo(playerNo);
    return user ? user->position : -1;
}

int DanhChanBoard::getPosByNo(int playerNo) {
    if (const DanhChanUser* user = getUserByPlayerNo(playerNo)) return user->position;
    if (trace) trace(">>Get Pos Error noPlayer =" + std::to_string(playerNo));
    return 0;
}

bool DanhChanBoard::isPlaying(double userId) {
    const DanhChanUser* user = getUserById(userId);
    return user && user->isAvailable;
}

void DanhChanBoard::userExit(double userId) {
    if (DanhChanUser* user = getUserById(userId)) user->reset();
}

void DanhChanBoard::resetBoard() {
    previousCard = kNoCard;
    isApplyBatBao = false;
    isDangXuongCuoc = false;
    for (auto& user : users_)
        if (user) user->reset();
    mylistCardAn.clear();
    diemCuocXuong = 0;
}

std::optional<int> DanhChanBoard::updatePlayerInfo(
    const std::optional<std::vector<PlayerInfo>>& players, const IJoinedRoom& room,
    ISeatPanels* panels, double localUserId) {
    if (!players) return std::nullopt;
    resetBoard();
    isApplyBatBao = RuleCodes::hasRuleBao(room.rules());
    for (auto& user : users_) {
        if (user) {
            user->reset();
        } else {
            user.emplace();
        }
    }
    totalPlayer = static_cast<int>(players->size());
    std::optional<int> local;
    for (const PlayerInfo& p : *players) {
        DanhChanUser* user = getUserByPlayerNo(p.pn);
        if (!user) continue;
        user->userId = p.uid;
        user->playerNo = p.pn;
        user->position = p.pos;
        if (panels)
            if (auto nick = panels->seatPlayer(p.pos, p.uid, p.pn)) user->nickName = *nick;
        if (runtime::wire::sameId(p.uid, localUserId)) local = p.pn;
    }
    return local;
}

}  // namespace danhchan
