#include "games/taixiu/view/ResourceName.h"

#include "host/api/IGameHost.h"
#include "runtime/display/BitmapData.h"

namespace taixiu {

std::shared_ptr<runtime::BitmapData> ResourceName::picture(const std::string& name,
                                                           const std::string& atlas) {
    auto* host = host::IGameHost::getInstance();
    return host ? host->getBitmapDataTextureOfAtlas(name, GAME_ID, atlas) : nullptr;
}

}  // namespace taixiu
