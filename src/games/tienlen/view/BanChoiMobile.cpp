#include "games/tienlen/view/BanChoiMobile.h"

#include "games/tienlen/view/ResourceName.h"
#include "host/session/GameLoader.h"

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
