#pragma once

#include <nlohmann/json.hpp>

#include "host/connection/IHandlerMessage.h"

namespace host {

#define VTOLA_LOBBY_LIST_HANDLER(Name)                              \
    class Name : public IHandlerMessage {                           \
      public:                                                       \
        void handleMessage(const nlohmann::json& content) override; \
    };
// "utu": user counts of the room groups, while the lobby shows.
VTOLA_LOBBY_LIST_HANDLER(UpdateTotalUserInAGroupHandler)
// "ult": the experience each level needs.
VTOLA_LOBBY_LIST_HANDLER(GetUserLevelTableHandler)
// "tif", "rtil", "ttau", "tbs": the tournament's stage, settings and countdown, its warnings.
VTOLA_LOBBY_LIST_HANDLER(TournamentInfoHandler)
VTOLA_LOBBY_LIST_HANDLER(ResetTimeInLobbyHandler)
VTOLA_LOBBY_LIST_HANDLER(WarningUserLeaveOrTimeOut)
VTOLA_LOBBY_LIST_HANDLER(TournamentBlockFunctionHandler)
// "gauil": the lobby's users, into the invite list.
VTOLA_LOBBY_LIST_HANDLER(LobbyUsersHandler)
// "gpi": the own profile changed; assets asked for and the gold shown again.
VTOLA_LOBBY_LIST_HANDLER(PersonalInfoHandler)
// Replies the host takes and does not show.
VTOLA_LOBBY_LIST_HANDLER(UpdateCoinAndExpForAssociationHandler)
VTOLA_LOBBY_LIST_HANDLER(UploadAvatarHandler)
VTOLA_LOBBY_LIST_HANDLER(AdminActionHandler)
VTOLA_LOBBY_LIST_HANDLER(GetListTopCaoThuHandler)
VTOLA_LOBBY_LIST_HANDLER(GetAllInfoUserHandler)
VTOLA_LOBBY_LIST_HANDLER(CapturePhotoHandler)
VTOLA_LOBBY_LIST_HANDLER(ResponseCheckConnectionStrengthHandler)
#undef VTOLA_LOBBY_LIST_HANDLER

}  // namespace host
