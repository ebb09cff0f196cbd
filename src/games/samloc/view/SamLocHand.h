#pragma once

#include <memory>

#include "games/shared/table/BoxCardsOwner.h"

namespace samloc {

class SamLocTable;

// The local player's hand: a press on the own turn raises or lowers a card at once and a swipe
// goes on while the pointer is down; outside the own turn cards are dragged into another order.
// Each change of the selection decides whether the play button shows, and two cards picked
// against a play that takes a four, two fours, a straight or a triple complete themselves once
// (until the lock is cleared). The hand takes no touch outside a running match.
class SamLocHand : public games::BoxCardsOwner {
  public:
    static constexpr double RAISE = 20;
    static constexpr double CARD_W = 151;
    static constexpr double CARD_H = 200;
    // The width the hand is centred across from its home, 6 in from the left edge: it ends left
    // of the game screen's bottom-bar button at the bottom right (from x 1204), so nine or ten
    // cards lie a little closer than their steps.
    static constexpr double ROW_WIDTH = 1190;

    SamLocHand(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
               games::CardPool* pool, int boBaiID, SamLocTable& table, double homeX);

    // The selection changed: on the own turn the play button shows, taking a press for a
    // selection that is a valid play on a free table or beats the play in force (unchanged while
    // cóng heo holds).
    void callBackSelectedCard();
    void selectCard(int id) override;
    void unselectCard(int id) override;
    // Lowered and unselected, each card shown, and laid out again.
    void showAll();
    // Every card shown where it is.
    void showAllCardNotDefrag();

  protected:
    bool isMyTurn() const override;
    bool takesTouches() const override;

  private:
    SamLocTable& table_;
};

}  // namespace samloc
