/*
 * Looks pictures up on the screen, adding GAME_ID so that callers name just the picture and its
 * atlas; the screen's call takes the name first.
 */
#include "games/taixiu/view/ResourceName.h"

#include "host/api/IScreen.h"
#include "runtime/display/BitmapData.h"

namespace taixiu {

std::shared_ptr<runtime::BitmapData> ResourceName::picture(const host::IScreen& screen,
                                                           const std::string& name,
                                                           const std::string& atlas) {
    return screen.getBitmapDataTextureOfAtlas(name, GAME_ID, atlas);
}

}  // namespace taixiu
