/*
 * Fills the lobby's room groups and marks a login from another session; both handlers do nothing
 * while the objects they check are missing.
 */
#include "host/messages/SessionHandlers.h"

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/lobby/LobbyScreen.h"
#include "runtime/net/WireValue.h"

namespace host {

void LoadMenuListRoomHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->lobbyScreen) return;
    // Assigned before the header is loaded from it. UpdateTotalUserInAGroupHandler later edits
    // these same rows in place.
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
