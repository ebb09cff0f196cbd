/*
 * Builds the board from the atlas textures board1 and board2, one frame each; without a loader,
 * init gets an empty frame list.
 */
#include "games/tlmn/ui/BanChoiMobile.h"

#include "games/tlmn/ui/ResourceName.h"
#include "host/GameLoader.h"

namespace tlmn {

BanChoiMobile::BanChoiMobile() {
    setName("Board_mc");
    std::vector<Frame> frames;
    if (auto* loader = host::GameLoader::getInstance())
        for (const char* name : {"board1", "board2"})
            frames.push_back({loader->getBitmapDataTextureOfAtlas(name, 0, ResourceName::BOARD_ATLAS),
                              {0, 0}});
    init(frames);
}

}  // namespace tlmn
