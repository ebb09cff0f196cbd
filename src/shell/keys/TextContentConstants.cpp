/*
 * Builds the portal's name and fan-page texts from the current settings at each call, so nothing
 * is cached here.
 */
#include "shell/keys/TextContentConstants.h"

#include "runtime/core/Settings.h"

namespace shell {

std::string TextContentConstants::Tivon() {
    return runtime::Settings::current().text("portal.displayName", "Pelnix");
}

std::string TextContentConstants::GAME_Tivon() {
    // A display name of "Pelnix" gives "GAME Pelnix".
    return "GAME " + Tivon();
}

std::string TextContentConstants::LINK_FANPAGE_BY_FBAPP() {
    return runtime::Settings::current().text("portal.fanPageApp");
}

std::string TextContentConstants::LINK_FANPAGE_BY_BROWSE() {
    return runtime::Settings::current().text("portal.fanPageWeb");
}

}  // namespace shell
