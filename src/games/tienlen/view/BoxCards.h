#pragma once

#include <memory>

#include "games/shared/table/BoxCards.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

class CardPool;
using games::Card_mc;

// A seat's row of cards: the shared row, with what Tiến lên shows its own way: another
// player's hand as a stack of three backs whatever it holds (a play takes none off while three
// stand), and no count of his cards.
class BoxCards : public games::BoxCards {
  public:
    using games::BoxCards::BoxCards;

    void initCardForOtherUser();
    void removeCardForVIP(int count, double offsetX);
    // The table shows no count of another player's cards.
    void NumCard(int) {}
    void initNumCardRemain(int) {}
    void removeNumCardRemain() {}
    void decreaseNumCard(int) {}
};

}  // namespace tlmn
