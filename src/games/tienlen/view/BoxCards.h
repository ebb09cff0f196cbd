#pragma once

#include <memory>

#include "games/shared/table/BoxCards.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

class CardPool;
using games::Card_mc;

// A row of card sprites in a seat's container; for the other players a small face-down stack
// of three backs whatever they hold.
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
