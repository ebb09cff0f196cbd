#pragma once

#include "runtime/display/Sprite.h"

namespace host {

// One framework card picture (ids 0 to 51 face cards, 52 the back), drawn once from the shared
// card atlas when the card is made.
class SSCard : public runtime::Sprite {
  public:
    explicit SSCard(int id);

    int id() const { return id_; }
    bool isIdle() const { return isIdle_; }
    // True puts the card back as the pool hands it out: at (0, 0), scale 1, no rotation, and
    // without what a game hung on it. It stays where it is in the display tree.
    void setIsIdle(bool idle);

  private:
    void drawCard();

    int id_;
    bool isIdle_ = false;
};

}  // namespace host
