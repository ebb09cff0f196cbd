#pragma once

#include <nlohmann/json.hpp>

#include "host/connection/IHandlerMessage.h"

namespace host {

// The board's settings as the server changes them: bet, time, rules and flags ("ubt"), the
// lock ("lb"), the owner's status line ("csb"), the password flag ("cbps"), the bet limits
// ("umb"), the seat limits ("ump", "cmplayer"), a board row ("urd"), the default boards with a
// fixed max-tẩy rule ("dfbmt") and the owner's settings dialog ("ost"); "glb" is accepted.
#define VTOLA_BOARD_SETTINGS_HANDLER(Name)                          \
    class Name : public IHandlerMessage {                           \
      public:                                                       \
        void handleMessage(const nlohmann::json& content) override; \
    };
VTOLA_BOARD_SETTINGS_HANDLER(UpdateBetCoinAndTimeOutHandler)
VTOLA_BOARD_SETTINGS_HANDLER(LockBoardHandler)
VTOLA_BOARD_SETTINGS_HANDLER(StatusBoardHandler)
VTOLA_BOARD_SETTINGS_HANDLER(PasswordBoardHandler)
VTOLA_BOARD_SETTINGS_HANDLER(MaxBetHandler)
VTOLA_BOARD_SETTINGS_HANDLER(UpdateMaxPlayerHandler)
VTOLA_BOARD_SETTINGS_HANDLER(UpdateCustomMaxPlayerHandler)
VTOLA_BOARD_SETTINGS_HANDLER(UpdateRoomDataHandler)
VTOLA_BOARD_SETTINGS_HANDLER(GetDefaultBoardMaxTay)
VTOLA_BOARD_SETTINGS_HANDLER(OpenSettingsHandler)
VTOLA_BOARD_SETTINGS_HANDLER(GetLockBoardHandler)
#undef VTOLA_BOARD_SETTINGS_HANDLER

}  // namespace host
