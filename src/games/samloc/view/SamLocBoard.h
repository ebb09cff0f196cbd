#pragma once

#include <vector>

#include "games/samloc/rules/SamLocBoardState.h"
#include "runtime/display/Geometry.h"

namespace samloc {

class SamLocTable;

// The board's side on the table, which the match asks to show its board state
// (SamLocBoardState, the match's mainBoard): the play in force, laid from its player's seat,
// the previous play pushed aside as a small covered heap, the rows' counts and the seats' marks.
// Table cards are children of the table named "card_" and the card id, above the board picture
// and under the seats, buttons and dialogs.
class SamLocBoard {
  public:
    static constexpr double CARD_STEP = 53;
    static constexpr double CARD_W = 131;
    static constexpr double CARD_H = 174;
    static constexpr double HEAP_SCALE = 0.6;

    explicit SamLocBoard(SamLocTable& table) : table_(table) {}

    // The cards shown in the heap.
    CardList listCardsThrew;

    // A new player list (deal, snapshot, viewer's data) the board state took: every seat panel
    // loses its player number and the listed players' panels take theirs.
    void updatePlayerInfo(const std::vector<PlayerEntry>& list);

    // A play from a point to the landing point of its first card, laid out for the seat index
    // of its player (2: the row ends at the landing point). A straight holding a 2 shows its A
    // and 2 at the low end.
    void addDownCards(CardList cards, runtime::Point from, runtime::Point to, int seatIndex = 1);
    void addDownCard(int id, runtime::Point from, runtime::Point to);
    // The cards of the previous play, where they lie on the table, into the heap on the side
    // of its player.
    void addThrowCards(const CardList& cards, int previousPlayerNo, int currentPlayerNo);
    void removeCardsThrew();
    void removeCurrentCards();
    // Every row and the own hand emptied, the seat panels above the table cards.
    void removeAllUserCardsOnHand();
    // The sâm and báo marks of the match's players.
    void removeEffectNotUseInShowResult();
    // Before the hands are opened: marks, heap and rows go; the play in force stays.
    void removeAllForShowResultAndOpenCard();
    // The card count of every other player's row.
    void showNumCardOnBoxOfAllUser();
    // The table cleared of the last match's marks, cards and rows (before its state goes).
    void reset();

    // Where the heap of a player at that seat index lies (0: no seat), in design units.
    static runtime::Point heapBase(int seatIndex);

  private:
    int seatIndexOf(int playerNo) const;

    SamLocTable& table_;
};

}  // namespace samloc
