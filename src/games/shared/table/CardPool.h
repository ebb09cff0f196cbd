#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/Sprite.h"

namespace host {
class SSCard;
}

namespace games {

class Card_mc;

// The free cards of a pool by id, in the order they were freed, shared with its cards: a card
// freed wherever it is shown is found again at once.
struct FreeCards {
    std::unordered_map<int, std::deque<Card_mc*>> byId;
};

// One card of a table or a row: the framework card picture of a game card id, with the dark
// cover that marks a card pushed aside.
class Card_mc : public runtime::Sprite {
  public:
    // The framework picture's size.
    static constexpr double NATURAL_WIDTH = 98;
    static constexpr double NATURAL_HEIGHT = 129;

    std::shared_ptr<host::SSCard> bg;
    int cardId = -1;  // -1 once released
    int realId = -1;  // the id it was made for
    bool inUse = false;
    int fromPos = -1;  // the seat a table card came from

    // frameworkId: the game id's framework picture id (any id above 52 shows the back).
    void createCard(int id, int frameworkId);
    // Free again, at (0, 0), upright and uncovered; stays where it is drawn. A game's card
    // clears what more it keeps.
    virtual void reset();
    // Gives the picture back to the host's pool.
    void clearUI();
    void showCover();
    void hideCover();
    bool coverShown() const;

  protected:
    // What a game's card does once it holds a new picture; nothing unless the game says.
    virtual void pictureTaken() {}

  private:
    friend class CardPool;
    std::shared_ptr<runtime::Sprite> cover_;
    std::weak_ptr<FreeCards> freeCards_;  // the pool's, while the card is in it
};

// The cards of one table, reused by id until the next clear. A game gives the conversion of its
// card ids to the framework's, and may make cards of its own kind of Card_mc.
class CardPool {
  public:
    using FrameworkId = int (*)(int gameId);
    using MakeCard = std::shared_ptr<Card_mc> (*)();

    explicit CardPool(FrameworkId frameworkId, MakeCard makeCard = nullptr)
        : frameworkId_(frameworkId), makeCard_(makeCard) {}
    // Its cards know its free list: a copy would hand them out twice.
    CardPool(const CardPool&) = delete;
    CardPool& operator=(const CardPool&) = delete;

    std::vector<std::shared_ptr<Card_mc>> pool;

    // A free card of that id, or a new one; several of one id may be in use at once. Found in
    // constant time, however many cards the pool holds.
    std::shared_ptr<Card_mc> createCardById(int id);
    // Every card free again; none leaves the display.
    void reset();
    // Every card's picture back to the host's pool, and the pool emptied.
    void clearUI();

  private:
    FrameworkId frameworkId_;
    MakeCard makeCard_;
    std::shared_ptr<FreeCards> free_ = std::make_shared<FreeCards>();
};

}  // namespace games
