/*
 * Declares one class per system request id, all sharing the IHandlerResponseMessage interface.
 * Each class adds only an override of handleResponse and holds no fields of its own, so whatever a
 * handler works on reaches it through the call: the message, the controller and the client. The
 * ids stand only in trailing comments, so the compiler does not tie a class to its number.
 */
#pragma once

#include "sorv/controllers/system/IHandlerResponseMessage.h"

// The handlers of the system controller, one class per request id.
namespace sorv {

// The body already ends in a semicolon, so the uses below carry none. The #undef after the list
// keeps the macro from reaching files that include this header.
#define SORV_SYSTEM_HANDLER(Name)                                            \
    class Name : public IHandlerResponseMessage {                            \
      public:                                                                \
        void handleResponse(const Message& message, IController& controller, \
                            SorvClient& client) override;                    \
    };

SORV_SYSTEM_HANDLER(LoginHandler)              // 1
SORV_SYSTEM_HANDLER(JoinRoomHandler)           // 4
SORV_SYSTEM_HANDLER(CreateRoomHandler)         // 6
SORV_SYSTEM_HANDLER(SetRoomVariablesHandler)   // 11
SORV_SYSTEM_HANDLER(SetUserVariablesHandler)   // 12
SORV_SYSTEM_HANDLER(SubscribeLobbyHandler)     // 15
SORV_SYSTEM_HANDLER(SpectatorToPlayerHandler)  // 17
SORV_SYSTEM_HANDLER(PlayerToSpectatorHandler)  // 18
SORV_SYSTEM_HANDLER(PublicMessageHandler)      // 20
SORV_SYSTEM_HANDLER(UserEnterRoomHandler)      // 41
SORV_SYSTEM_HANDLER(RoomCountChangeHandler)    // 42
SORV_SYSTEM_HANDLER(UserLostHandler)           // 43
SORV_SYSTEM_HANDLER(RoomLostHandler)           // 44
SORV_SYSTEM_HANDLER(UserExitRoomHandler)       // 45
SORV_SYSTEM_HANDLER(RoomOwnerChangeHandler)    // 47
SORV_SYSTEM_HANDLER(LobbyUpdateHandler)        // 48
SORV_SYSTEM_HANDLER(HandShakeHandler)          // 49
SORV_SYSTEM_HANDLER(UpdateRoomDataHandler)     // 53

#undef SORV_SYSTEM_HANDLER

}  // namespace sorv
