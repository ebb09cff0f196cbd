#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"

namespace games {

class CardPool;
class Card_mc;

// A row of card sprites in a seat's container: another player's face-down hand, or a face-up
// row when the hands are opened.
class BoxCards {
  public:
    // The face-down card of a hidden hand.
    static constexpr int BACK = 53;

    BoxCards(std::shared_ptr<kit::VTSprite> box, double space, int boBaiID, CardPool* pool);
    virtual ~BoxCards();

    // Where the row takes its card sprites from; none: the row shows nothing.
    CardPool* cardPool;
    std::shared_ptr<kit::VTSprite> Box;
    double Space;
    std::vector<int> Cards_;  // row order
    // The count the row stands for; may be lower than the sprites it shows.
    int totalCard = 0;
    double WCARD = 65;
    double HCARD = 88;
    int BoBaiID = 1;
    // Face-down cards beyond this many in the box are added hidden (0: all show).
    int maxShownBacks = 0;
    // No row holds more cards than this: the largest hand of the games that use it.
    size_t maxCards = 13;

    const std::vector<int>& cards() const { return Cards_; }

    virtual void addCard(int id);
    // Appends the cards, as many as the row has room for.
    void AddCards(const std::vector<int>& ids);
    void showCardByIndex(int index);
    void showAll();
    virtual void RemoveAll();
    // The count drops by that many when it holds as many; the sprites stay.
    void removeNumCard(int count);
    // The card id of a sprite named "card_<id>"; -1 for any other name.
    static int getCardId(const std::string& name);

  protected:
    std::shared_ptr<Card_mc> spriteAt(int index) const;
    std::shared_ptr<Card_mc> takeCard(int id);
};

}  // namespace games
