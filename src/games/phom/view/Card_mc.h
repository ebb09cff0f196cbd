#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/shared/table/CardPool.h"
#include "runtime/display/Sprite.h"

namespace u {

// One card of the table: the shared card (the host's picture of a card id, reused by the pool)
// with three marks over it (the choice ring, the discard ring, the arrow), at most one shown,
// and the glow of the pointer over it, apart from the marks. A face-down card may carry the id
// it hides in cardId; realId is the card its picture shows. Its size is its picture's.
class Card_mc : public games::Card_mc {
  public:
    Card_mc();
    ~Card_mc() override;

    bool isSelected = false;
    bool checked = false;
    int index = 0;

    // The picture of a Phỏm card id (-1 and 52 the back).
    void createCard(int id);
    // At (0, 0), scale 1 and upright, free, unselected, no mark, no glow; visibility, alpha and
    // name stay. A face-down card goes back to the pool as the back it shows.
    void reset() override;
    void hideAllEffect();
    void showHighLightCardChoice();
    void hideHighLightCardChoice();
    void showHightLightCardDown();
    void hideHighLightCardDown();
    void showArrow();
    void hideArrow();

    // The hover glow (0xFFFF99 along the picture's edge), on or off.
    void showGlow();
    void hideGlow();

    bool choiceShown() const;
    bool downShown() const;
    bool arrowShown() const;
    bool glowShown() const;
    const std::shared_ptr<runtime::DisplayObject>& arrow() const { return arrow_; }

  protected:
    // No hit area of its own beyond the picture: a card is as large as it is drawn.
    void pictureTaken() override;

  private:
    void showRing(const std::shared_ptr<runtime::Sprite>& ring);

    std::shared_ptr<runtime::Sprite> highLightCardChoice_;
    std::shared_ptr<runtime::Sprite> highLightCardDown_;
    std::shared_ptr<runtime::DisplayObject> arrow_;
    std::shared_ptr<runtime::Sprite> glow_;
};

// The cards of the table: the shared pool of Phỏm's cards, handed out by id and again once
// their holder reset them.
class CardPool : public games::CardPool {
  public:
    CardPool();
    // A free card that shows the id, or a new one; in use.
    std::shared_ptr<Card_mc> createCardById(int id);
};

// A card of the pool in use; without a pool, a card of its own.
std::shared_ptr<Card_mc> cardFrom(CardPool* pool, int id);

}  // namespace u
