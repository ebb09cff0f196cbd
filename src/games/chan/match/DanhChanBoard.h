#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/chan/match/ISeatPanels.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/protocol/Messages.h"
#include "games/chan/rules/DanhChanUser.h"
#include "games/shared/rules/PlayerSlots.h"

namespace danhchan {

// The match as the table knows it: its players by player number 1..4, whose turn it is, the
// card in play and what the local player may do now. The local player's record holds the
// black lists the rule checks read. The player records are the shared ones, kept from match to
// match: a player list resets them (the nick name stays) and a leaving player's is cleared.
class DanhChanBoard : public games::PlayerSlots<DanhChanUser> {
  public:
    static constexpr int MAX_PLAYER = 4;

    int currentPlayer = 0;
    int previousPlayer = 0;
    int previousCard = kNoCard;
    bool isApplyBatBao = false;
    bool isDangXuongCuoc = false;
    std::vector<int> mylistCardAn;
    int diemCuocXuong = 0;

    // Called with every code stored in currentAction: the action buttons lay themselves out.
    std::function<void(int)> onCurrentAction;
    // Where the board's lines for the debug log go (none: nowhere).
    std::function<void(const std::string&)> trace;
    int currentAction() const { return currentAction_; }
    void setCurrentAction(int code);

    // The same, with a line in the debug log and 0 for a player number without a record.
    int getPosByNo(int playerNo) const;
    // The record of the user, when found, cleared as for a new match (not only marked away).
    void userExit(double userId);

    // Fills the board from a player list; no list changes nothing. Answers the local user's
    // player number when the list holds the local user.
    std::optional<int> updatePlayerInfo(const std::optional<std::vector<PlayerInfo>>& players,
                                        const IJoinedRoom& room, ISeatPanels* panels,
                                        double localUserId);
    void resetBoard();

  private:
    int currentAction_ = 0;
};

}  // namespace danhchan
