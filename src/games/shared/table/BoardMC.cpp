/*
 * Takes each named picture from the shared atlas as one frame, so a picture's place in the list is
 * its frame number.
 */
#include "games/shared/table/BoardMC.h"

#include "host/api/IScreen.h"
#include "runtime/display/BitmapData.h"

namespace games {

BoardMC::BoardMC(const host::IScreen& screen, std::initializer_list<const char*> pictures) {
    setName("Board_mc");
    std::vector<Frame> frames;
    for (const char* name : pictures)
        frames.push_back({screen.getBitmapDataTextureOfAtlas(name, 0, ATLAS), {0, 0}});
    init(frames);
}

}  // namespace games
