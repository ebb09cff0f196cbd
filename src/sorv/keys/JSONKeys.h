/*
 * Maps readable names to the short strings used as JSON keys in system messages. Some strings
 * serve two names, so what a key means depends on the message it is in.
 */
#pragma once

namespace sorv {

// Short keys of system messages.
class JSONKeys {
  public:
    // ROOM_ID and ROOM_INFO are the same key, so one JSON object can carry only one of them. Code
    // reading "r" must know from the request whether to expect an id or room data.
    static constexpr const char* ROOM_ID = "r";
    static constexpr const char* ROOM_INFO = "r";
    static constexpr const char* VAR_LIST = "vl";
    static constexpr const char* USER_LIST = "ul";
    static constexpr const char* USER_NAME = "un";
    static constexpr const char* USER_ID = "id";
    static constexpr const char* PASSWORD = "pw";
    static constexpr const char* ZONE = "zn";
    static constexpr const char* PRIVILEGE_ID = "pi";
    static constexpr const char* ROOM_LIST = "rl";
    static constexpr const char* USER_INFO = "u";
    static constexpr const char* LIST_JOINED_ROOM = "ljr";
    static constexpr const char* USER_COUNT = "uc";
    static constexpr const char* SPECTATOR_COUNT = "sc";
    static constexpr const char* ERROR = "ep";
    static constexpr const char* MAX_USER = "mu";
    static constexpr const char* MAX_SPECTATOR = "ms";
    // Shares "p" with PLAYER_ID below, and differs from PASSWORD, which is "pw". Changing either
    // string alters what is sent or looked up wherever that name is used.
    static constexpr const char* ROOM_PASSWORD = "p";
    static constexpr const char* ROOM_NAME = "n";
    static constexpr const char* IS_SPECTATOR = "sp";
    static constexpr const char* GROUP_LIST = "gl";
    static constexpr const char* GROUP_NAME = "gr";
    static constexpr const char* SESSION_TOKEN = "st";
    static constexpr const char* RECONNECT_TOKEN = "rt";
    static constexpr const char* SOCKET_KEY = "si";
    static constexpr const char* RECONNECT_RESULT = "rs";
    static constexpr const char* LOGIN_DATA = "ld";
    static constexpr const char* SERVER_TIME = "ste";
    static constexpr const char* PLAYER_ID = "p";
    static constexpr const char* ROOM_OWNER_ID = "ron";
    static constexpr const char* LIST_ROOM_OWNER_ID = "lro";
};

}  // namespace sorv
