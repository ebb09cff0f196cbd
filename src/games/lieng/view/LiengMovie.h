#pragma once

#include <memory>

#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/Sprite.h"

namespace lieng {

class Card_mc;
class CardPool;

// Picture clips of the Liêng table, each frame one atlas picture at (0, 0): the fold mark
// ("UpBai"), the win mark ("Thang") and the table background ("board1", "board2" of the shared
// board atlas). A missing picture makes no frame.
struct LiengMovie {
    static std::shared_ptr<kit::VTSpriteSheetMovie> UpBo_effect_mc();
    static std::shared_ptr<kit::VTSpriteSheetMovie> winEff_mc();
    static std::shared_ptr<kit::VTSpriteSheetMovie> BackGroundBoard();
};

// Three card backs standing for another player's hidden hand, 70 x 93, 21 apart. The backs
// are the trio's own for its life: the pool's reset at a match start does not hand them out.
class FakeCard_mc : public runtime::Sprite {
  public:
    explicit FakeCard_mc(CardPool& pool);
    ~FakeCard_mc() override;

    std::shared_ptr<Card_mc> card1, card2, card3;
};

}  // namespace lieng
