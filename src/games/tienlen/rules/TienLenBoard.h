#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class TienLenBoard {
  public:
    using UserPtr = std::shared_ptr<TienLenUser>;

    TienLenBoard();

    int currentPlayer = 0;   // the player number on turn; 0 before the first deal
    int previousPlayer = 0;  // the player number that acted last
    int totalPlayer = 0;     // entries of the last player list
    // The players by player number; a player list renews those up to the seat count only.
    UserPtr user1, user2, user3, user4;
    Cards currentCards;  // the play on the table; empty when a round starts
    std::string startMatchTime;
    int sttMatch = 0;  // 0 is the board's first match
    bool isAutoWin = false;
    bool isLayLuot = false;  // the turn was taken back and nobody has acted since

    // user1..user4 for 1..4, null otherwise (and before a player list).
    UserPtr getUserByPlayerNo(int playerNo) const;
    // −1 when there is no such user.
    int getPositionByPlayerNo(int playerNo) const;
    UserPtr getUserById(double userId) const;
    bool isPlaying(double userId) const;
    void userExit(double userId);

    // Rebuilds the players from a player list; a missing list changes nothing.
    void updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list, ISeatPanels& seats);
    // The next player number, wrapping after totalPlayer; pn itself when nobody is available.
    int getNextUser(int playerNo) const;

    // Whether the user may play the selection now. A selection of more than one card that
    // gets past the out-of-round test is left sorted highest first.
    bool checkCardsToDown(Cards& cards, const TienLenUser* user) const;

  private:
    void reset();
    UserPtr& slot(int playerNo);
};

}  // namespace tlmn
