#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/phom/rules/U9LaUser.h"

namespace u {

// One entry of a player list ("upi") as the board applies it.
struct PlayerEntry {
    double userId = 0;
    int32_t playerNo = 0;
    int32_t position = 0;
    bool left = false;    // "ul"
    bool downed = false;  // "idowned"
    // The card snapshot of "gd" and "mt" entries.
    Cards cardsRemain;              // "cr"
    std::vector<Phom> phoms;        // "pl"
    Cards cardsDown;                // "csd"
};

// The match state of one board as the client sees it: the records of player numbers 1 to 4
// and what the turns wrote. The table's side of its operations is the match layer's board.
class U9LaBoardModel {
  public:
    static constexpr int MAX_PLAYERS = 4;

    int32_t currentPlayer = 0;
    int32_t previousPlayer = 0;
    int32_t previousCard = -1;
    int32_t nextAction = 2;
    int32_t totalPlayer = 0;
    int32_t userCurrentKeepStar = 0;
    int32_t userPreviousKeepStar = 0;
    double playerIdKeepChot = -1;
    std::optional<std::string> startMatchTime;
    bool isAlreadyDownCard = false;
    bool isAutoWin = false;
    bool isEndGame = false;
    int32_t playerU = 0;
    int32_t playerDen = 0;
    bool haveUserDen = false;
    bool haveUserDenLao = false;
    Cards listCardPhomToDown;
    bool isReceiveViewerData = false;
    bool isReceiveReconnectData = false;

    virtual ~U9LaBoardModel() = default;

    // Player numbers 1 to 4; null for any other or one without a record.
    U9LaUser* getUserByPlayerNo(int playerNo);
    const U9LaUser* getUserByPlayerNo(int playerNo) const;
    int getPositionByPlayerNo(int playerNo) const;
    U9LaUser* getUserById(double userId);
    const U9LaUser* getUserById(double userId) const;
    bool isPlaying(double userId) const;
    void userExit(double userId);
    int numUserAvailable() const;
    // Neighbours in turn order among 1..totalPlayer (players who left count); -1 for none.
    int GetBeforeUserOfPlayer(int playerNo) const;
    int GetAfterUserOfPlayer(int playerNo) const;
    // Exactly all but one of the players hold four discards.
    bool isTheLastUser() const;
    void resetBoard();
    void resetStatusDownGetHa() { isAlreadyDownCard = false; }
    static bool hasRuleAnLao(const std::string& rules);
    void updateListCardPhomToDown(const std::vector<Cards>& lists);

    // The record side of a player list: reset, a new record for each player number 1 to
    // min(maxPlayer, 4), the entries' fields.
    void applyPlayerList(const std::vector<PlayerEntry>& entries, int maxPlayer);
    // The record side of a card snapshot: hands, melds and discards of the entries' users.
    void applyCardSnapshot(const std::vector<PlayerEntry>& entries);

  private:
    std::array<std::optional<U9LaUser>, MAX_PLAYERS + 1> users_{};
};

}  // namespace u
