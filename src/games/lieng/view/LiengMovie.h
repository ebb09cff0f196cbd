#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/Sprite.h"

namespace games {
class CardPool;
class Card_mc;
}  // namespace games

namespace runtime {
class BitmapData;
}

namespace lieng {

// Picture clips of the Liêng table, each frame one atlas picture at (0, 0): the fold mark
// ("UpBai"), the win mark ("Thang") and the table background ("board1", "board2" of the shared
// board atlas). A missing picture makes no frame.
struct LiengMovie {
    // A picture of the Liêng atlas, or of the shared board atlas (shared); null when missing.
    using Pictures =
        std::function<std::shared_ptr<runtime::BitmapData>(const std::string& name, bool shared)>;

    static std::shared_ptr<kit::VTSpriteSheetMovie> UpBo_effect_mc(const Pictures& pictures);
    static std::shared_ptr<kit::VTSpriteSheetMovie> winEff_mc(const Pictures& pictures);
    static std::shared_ptr<kit::VTSpriteSheetMovie> BackGroundBoard(const Pictures& pictures);
};

// Three card backs standing for another player's hidden hand, 70 x 93, 21 apart. The backs
// are the trio's own for its life, not the table pool's.
class FakeCard_mc : public runtime::Sprite {
  public:
    FakeCard_mc();
    ~FakeCard_mc() override;

    std::shared_ptr<games::Card_mc> card1, card2, card3;
};

}  // namespace lieng
