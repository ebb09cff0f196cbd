/*
 * Fetches each picture from the host's screen when asked and keeps none, so a session that opens
 * later changes the game id used.
 */
#include "games/tienlen/view/TablePicture.h"

#include "games/tienlen/view/ResourceName.h"
#include "host/api/IScreen.h"
#include "host/api/ISession.h"
#include "runtime/display/BitmapData.h"

namespace tlmn {

std::shared_ptr<runtime::BitmapData> TablePictures::operator()(const std::string& name) const {
    return screen_.getBitmapDataTextureOfAtlas(name, session_.hasSession() ? session_.gameID() : 40,
                                               ResourceName::ATLAS);
}

}  // namespace tlmn
