#include "games/shared/table/BoardMC.h"

#include "host/api/IGameHost.h"
#include "runtime/display/BitmapData.h"

namespace games {

BoardMC::BoardMC(std::initializer_list<const char*> pictures) {
    setName("Board_mc");
    std::vector<Frame> frames;
    if (auto* host = host::IGameHost::getInstance())
        for (const char* name : pictures)
            frames.push_back({host->getBitmapDataTextureOfAtlas(name, 0, ATLAS), {0, 0}});
    init(frames);
}

}  // namespace games
