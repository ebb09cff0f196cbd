#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/shared/rules/PlayerSlots.h"
#include "games/tienlen/rules/ISeatPanels.h"
#include "games/tienlen/rules/TienLenMNRule.h"
#include "games/tienlen/rules/TienLenUser.h"

namespace tlmn {

// One record of a player list: user id, player number, seat position.
struct PlayerEntry {
    double uid = std::numeric_limits<double>::quiet_NaN();
    int pn = 0;
    int pos = 0;
};

// The client's model of the match on the board and its judge of a play.
class TienLenBoard : public games::PlayerSlots<TienLenUser> {
  public:
    TienLenBoard();

    int currentPlayer = 0;   // the player number on turn; 0 before the first deal
    int previousPlayer = 0;  // the player number that acted last
    Cards currentCards;      // the play on the table; empty when a round starts
    std::string startMatchTime;
    int sttMatch = 0;  // 0 is the board's first match
    bool isAutoWin = false;
    bool isLayLuot = false;  // the turn was taken back and nobody has acted since

    // Rebuilds the players from a player list; a missing list changes nothing.
    void updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list, ISeatPanels& seats);

    // Whether the user may play the selection now. A selection of more than one card that
    // gets past the out-of-round test is left sorted highest first.
    bool checkCardsToDown(Cards& cards, const TienLenUser* user) const;

  private:
    void reset();
};

}  // namespace tlmn
