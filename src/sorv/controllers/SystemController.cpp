/*
 * Dispatches system messages by request id: the constructor fills a table of factories, and
 * handleMessage keeps each handler it makes in a second map. The handlers do the work and may call
 * back, SubscribeLobbyHandler for populateRoomList and LobbyUpdateHandler for handleMessage, so
 * dispatch has to bear being entered again.
 */
#include "sorv/controllers/SystemController.h"

#include <string>

#include "sorv/SorvClient.h"
#include "sorv/controllers/system/SystemHandlers.h"
#include "sorv/entities/Room.h"
#include "sorv/keys/SorvSystemControllerKeys.h"
#include "sorv/managers/RoomManager.h"

namespace sorv {

namespace {
// Gives every handler type the same signature, so that its maker fits the Factory table.
template <class H>
std::unique_ptr<IHandlerResponseMessage> make() {
    return std::make_unique<H>();
}
}  // namespace

SystemController::SystemController() : client_(SorvClient::getInstance()) {
    using K = SorvSystemControllerKeys;
    listSystemClasses = {
        {K::LOGIN, make<LoginHandler>},
        {K::JOIN_ROOM, make<JoinRoomHandler>},
        {K::CREATE_ROOM, make<CreateRoomHandler>},
        {K::SET_ROOM_VARIABLES, make<SetRoomVariablesHandler>},
        {K::SET_USER_VARIABLES, make<SetUserVariablesHandler>},
        {K::SUBSCRIBE_LOBBY, make<SubscribeLobbyHandler>},
        {K::SPECTATOR_TO_PLAYER, make<SpectatorToPlayerHandler>},
        {K::PLAYER_TO_SPECTATOR, make<PlayerToSpectatorHandler>},
        {K::PUBLIC_MESASAGE, make<PublicMessageHandler>},
        {K::USER_ENTER_ROOM, make<UserEnterRoomHandler>},
        {K::ROOM_COUNT_CHANGE, make<RoomCountChangeHandler>},
        {K::USER_LOST, make<UserLostHandler>},
        {K::ROOM_LOST, make<RoomLostHandler>},
        {K::USER_EXIT_ROOM, make<UserExitRoomHandler>},
        {K::ROOM_OWNER_CHANGE, make<RoomOwnerChangeHandler>},
        {K::LOBBY_UPDATE, make<LobbyUpdateHandler>},
        {K::HAND_SHAKE, make<HandShakeHandler>},
        {K::UPDATE_ROOM_DATA, make<UpdateRoomDataHandler>},
    };
}

void SystemController::handleMessage(Message& message) {
    auto cls = listSystemClasses.find(message.requestId);
    if (cls == listSystemClasses.end()) {
        client_.trace("==> There is no class with requestId = " +
                      std::to_string(message.requestId));
        return;
    }
    // The first message of an id adds an empty slot, filled from the factory. The reference stays
    // valid when a nested dispatch inserts another handler, because std::map does not move its
    // elements.
    auto& handler = listInstancedClasses[message.requestId];
    if (!handler) handler = cls->second();
    handler->handleResponse(message, *this, client_);
}

// The clearing comes before the check, so a value that is not an array still drops the old rooms.
void SystemController::populateRoomList(const nlohmann::json& rooms) {
    client_.getRoomManager()->clearRoom();
    if (!rooms.is_array()) return;
    for (const auto& array : rooms) {
        if (!array.is_array()) {
            client_.trace("populateRoomList: a room that is not an array is skipped");
            continue;
        }
        Room::fromJSON(array);
    }
}

}  // namespace sorv
