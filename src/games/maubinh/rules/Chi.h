#pragma once

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// One chi of a hand: three cards in front, five in the middle or at the back.
class Chi {
  public:
    Cards cardList;

    // GetType of the cards; sorts cardList into descending order.
    int Type() { return XapXamRule::GetType(cardList); }

    // Element access; an index outside the list throws std::out_of_range.
    int GetCardItem(int index) const { return cardList.at(index); }
    void SetCardItem(int index, int id) { cardList.at(index) = id; }
    void CardAdd(int id) { cardList.push_back(id); }
    void CardDelete(int index);
};

}  // namespace binh
