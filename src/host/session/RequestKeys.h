/*
 * Names the command texts in two lists, one for commands from the server that have a handler and
 * one for the rest, and keeps that split at run time. Both lists become constants in one struct,
 * so code writes RequestKeys:: and the name in either case, while handled and others stay separate
 * tables. Moving a pair from one list to the other leaves its constant as it was but changes the
 * table it is found in. Order matters in the first list, which follows the command table.
 */
#pragma once

#include <string_view>
#include <utility>

namespace host {

// The command texts of the framework's feature messages and requests, both directions.
// Commands the server sends that have a handler, in the order the command table enters them:
#define VTOLA_HOST_HANDLED_COMMANDS(X)         \
    X(ITEM_BAR, "ib")                          \
    X(INVITE_JOIN_BOARD, "iv")                 \
    X(CONFIRM_INVITE_JOIN_BOARD, "cfi")        \
    X(UPDATE_ROOM_DATA, "urd")                 \
    X(RESPONSE_START_GAME, "resg")             \
    X(PLAY_MOVE, "pm")                         \
    X(GAME_DATA, "gd")                         \
    X(SEND_CHAT, "sc")                         \
    X(SEND_BUZZ, "sbz")                        \
    X(FRIEND_INFO, "gafd")                     \
    X(ASSOCIATION_USER, "gaa")                 \
    X(LOBBY_USER, "gauil")                     \
    X(GET_ITEM_BAR, "gtb")                     \
    X(ITEM_BAR_CATEGORY_ID, "ibc")             \
    X(GET_PERSONAL_INFO, "gpi")                \
    X(USER_USE_ASSET, "uua")                   \
    X(ASSETS_LIST, "al")                       \
    X(BUY_ASSET, "ba")                         \
    X(END_MATCH, "em")                         \
    X(UPDATE_MAX_BET, "umb")                   \
    X(CHANGE_STATUS_BOARD, "csb")              \
    X(GET_PERSONAL_ASSET_LIST, "gpal")         \
    X(AUTO_JOIN, "qp")                         \
    X(UPDATE_COIN_USER, "088")                 \
    X(DEALER_USER, "du")                       \
    X(LOCK_BOARD, "lb")                        \
    X(SEND_MAKE_FRIEND, "af")                  \
    X(CONFIRM_MAKE_FRIEND, "caf")              \
    X(PLAY_EMOTION, "ple")                     \
    X(UPDATE_BETCOIN_TIMEOUT, "ubt")           \
    X(CAPTURE_PHOTO, "cp")                     \
    X(ERRROR, "err")                           \
    X(MENU_LIST_ROOM, "lgi")                   \
    X(UPDATE_MATCHID, "umi")                   \
    X(GET_EXPANDCOIN_FOR_ASS, "geg")           \
    X(RECEIVE_ANNOUNCEMENT, "ra")              \
    X(USER_ONLINE_STATUS, "uos")               \
    X(ADMIN_ACTION, "aan")                     \
    X(RECEIVE_ITEM_BET, "176")                 \
    X(RECEIVE_LIST_FRIEND_ID, "lug")           \
    X(SYSTEM_NOTICE, "stn")                    \
    X(GET_LOCK_BOARD, "glb")                   \
    X(INVITE_JOIN_ASSOCIATION, "ija")          \
    X(CHECK_CONNECTION_STRENGTH, "ckcs")       \
    X(MAINTAIN_MES, "mt")                      \
    X(UPDATE_MAX_PLAYER, "ump")                \
    X(USER_LEVEL_TABLE, "ult")                 \
    X(AVATAR_COMMAND, "ava")                   \
    X(BOARD_BLACKLIST, "bbl")                  \
    X(USER_BLACKLIST, "ubl")                   \
    X(CHANGE_BOARD_PASSWORD_STATUS, "cbps")    \
    X(UPDATE_TOTAL_USER_IN_A_GROUP, "utu")     \
    X(MOVE_NEW_SERVER, "mns")                  \
    X(NOTICE_CHAT, "ntc")                      \
    X(DEFAULTBOARD_MAX_TAY, "dfbmt")           \
    X(GET_TOP_CAO_THU, "gtct")                 \
    X(GET_ALL_INFO_USER, "gaiu")               \
    X(CUSTOM_MAX_PLAYER, "cmplayer")           \
    X(OPEN_SETTINGS, "ost")                    \
    X(RECONNECT, "recodt")                     \
    X(LOGIN_OTHER_SESSION, "los")              \
    X(TOURNAMENT_BLOCKED_FUNCTION, "tbs")      \
    X(TOURNAMENT_INFO, "tif")                  \
    X(RESET_TIME_LOBBY, "rtil")                \
    X(TOURNAMENT_NUMTIMEOUT_USERLEAVE, "ttau") \
    X(JACK_POT, "jpi")                         \
    X(JACKPOT_ACTIVE, "jpat")                  \
    X(JACKPOT_RATE, "jpr")                     \
    X(STAR_HANDLER, "shlr")                    \
    X(GOPGA_INFO, "ggi")

// The other commands: requests only, sub-command values, and texts no one sends or handles.
#define VTOLA_HOST_OTHER_COMMANDS(X)               \
    X(CREATE_ROOM, "cr")                           \
    X(JOIN_ROOM, "jr")                             \
    X(REQUEST_START_GAME, "rsg")                   \
    X(KICK_USER_AFTER_MATCH, "kam")                \
    X(UPDATE_TIME_PLAY, "utp")                     \
    X(PASSWORD_BOARD, "pwb")                       \
    X(APPLY_SETTINGS_FOR_NEW_MATCH, "asfnm")       \
    X(GET_EXT_COMMAND_REQUEST, "gecr")             \
    X(LEAVE_ROOM_BY_USER, "lrbu")                  \
    X(PING, "ping")                                \
    X(CHAT, "ch")                                  \
    X(BUZZ, "buzz")                                \
    X(FRIENDINFO, "gafd")                          \
    X(LOBBYUSER, "gauil")                          \
    X(ASSUSERS, "gaa")                             \
    X(GET_NEXT_ITEM, "gni")                        \
    X(SEND_COMPLAIN, "cmp")                        \
    X(GET_BANG_CHU_NAME, "gbcn")                   \
    X(ADMIN_KICK_BOARD, "kb")                      \
    X(ADMIN_KICK_USER, "aku")                      \
    X(SET_PASS, "sp")                              \
    X(JOIN_ROOM_WITH_PASSWORD, "jrwp")             \
    X(UPLOAD_AVATAR, "ula")                        \
    X(ACTIVE_AVATAR, "aca")                        \
    X(GET_ALL_AVATAR, "gat")                       \
    X(GET_AVATAR_BOARD_BLACKLIST, "gab")           \
    X(ADD_BOARD_BLACKLIST, "aub")                  \
    X(REMOVE_BOARD_BLACKLIST, "reb")               \
    X(ADD_TO_USER_BLACKLIST, "auu")                \
    X(GET_ALL_FROM_USER_BLACKLIST, "gau")          \
    X(REMOVE_FROM_USER_BLACKLIST, "reu")           \
    X(REFRESH_USER_IN_BOARD, "ruib")               \
    X(CALL_WS, "cws")                              \
    X(CONFIRM_INVITE_JOIN_BOARD_RABBITMQ, "cfimq") \
    X(SPECIFIC_ITEM_BAR, "sib")                    \
    X(BUY_ITEM, "bi")                              \
    X(UN_AUTO_JOIN, "uaj")                         \
    X(GIVE_ITEM_BAR, "gib")                        \
    X(STAND_UP, "su")                              \
    X(CONFIRM_JOIN_ASSOCIATION, "cfjb")            \
    X(REMAIN_TIME_TOUR, "rtt")

// A text may stand in both tables under two names: "gafd" is FRIEND_INFO among the handled and
// FRIENDINFO among the others, and "gauil" and "gaa" are doubled likewise. So finding a text in
// others doesn't prove that it has no handler; look in handled for that. Commands stay texts even
// when they look like numbers: "088" read as a number would become 88 and no longer match.
struct RequestKeys {
// JSONKeys.h uses the same macro name. That works because each use ends in #undef; defining it
// again with a different body while it is still defined is an error. The same holds between the
// constants and the two tables here. One definition serves both lists, so it is undefined only
// after the second.
#define VTOLA_X(name, text) static constexpr const char* name = text;
    // Both lists expand into the same scope, so a name may be used once across the two: adding
    // LOCK_BOARD to the other list as well would fail to compile as a redeclared member. A
    // repeated text gives no such error.
    VTOLA_HOST_HANDLED_COMMANDS(VTOLA_X)
    VTOLA_HOST_OTHER_COMMANDS(VTOLA_X)
#undef VTOLA_X

    static constexpr std::pair<std::string_view, std::string_view> handled[] = {
#define VTOLA_X(name, text) {#name, text},
        VTOLA_HOST_HANDLED_COMMANDS(VTOLA_X)
#undef VTOLA_X
    };
    // Built from the second list alone, with rows such as {"CREATE_ROOM", "cr"}. The array size
    // comes from the number of rows, so it grows with the list; loop with a range-for or
    // std::size, as no end marker row is added. The views point at string literals, which last for
    // the whole program, so they can be kept.
    static constexpr std::pair<std::string_view, std::string_view> others[] = {
#define VTOLA_X(name, text) {#name, text},
        VTOLA_HOST_OTHER_COMMANDS(VTOLA_X)
#undef VTOLA_X
    };
};

}  // namespace host
