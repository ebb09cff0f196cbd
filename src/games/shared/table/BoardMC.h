#pragma once

#include <initializer_list>

#include "games/shared/table/BoardAtlas.h"
#include "kit/sprites/VTSpriteSheetMovie.h"

namespace host {
class IScreen;
}

namespace games {

// A table's background, named "Board_mc": "board1" (frame 0) and "board2" (frame 1) of the
// shared board atlas.
class BoardMC : public kit::VTSpriteSheetMovie {
  public:
    static constexpr const char* ATLAS = BoardAtlas::NAME;
    explicit BoardMC(const host::IScreen& screen)
        : BoardMC(screen, {BoardAtlas::BOARD1, BoardAtlas::BOARD2}) {}
    // A table with fewer looks: these pictures of the atlas, one frame each in this order.
    BoardMC(const host::IScreen& screen, std::initializer_list<const char*> pictures);
};

}  // namespace games
