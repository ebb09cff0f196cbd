#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "games/samloc/rules/SamLocBoardState.h"
#include "runtime/display/Geometry.h"

namespace samloc {

class SamLocTable;

// The match state of the board (SamLocBoardState) and the keeper of the cards on the table:
// the play in force, laid from its player's seat, and the previous play pushed aside as a small
// covered heap. Table cards are children of the table named "card_" and the card id, above the
// board picture and under the seats, buttons and dialogs.
class SamLocBoard : public SamLocBoardState {
  public:
    static constexpr double CARD_STEP = 53;
    static constexpr double CARD_W = 131;
    static constexpr double CARD_H = 174;
    static constexpr double HEAP_SCALE = 0.6;

    explicit SamLocBoard(SamLocTable& table) : table_(table) {}

    // The deal's start time as it came, echoed in every play and pass.
    nlohmann::json startMatchTime = "";

    // A new player list (deal, snapshot, viewer's data): the match state starts again, every
    // seat panel loses its player number and the listed players' panels take theirs.
    void updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list);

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
    // A new match state, with the table cleared of the last one's marks, cards and rows.
    void reset();

    // Where the heap of a player at that seat index lies (0: no seat), in design units.
    static runtime::Point heapBase(int seatIndex);

  private:
    int seatIndexOf(int playerNo) const;

    SamLocTable& table_;
};

}  // namespace samloc
