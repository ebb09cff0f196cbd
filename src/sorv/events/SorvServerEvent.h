#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/net/WireValue.h"
#include "sorv/data/Message.h"
#include "sorv/data/RequestCommand.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace sorv {

// The one data object of a SorvServerEvent. Each type fills the fields it names; the others
// keep their defaults (ids NaN, rooms and users null).
struct SorvEventData {
    // CONNECTED, CONNECTION_CLOSE, CONNECTION_ERROR, SECURITY_ERROR, RECONNECT_FAILED
    std::string hostName;
    int32_t port = 0;
    bool isReconnected = false;
    // RECONNECT
    bool result = false;
    // LOGIN_OK
    std::string zone;
    double serverTime = runtime::wire::NaN;
    // RECEIVE_SERVER_DATA: the message itself; RECEIVE_EXTENSION_DATA: the command itself
    Message message;
    RequestCommand command;
    // room and user notices
    RoomPtr room;
    UserPtr user;
    double roomId = runtime::wire::NaN;
    double userId = runtime::wire::NaN;
    std::string roomName;
    nlohmann::json listVariables;
    std::vector<RoomPtr> listRooms;
    int32_t previousPlayerId = 0;
    double previousOwnerId = runtime::wire::NaN;
    double newOwnerId = runtime::wire::NaN;
    int32_t numberOfUsers = 0;
    int32_t numberOfSpectators = 0;
    // PUBLIC_MESSAGE: the chat text as it came
    nlohmann::json msg;
    // "trace"
    std::string text;
};

// Raised on the SorvClient singleton, never on a socket; does not bubble.
class SorvServerEvent : public runtime::EventOf<SorvServerEvent> {
  public:
    static constexpr const char* CONNECTED = "CONNECTED";
    static constexpr const char* CONNECTION_CLOSE = "NOT_CONNECTED";
    static constexpr const char* CONNECTION_ERROR = "ERROR_IO";
    static constexpr const char* SECURITY_ERROR = "ERROR_SECURITY";
    static constexpr const char* RECONNECT = "RECONNECT";
    // Every reconnect attempt of a socket has failed; nothing more is tried for it.
    static constexpr const char* RECONNECT_FAILED = "RECONNECT_FAILED";
    static constexpr const char* LOGIN_OK = "LOGIN_OK";
    static constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr const char* RECEIVE_SERVER_DATA = "RECEIVE_SERVER_DATA";
    static constexpr const char* RECEIVE_EXTENSION_DATA = "RECEIVE_EXTENSION_DATA";
    static constexpr const char* JOIN_ROOM = "JOIN_ROOM";
    static constexpr const char* CREATE_ROOM = "CREATE_ROOM";
    static constexpr const char* SET_ROOM_VARIABLES = "SET_ROOM_VARIABLES";
    static constexpr const char* SET_USER_VARIABLES = "SET_USER_VARIABLES";
    static constexpr const char* SUBSCRIBE_LOBBY = "SUBSCRIBE_LOBBY";
    static constexpr const char* SPECTATOR_TO_PLAYER = "SPECTATOR_TO_PLAYER";
    static constexpr const char* PLAYER_TO_SPECTATOR = "PLAYER_TO_SPECTATOR";
    static constexpr const char* PUBLIC_MESSAGE = "PUBLIC_MESSAGE";
    static constexpr const char* USER_ENTER_ROOM = "USER_ENTER_ROOM";
    static constexpr const char* ROOM_COUNT_CHANGE = "ROOM_COUNT_CHANGE";
    static constexpr const char* USER_LOST = "USER_LOST";
    static constexpr const char* ROOM_LOST = "ROOM_LOST";
    static constexpr const char* USER_EXIT_ROOM = "USER_EXIT_ROOM";
    static constexpr const char* ROOM_CHANGE_OWNER = "ROOM_CHANGE_OWNER";
    // The client's developer traces (data.text).
    static constexpr const char* TRACE = "trace";

    explicit SorvServerEvent(std::string type, SorvEventData data = {})
        : EventOf(std::move(type)), data(std::move(data)) {}

    SorvEventData data;
};

// A spare event with a data object; nothing raises it.
class LoadEvent : public runtime::EventOf<LoadEvent> {
  public:
    explicit LoadEvent(std::string type, nlohmann::json data = nullptr)
        : EventOf(std::move(type)), data(std::move(data)) {}
    nlohmann::json data;
};

}  // namespace sorv
