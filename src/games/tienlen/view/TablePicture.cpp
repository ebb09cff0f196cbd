#include "games/tienlen/view/TablePicture.h"

#include "games/tienlen/view/ResourceName.h"
#include "host/api/IGameHost.h"
#include "runtime/display/BitmapData.h"

namespace tlmn {

std::shared_ptr<runtime::BitmapData> tablePicture(const std::string& name) {
    auto* host = host::IGameHost::getInstance();
    if (!host) return nullptr;
    return host->getBitmapDataTextureOfAtlas(name, host->hasSession() ? host->gameID() : 40,
                                             ResourceName::ATLAS);
}

}  // namespace tlmn
