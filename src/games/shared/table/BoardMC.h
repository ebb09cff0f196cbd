#pragma once

#include "kit/sprites/VTSpriteSheetMovie.h"

namespace games {

// A table's background, named "Board_mc": "board1" (frame 0) and "board2" (frame 1) of the
// shared board atlas.
class BoardMC : public kit::VTSpriteSheetMovie {
  public:
    static constexpr const char* ATLAS = "atlasBoardShared";
    BoardMC();
};

}  // namespace games
