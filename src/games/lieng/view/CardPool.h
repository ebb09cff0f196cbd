#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class Shape;
}
namespace host {
class SSCard;
}

namespace lieng {

// A card of the Liêng table by the game's card id (0 to 51 the cards, 52 the back), drawn by a
// framework card sprite, with a dark cover for a folded or losing hand.
class Card_mc : public runtime::Sprite {
  public:
    Card_mc();
    ~Card_mc() override;

    void createCard(int id);
    // Idle again for the pool, cover hidden.
    void reset();
    // reset, no id, and the framework sprite back to its pool.
    void clearUI();
    void showCover();
    void hideCover();
    bool coverShown() const;

    std::shared_ptr<host::SSCard> bg;
    int ID = -1;
    bool inUse = false;
    // Kept by its holder for the holder's life (a seat's face-down trio): the pool's reset at a
    // match start leaves it in use.
    bool held = false;

  private:
    std::shared_ptr<runtime::Shape> cover_;
};

// Card sprites reused by card id.
class CardPool {
  public:
    // A pooled sprite of that id not in use, or a new one; in use either way.
    std::shared_ptr<Card_mc> createCardById(int id);
    // Every sprite not held is idle again (still where it is shown).
    void reset();
    // Drops every sprite, held ones too.
    void clearUI();
    const std::vector<std::shared_ptr<Card_mc>>& pool() const { return pool_; }

  private:
    std::vector<std::shared_ptr<Card_mc>> pool_;
};

}  // namespace lieng
