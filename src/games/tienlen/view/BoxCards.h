#pragma once

#include <memory>
#include <string>

#include "games/tienlen/rules/TienLenMNRule.h"
#include "kit/disposable/VTSprite.h"

namespace tlmn {

class CardPool;
class Card_mc;

// A row of card sprites in a seat's container; for the other players a small face-down stack.
class BoxCards {
  public:
    static constexpr int BACK = 53;

    BoxCards(std::shared_ptr<kit::VTSprite> box, double space, int boBaiID, CardPool* pool);
    virtual ~BoxCards();

    // Where the row takes its card sprites from; none: the row shows nothing.
    CardPool* cardPool;
    std::shared_ptr<kit::VTSprite> Box;
    double Space;
    Cards Cards_;  // row order
    int totalCard = 0;
    double WCARD = 65;
    double HCARD = 88;
    int BoBaiID = 2;

    const Cards& cards() const { return Cards_; }

    virtual void addCard(int id);
    void AddCards(const Cards& ids);
    void showCardByIndex(int index);
    void showAll();
    virtual void RemoveAll();
    static int getCardId(const std::string& name);
    void initCardForOtherUser();
    void removeCardForVIP(int count, double offsetX);
    // The table shows no count of another player's cards.
    void NumCard(int) {}
    void initNumCardRemain(int) {}
    void removeNumCardRemain() {}
    void decreaseNumCard(int) {}

  protected:
    std::shared_ptr<Card_mc> spriteAt(int index) const;
    std::shared_ptr<Card_mc> takeCard(int id);
};

}  // namespace tlmn
