// The room and user notices: each changes the client's rooms and users, then raises its events
// in the order a listener relies on (owner change first, user still in the room while it
// leaves, room already gone when it is lost).
#include <exception>
#include <optional>

#include "sorv/SorvClient.h"
#include "sorv/SorvJson.h"
#include "sorv/controllers/SystemController.h"
#include "sorv/controllers/system/SystemHandlers.h"
#include "sorv/entities/Room.h"
#include "sorv/keys/JSONKeys.h"
#include "sorv/keys/SorvKeys.h"
#include "sorv/keys/SorvSystemControllerKeys.h"
#include "sorv/managers/RoomManager.h"

namespace sorv {

namespace {

using K = JSONKeys;
using nlohmann::json;

// Null when no such room is held. The returned pointer keeps the room usable after its removal
// from the manager, on which RoomLostHandler relies.
RoomPtr heldRoom(SorvClient& client, double id) {
    return client.getRoomManager()->getRoomById(id);
}

// NaN differs from every owner id, itself included, so a room without owner always changes.
void ownerCheck(SorvClient& client, Room& room, double roomId, double newOwner) {
    const double previous = room.getOwnerId();
    // With owner 7, a notice naming 7 stops here; one naming 9 goes on, and so does one without
    // the id, which reads as NaN.
    if (previous == newOwner) return;
    // Stored before the event, so a listener that asks the room gets the new owner; the old one is
    // found only in the event.
    room.setOwnerId(newOwner);
    SorvEventData data;
    data.roomId = roomId;
    data.previousOwnerId = previous;
    data.newOwnerId = newOwner;
    client.raise(SorvServerEvent::ROOM_CHANGE_OWNER, std::move(data));
}

// Raises no event per user: a caller that announces anything announces the room as a whole. A
// malformed entry costs only itself.
void addUsers(SorvClient& client, Room& room, const json& userArrays) {
    for (const auto& array : userArrays) {
        if (!array.is_array()) {
            client.trace("a user that is not an array is skipped");
            continue;
        }
        room.addUser(User::fromJSONArray(array));
    }
}

// The user id of "u" in notices 43 and 45: element 0 of an array.
double userIdOfArray(const json& content) {
    // An array starting with 15 gives 15. A missing field or another type becomes an empty array,
    // whose element 0 reads as NaN.
    return runtime::wire::numberOrNaN(runtime::wire::arrayOrEmpty(content, K::USER_INFO), 0);
}

// A user who changes between player and spectator, found after the owner check of the room;
// nullopt when the room or the user is not held.
struct Switch {
    double roomId;
    double userId;
    UserPtr user;
    SorvEventData data() const {
        SorvEventData d;
        d.userId = userId;
        d.roomId = roomId;
        return d;
    }
};

// Shared by both switch notices. The owner check comes before the user lookup, so a new owner is
// stored and announced even when the user is unknown and nullopt follows. Unlike the enter and
// exit notices, it is made for every held room, game or not.
std::optional<Switch> switchingUser(SorvClient& client, const json& c) {
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    // Here the field is a plain number, not the array that userIdOfArray reads.
    const double userId = runtime::wire::numberOrNaN(c, K::USER_INFO);
    auto room = heldRoom(client, roomId);
    if (!room) return std::nullopt;
    ownerCheck(client, *room, roomId, runtime::wire::numberOrNaN(c, K::ROOM_OWNER_ID));
    auto user = room->getUserById(userId);
    if (!user) return std::nullopt;
    return Switch{roomId, userId, std::move(user)};
}

}  // namespace

void JoinRoomHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    // Any error value other than null counts, even 0 or false, whereas LoginHandler tests for a
    // truthy one. The failure is only traced; no JOIN_ROOM follows.
    if (const json* ep = runtime::wire::at(c, K::ERROR); ep && !ep->is_null()) {
        // A text is traced as it stands, since stringify would put it in quotes.
        client.trace(ep->is_string() ? ep->get<std::string>() : SorvJson::stringify(*ep));
        return;
    }
    auto room = Room::fromJSON(runtime::wire::member(c, K::ROOM_INFO));
    // The users are added before the event, so a JOIN_ROOM listener finds the room filled.
    addUsers(client, *room, runtime::wire::arrayOrEmpty(c, K::USER_LIST));
    // A room that is not a game becomes the lobby. UserLostHandler falls back on this id when its
    // notice lists no rooms.
    if (!room->IsGame()) client.lobbyRoomId = room->getId();
    client.currentGroup = room->getGroupId();
    SorvEventData data;
    data.room = room;
    client.raise(SorvServerEvent::JOIN_ROOM, std::move(data));
}

void CreateRoomHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    auto room = Room::fromJSON(runtime::wire::member(message.content, K::ROOM_INFO));
    // Adds the client's own user only if it owns the new room; before a login, or for another
    // owner, the room gets no user here.
    if (const auto& me = client.getME(); me && room->getOwnerId() == me->getId()) room->addUser(me);
    SorvEventData data;
    data.room = room;
    client.raise(SorvServerEvent::CREATE_ROOM, std::move(data));
}

void SetRoomVariablesHandler::handleResponse(const Message& message, IController&,
                                             SorvClient& client) {
    const auto& c = message.content;
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    auto room = heldRoom(client, roomId);
    if (!room) return;
    room->setVariables(runtime::wire::arrayOrEmpty(c, K::VAR_LIST));
    SorvEventData data;
    data.roomId = roomId;
    // Read back from the room after the change, so the event shows its resulting variables and not
    // the raw entries of the notice.
    data.listVariables = room->getVariables();
    client.raise(SorvServerEvent::SET_ROOM_VARIABLES, std::move(data));
}

void SetUserVariablesHandler::handleResponse(const Message& message, IController&,
                                             SorvClient& client) {
    const auto& c = message.content;
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    const double userId = runtime::wire::numberOrNaN(c, K::USER_INFO);
    UserPtr user;
    if (auto room = heldRoom(client, roomId)) {
        // A held room decides alone: if the user is not in it, the notice is dropped, even when it
        // names the client's own user. That user is tried only when the room is not held.
        user = room->getUserById(userId);
    } else if (const auto& me = client.getME(); me && me->getId() == userId) {
        user = me;
    }
    if (!user) return;
    user->setVariables(runtime::wire::arrayOrEmpty(c, K::VAR_LIST));
    SorvEventData data;
    data.roomId = roomId;
    data.userId = userId;
    data.listVariables = user->getVariables();
    client.raise(SorvServerEvent::SET_USER_VARIABLES, std::move(data));
}

void SubscribeLobbyHandler::handleResponse(const Message& message, IController& controller,
                                           SorvClient& client) {
    // The reference cast throws std::bad_cast for any other controller; SystemController passes
    // itself. A missing list arrives as an empty array, which leaves the old rooms dropped and
    // adds none.
    dynamic_cast<SystemController&>(controller)
        .populateRoomList(runtime::wire::arrayOrEmpty(message.content, K::ROOM_LIST));
    SorvEventData data;
    data.listRooms = client.getRoomManager()->getRoomList();
    client.raise(SorvServerEvent::SUBSCRIBE_LOBBY, std::move(data));
}

void SpectatorToPlayerHandler::handleResponse(const Message& message, IController&,
                                              SorvClient& client) {
    const auto s = switchingUser(client, message.content);
    if (!s) return;
    // Here the notice carries the new player id, while in the opposite switch the same field holds
    // the one given up.
    s->user->setPlayerId(runtime::wire::int32Wrapped(message.content, K::PLAYER_ID));
    client.raise(SorvServerEvent::SPECTATOR_TO_PLAYER, s->data());
}

void PlayerToSpectatorHandler::handleResponse(const Message& message, IController&,
                                              SorvClient& client) {
    const auto s = switchingUser(client, message.content);
    if (!s) return;
    // A spectator has player id -1. The user's old id is overwritten here, so the event takes the
    // previous one from the notice.
    s->user->setPlayerId(-1);
    SorvEventData data = s->data();
    data.previousPlayerId = runtime::wire::int32Wrapped(message.content, K::PLAYER_ID);
    client.raise(SorvServerEvent::PLAYER_TO_SPECTATOR, std::move(data));
}

// Nothing is looked up: the event goes out even if the room or the user is not held, and without
// an "m" its msg keeps the default value.
void PublicMessageHandler::handleResponse(const Message& message, IController&,
                                          SorvClient& client) {
    const auto& c = message.content;
    SorvEventData data;
    data.userId = runtime::wire::numberOrNaN(c, "u");
    data.roomId = runtime::wire::numberOrNaN(c, "r");
    if (const json* m = runtime::wire::at(c, "m")) data.msg = *m;
    client.raise(SorvServerEvent::PUBLIC_MESSAGE, std::move(data));
}

// A notice for a room that is not held is ignored before its user is examined, so the exception
// below can arise only for a held room. For an element of a batch, LobbyUpdateHandler catches it
// and goes on.
void UserEnterRoomHandler::handleResponse(const Message& message, IController&,
                                          SorvClient& client) {
    const auto& c = message.content;
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    auto room = heldRoom(client, roomId);
    if (!room) return;
    const json* u = runtime::wire::at(c, K::USER_INFO);
    // Checked before anything changes, so a bad notice leaves the room as it was.
    if (!u || !u->is_array()) throw std::invalid_argument("USER_ENTER_ROOM without a user array");
    if (room->IsGame())
        ownerCheck(client, *room, roomId, runtime::wire::numberOrNaN(c, K::ROOM_OWNER_ID));
    auto user = User::fromJSONArray(*u);
    // Added before the event, so a listener that counts the room's users already sees the new one.
    room->addUser(user);
    SorvEventData data;
    data.user = user;
    data.room = room;
    client.raise(SorvServerEvent::USER_ENTER_ROOM, std::move(data));
}

// Passes the counts on without looking up or changing the room, so the event also comes for rooms
// the client does not hold.
void RoomCountChangeHandler::handleResponse(const Message& message, IController&,
                                            SorvClient& client) {
    const auto& c = message.content;
    SorvEventData data;
    data.roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    data.numberOfUsers = runtime::wire::int32Wrapped(c, K::USER_COUNT);
    data.numberOfSpectators = runtime::wire::int32Wrapped(c, K::SPECTATOR_COUNT);
    client.raise(SorvServerEvent::ROOM_COUNT_CHANGE, std::move(data));
}

// The user may be in several rooms, and USER_LOST is raised once for each held room that contains
// him. Without a room list, only the lobby is handled.
void UserLostHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    const double userId = userIdOfArray(c);
    auto lose = [&](const RoomPtr& room) {
        auto user = room->getUserById(userId);
        if (!user) return;
        SorvEventData data;
        data.user = user;
        client.raise(SorvServerEvent::USER_LOST, std::move(data));
        // The local pointer keeps the user alive here, even if a listener has already taken him
        // out of the room.
        room->removeUser(*user);
    };
    const json* ljr = runtime::wire::at(c, K::LIST_JOINED_ROOM);
    if (!ljr || !ljr->is_array()) {
        if (auto lobby = heldRoom(client, client.lobbyRoomId)) lose(lobby);
        return;
    }
    const json& lro = runtime::wire::arrayOrEmpty(c, K::LIST_ROOM_OWNER_ID);
    // The two lists run in parallel: with rooms [4, 9] and owners [7, 3], room 4 is checked
    // against owner 7 and room 9 against owner 3. The shared index keeps them aligned when a room
    // is skipped.
    for (size_t i = 0; i < ljr->size(); ++i) {
        const double roomId = runtime::wire::numberOrNaN(*ljr, i);
        auto room = heldRoom(client, roomId);
        if (!room) continue;
        if (room->IsGame()) ownerCheck(client, *room, roomId, runtime::wire::numberOrNaN(lro, i));
        lose(room);
    }
}

void RoomLostHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const double roomId = runtime::wire::numberOrNaN(message.content, K::ROOM_ID);
    auto room = heldRoom(client, roomId);
    if (!room) return;
    client.getRoomManager()->removeRoomById(roomId);
    SorvEventData data;
    data.roomId = roomId;
    // Read after the removal, which works because the local pointer still holds the room.
    data.roomName = room->getName();
    client.raise(SorvServerEvent::ROOM_LOST, std::move(data));
}

void UserExitRoomHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    auto room = heldRoom(client, roomId);
    if (!room) return;
    if (room->IsGame())
        ownerCheck(client, *room, roomId, runtime::wire::numberOrNaN(c, K::ROOM_OWNER_ID));
    // The owner change above stands even if the leaving user is not found; only the exit event is
    // then left out.
    auto user = room->getUserById(userIdOfArray(c));
    if (!user) return;
    SorvEventData data;
    data.user = user;
    data.room = room;
    client.raise(SorvServerEvent::USER_EXIT_ROOM, std::move(data));
    room->removeUser(*user);
}

void RoomOwnerChangeHandler::handleResponse(const Message& message, IController&,
                                            SorvClient& client) {
    const auto& c = message.content;
    const double roomId = runtime::wire::numberOrNaN(c, K::ROOM_ID);
    // In this notice the user field holds the new owner's id as a plain number. The change is
    // announced by ownerCheck, so an unchanged owner raises nothing.
    if (auto room = heldRoom(client, roomId))
        ownerCheck(client, *room, roomId, runtime::wire::numberOrNaN(c, K::USER_INFO));
}

// Sends each element back through the controller as if it had arrived alone, with its "a" as
// request id and the whole element as content. Their events are therefore raised one by one, in
// the order of the batch.
void LobbyUpdateHandler::handleResponse(const Message& message, IController& controller,
                                        SorvClient& client) {
    for (const auto& element : runtime::wire::arrayOrEmpty(message.content, K::USER_LIST)) {
        const int32_t requestId = runtime::wire::int32Wrapped(element, "a");
        // Server data must not drive recursion: a batch inside a batch is not opened.
        if (requestId == SorvSystemControllerKeys::LOBBY_UPDATE) {
            client.trace("LobbyUpdateHandler: a batch inside a batch is skipped");
            continue;
        }
        // One bad element does not cost the others.
        try {
            // If the second of three elements throws, the first and third still take effect.
            // Nothing is rolled back: what the second changed before its exception stays.
            Message notice(SorvKeys::CORE_SYSTEM_CONTROLLER_ID, requestId, element);
            controller.handleMessage(notice);
        } catch (const std::exception& e) {
            client.trace(std::string("LobbyUpdateHandler: element dropped: ") + e.what());
        }
    }
}

// Refreshes a room and its users quietly: unlike JoinRoomHandler, it leaves lobbyRoomId and
// currentGroup alone and raises no room event, so listeners learn of the new data only by asking
// the room.
void UpdateRoomDataHandler::handleResponse(const Message& message, IController&,
                                           SorvClient& client) {
    const auto& c = message.content;
    client.trace("UpdateRoomDataHandler: " + SorvJson::stringify(c));
    auto room = Room::fromJSON(runtime::wire::member(c, K::ROOM_INFO));
    addUsers(client, *room, runtime::wire::arrayOrEmpty(c, K::USER_LIST));
}

}  // namespace sorv
