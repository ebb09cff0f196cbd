#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
}
namespace host {
class SSCard;
}

namespace u {

// One card of the table: the host's card picture of a card id and three marks over it (the
// choice ring, the discard ring, the arrow), at most one shown; and the glow of the pointer over
// it, apart from the marks. Made only by the card pool.
class Card_mc : public runtime::Sprite {
  public:
    Card_mc();
    ~Card_mc() override;

    std::shared_ptr<host::SSCard> bg;
    int cardId = -1;  // the card it stands for; a face-down card may carry the one it hides
    bool inUse = false;
    int realId = -1;  // the card its picture shows
    bool isSelected = false;
    bool checked = false;
    int index = 0;

    void createCard(int id);
    // At (0, 0), scale 1, free, unselected, no mark; visibility, alpha, name and rotation stay.
    void reset();
    // reset, and the picture back to the host's pool.
    void clearUI();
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

  private:
    void showRing(const std::shared_ptr<runtime::Sprite>& ring);

    std::shared_ptr<runtime::Sprite> highLightCardChoice_;
    std::shared_ptr<runtime::Sprite> highLightCardDown_;
    std::shared_ptr<runtime::DisplayObject> arrow_;
    std::shared_ptr<runtime::Sprite> glow_;
};

// The cards of the table, handed out by id and again once their holder reset them.
class CardPool {
  public:
    std::vector<std::shared_ptr<Card_mc>> pool;

    // The first free card that stands for the id and shows it (a freed back that carried the
    // id is not its face), or a new one; in use.
    std::shared_ptr<Card_mc> createCardById(int id);
    // Every card's picture back to the host, and the pool forgotten.
    void clearUI();
    // Every card free again.
    void reset();
};

// A card of the pool in use; without a pool, a card of its own.
std::shared_ptr<Card_mc> cardFrom(CardPool* pool, int id);

}  // namespace u
