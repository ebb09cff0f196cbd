#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "games/samloc/rules/SamLocCards.h"
#include "games/shared/rules/PlayerSlots.h"

namespace samloc {

// One player of the match on the board, by player number.
struct SamLocUser {
    // NaN (equal to nothing) until a player list names the user.
    double userId = std::numeric_limits<double>::quiet_NaN();
    int playerNo = 0;  // 1..4, the order within the match
    int position = 0;  // the seat
    bool isAvailable = true;  // false once the user left the board during the match
    bool isInRound = true;    // false after passing in the current round
    bool isFirstPlay = false;
    // The local player may no longer change the play button by selecting (cóng heo).
    bool isChetUng = false;
    // The local player's ten dealt cards (never reduced), or ten face-down cards.
    CardList cardList;
    double coin = 0;
};

// One record of a player list (deal, reconnect snapshot, viewer's data).
struct PlayerEntry {
    double uid = std::numeric_limits<double>::quiet_NaN();
    int pn = 0;
    int pos = 0;
    int pst = 0;  // 0: holds cards (the snapshot's and the viewer's lists only)
};

// The client's model of one Sâm lốc match, the match's `mainBoard`: up to four players by
// player number, the turn, the play in force and the previous play, the sâm declaration and the
// end-of-match flags. The cards that lie on the table are the table's (view/SamLocBoard).
class SamLocBoardState : public games::PlayerSlots<SamLocUser> {
  public:
    static constexpr int MAX_PLAYER = 4;

    SamLocBoardState() { resetState(); }
    virtual ~SamLocBoardState() = default;

    int currentPlayer = 0;   // whose turn it is (0: none)
    int previousPlayer = 0;  // who played or passed last
    int sttMatch = 0;
    bool isAutoWin = false;
    CardList currentCards;       // the play in force; empty at the start of a round
    CardList previousCardsDown;  // the last play seen, the heap of the next one
    int prePlayerNoDownCard = 0;
    int samUserNo = -1;
    bool samSuccess = false;
    bool haveDenBao = false;
    int userWinNo = -1;
    bool haveUserAutoWin = false;
    bool haveUserChanSam = false;

    int getTotalPlayer() const { return totalPlayer; }
    bool haveUserSam() const { return samUserNo > 0; }
    // Fresh users for player numbers 1 to seats (at most four), then the list's entries; an
    // absent list changes nothing. Entries of another player number are skipped.
    void takePlayers(const std::vector<PlayerEntry>& list, int seats);
    void clearAllUserInBoard();

    // Whether the cards may be played now by that user; a list of more than one card is left
    // sorted by id, descending.
    bool checkCardsToDown(CardList& cards, const SamLocUser* user) const;

    // The match state back to a new match's (users, previous player and the match's number
    // stay).
    void resetState();
};

}  // namespace samloc
