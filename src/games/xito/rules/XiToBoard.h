#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/shared/betting/BettingBoard.h"
#include "games/xito/rules/XiToSeatPanels.h"
#include "games/xito/rules/XiToUser.h"

namespace xito {

// The match state: the players by player number (1 to 5), the turn, the betting round, the
// first raiser and the four pots.
class XiToBoard : public betting::BettingBoard<XiToUser, 5, 4> {
  public:
    static constexpr int MAX_PLAYERS = PLAYERS;

    // One entry of a player list ("upi", "mt").
    struct Entry {
        double uid = 0;
        int pn = 0;
        int pos = 0;
        double c = 0;
    };

    XiToBoard() { resetBoard(); }

    int currentPlayer = 0;
    int currentRound = 0;
    int playerRaiseFirst = 0;
    int totalPlayer = 0;
    bool isDealingCard = false;
    bool autoSendFollow = false;
    std::optional<std::string> startMatchTime;  // none before any was received
    int sttMatch = 0;
    bool justHaveOneUserHaveCoin = false;

    // The record's seat, -1 without one.
    int getPositionByPlayerNo(int pn) const;
    // Out of play and gone from the table.
    void userExit(double userId);
    // Each entry fills the slot of its own player number (1 to 5); totalPlayer is the highest
    // number listed and a slot no entry names holds no record. The panel at an entry's seat
    // takes the entry when it shows the same user. No list (null) changes nothing.
    void updatePlayerInfo(const std::optional<std::vector<Entry>>& list,
                          XiToSeatPanels* panels = nullptr);
    void plusCoinForUser(int pn, double amount);
    // The next player number in seat order, wrapping after totalPlayer; p itself when nobody
    // is in the match.
    int getNextUser(int p) const;
    void resetBoard();

    // Pots 1 to 4.
    double GroupCoin(int pot) const { return getCoinOfGroupCoin(pot); }
};

}  // namespace xito
