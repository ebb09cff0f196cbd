/*
 * Gives the request ids of controller 0 as compile-time integers, usable without an instance. The
 * numbers have gaps and each value is written out, so adding or reordering constants shifts no
 * other id; a new one needs a number not already in the list, which runs from 1 to 53.
 */
#pragma once

namespace sorv {

// System request ids (controller 0).
class SorvSystemControllerKeys {
  public:
    static constexpr int LOGIN = 1;
    static constexpr int JOIN_ROOM = 4;
    static constexpr int CREATE_ROOM = 6;
    static constexpr int SET_ROOM_VARIABLES = 11;
    static constexpr int SET_USER_VARIABLES = 12;
    static constexpr int LEAVE_ROOM = 14;
    static constexpr int SUBSCRIBE_LOBBY = 15;
    static constexpr int SPECTATOR_TO_PLAYER = 17;
    static constexpr int PLAYER_TO_SPECTATOR = 18;
    static constexpr int PUBLIC_MESASAGE = 20;
    static constexpr int USER_ENTER_ROOM = 41;
    static constexpr int ROOM_COUNT_CHANGE = 42;
    static constexpr int USER_LOST = 43;
    static constexpr int ROOM_LOST = 44;
    static constexpr int USER_EXIT_ROOM = 45;
    static constexpr int ROOM_OWNER_CHANGE = 47;
    static constexpr int LOBBY_UPDATE = 48;
    static constexpr int HAND_SHAKE = 49;
    static constexpr int JOIN_LOBBY = 50;
    static constexpr int UPDATE_ROOM_DATA = 53;
};

}  // namespace sorv
