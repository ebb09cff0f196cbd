/*
 * Builds the table background from two frames of the shared board atlas, and still initialises it,
 * with an empty frame list, when there is no game host.
 */
#include "games/tienlen/view/BanChoiMobile.h"

#include "games/tienlen/view/ResourceName.h"
#include "host/api/IGameHost.h"
#include "runtime/display/BitmapData.h"

namespace tlmn {

BanChoiMobile::BanChoiMobile() {
    setName("Board_mc");
    std::vector<Frame> frames;
    if (auto* host = host::IGameHost::getInstance())
        for (const char* name : {"board1", "board2"})
            frames.push_back(
                {host->getBitmapDataTextureOfAtlas(name, 0, ResourceName::BOARD_ATLAS), {0, 0}});
    init(frames);
}

}  // namespace tlmn
