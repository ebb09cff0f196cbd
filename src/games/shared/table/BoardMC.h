#pragma once

#include <initializer_list>

#include "kit/sprites/VTSpriteSheetMovie.h"

namespace host {
class IScreen;
}

namespace games {

// A table's background, named "Board_mc": "board1" (frame 0) and "board2" (frame 1) of the
// shared board atlas.
class BoardMC : public kit::VTSpriteSheetMovie {
  public:
    static constexpr const char* ATLAS = "atlasBoardShared";
    explicit BoardMC(const host::IScreen& screen) : BoardMC(screen, {"board1", "board2"}) {}
    // A table with fewer looks: these pictures of the atlas, one frame each in this order.
    BoardMC(const host::IScreen& screen, std::initializer_list<const char*> pictures);
};

}  // namespace games
