#pragma once

#include "kit/sprites/VTSpriteSheetMovie.h"

namespace tlmn {

// The table's background: "board1" and "board2" of the shared board atlas.
class BanChoiMobile : public kit::VTSpriteSheetMovie {
  public:
    BanChoiMobile();
};

// The tester's deal panel: holds no controls; its card list is always empty.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() { setName("chiaBaiTest"); }
    std::vector<int> getText() const { return {}; }
};

}  // namespace tlmn
