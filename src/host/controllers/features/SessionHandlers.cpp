/*
 * Applies two server messages to the host through the current GameLoader instance: the lobby's
 * room groups and the notice of a login elsewhere. Each handler returns without effect while the
 * loader, or the lobby screen or global state it writes to, is missing.
 */
#include "host/controllers/features/SessionHandlers.h"

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/ui/GlobalComponents.h"
#include "host/ui/LobbyScreen.h"
#include "runtime/net/WireValue.h"

namespace host {

void LoadMenuListRoomHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->lobbyScreen) return;
    loader->lobbyScreen->listGroupRoom = runtime::wire::arrayOrEmpty(content, "lgd");
    loader->lobbyScreen->loadHeaderListRoom();
}

void UserLoginOtherSession::handleMessage(const nlohmann::json&) {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->global) return;
    loader->global->isLoginOtherSession = true;
    loader->globalComponents->showEffectLoginOtherSession();
}

}  // namespace host
