#pragma once

#include <string>
#include <vector>

#include "games/lieng/rules/LiengUser.h"
#include "games/shared/betting/BettingBoard.h"

namespace lieng {

// The client's state of a running Liêng match: the players by player number 1 to 6, whose turn
// it is, the match's start time, the five pots and whether a raise came since the deal. The
// server decides every turn and amount; the board keeps what it was told.
class LiengBoard : public betting::BettingBoard<LiengUser, 6, 5> {
  public:
    // One entry of a player list ("upi"), as the board takes it.
    struct Entry {
        double uid = 0;
        int pn = 0;
        int pos = 0;
        double cfl = 0;
        bool folded = false;  // "pst" 1
        bool left = false;    // "plv" 1
    };

    int getTotalPlayer() const { return totalPlayer_; }
    int getPlayerNoByID(double userId) const;

    // Every record is made anew from the list; those beyond it are emptied, so a seated user
    // who is not in this match never counts as playing. At most six entries are read.
    void updateInfoAllUser(const std::vector<Entry>& list);
    // Six empty records (player number 0, no user id).
    void clearAllUserInBoard();

    // Current pot 1, every pot 0.
    void resetBoard() { pots().reset(); }

    int currentPlayer = 0;
    std::string startMatchTime;
    bool haveUserTo = false;

  private:
    int totalPlayer_ = 2;
};

}  // namespace lieng
