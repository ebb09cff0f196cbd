#pragma once

#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

class U9LaTable;

// The effects of drawing, eating, laying down and showing the cards at the end: mostly the
// seat views' and rows' own, and the flight of a face-down card from the pile.
class EffectHandler {
  public:
    explicit EffectHandler(U9LaTable& table) : table_(table) {}

    void effectHaPhom(int playerNo);
    void effectOwnerHaPhom();
    void effectHaPhomOfAnotherUser(int playerNo, double delay);
    void effectShowAllCardsWithoutTurnFake(int playerNo, double delay);
    void effectGetCard(int playerNo);
    void EffectAnPhom(int playerNo);
    void effectShowRemainCards(int playerNo, const std::vector<Phom>& melds);

  private:
    U9LaTable& table_;
};

}  // namespace u
