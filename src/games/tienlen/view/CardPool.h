#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace host {
class SSCard;
}

namespace tlmn {

// One card of the table: a framework card picture of a game card id (53: the back).
class Card_mc : public runtime::Sprite {
  public:
    // The framework picture's size.
    static constexpr double NATURAL_WIDTH = 98;
    static constexpr double NATURAL_HEIGHT = 129;

    std::shared_ptr<host::SSCard> bg;
    int cardId = -1;
    bool inUse = false;
    int fromPos = -1;  // the seat a table card came from

    void createCard(int id);
    // Free again, at (0, 0); stays where it is drawn.
    void reset();
    // Gives the picture back to the host's pool.
    void clearUI();
};

// The table's cards, reused by id until the next clear.
class CardPool {
  public:
    std::vector<std::shared_ptr<Card_mc>> pool;

    // A free card of that id, or a new one; several of one id may be in use at once.
    std::shared_ptr<Card_mc> createCardById(int id);
    void reset();
    void clearUI();
};

}  // namespace tlmn
