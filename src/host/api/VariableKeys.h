/*
 * Expands one list of names and wire texts twice: into string constants for code that names a
 * variable directly, and into a table of name and text pairs that can be walked at run time. Both
 * come from the same macro, so an entry added to the list appears in both and they can't drift
 * apart. A text is part of the protocol, while a name matters only to the C++ code and to the
 * first half of each pair.
 */
#pragma once

#include <string_view>
#include <utility>

namespace host {

// Names of the room and user variables, as the server sends them.
#define VTOLA_HOST_VARIABLE_KEYS(X)  \
    X(USER_INFO, "vtuv")             \
    X(ROOM_INFO, "vtrv")             \
    X(ROOM_NAME, "rn")               \
    X(ARR_NICK, "arn")               \
    X(BOARD_TYPE, "bty")             \
    X(BOARD_STATE, "bos")            \
    X(BET_COIN, "bc")                \
    X(TIME_OUT, "to")                \
    X(BOARD_STATUS, "bst")           \
    X(USER_ID, "uid")                \
    X(TIME_PLAY, "tp")               \
    X(NICK_NAME, "nn")               \
    X(EMOTION_PATH, "ep")            \
    X(BET_CONDITION, "bt")           \
    X(USER_TYPE, "utid")             \
    X(CATEGORY_USER, "cu")           \
    X(AWARDED_THRESHOLD_TIME, "att") \
    X(PUB_ID, "puid")                \
    X(FULL_NAME, "fn")               \
    X(GENDER, "gd")                  \
    X(LEVEL, "lvn")                  \
    X(EXP_SCORE, "es")               \
    X(COIN, "c")                     \
    X(AWARDED_COIN_TIME, "act")      \
    X(ASSOCIATION_NAME, "an")        \
    X(ASSOCIATION_ID, "sid")         \
    X(FREE_BET, "fb")                \
    X(IS_ASS_OWNER, "iao")           \
    X(IS_SUB_ASS_OWNER, "iso")       \
    X(ASSOCIATION_LEVEL, "la")       \
    X(ASSOCIATION_LEVEL_NAME, "ln")  \
    X(OWNER_NICK_NAME, "onn")        \
    X(TRANSFER_NO, "tn")             \
    X(IS_PLAYER, "isp")              \
    X(POSITION, "pos")               \
    X(IS_ROOM_OWNER, "iro")          \
    X(PLAYER_NO, "pn")               \
    X(IS_LOCKED, "lb")               \
    X(NUM_VIEW, "numView")           \
    X(ITEM_BAR_INFO, "ibs")          \
    X(OWNER_COIN, "owc")             \
    X(USER_TOOL_KIND, "ulk")         \
    X(ROOM_TYPE, "rti")              \
    X(ROOM_ID, "rid")                \
    X(MATCH_ID, "MID")               \
    X(SERVER_TIME, "st")             \
    X(RULES, "rules")                \
    X(NEXT_LEVEL_EXP_SCORE, "nEXP")  \
    X(HAS_PASSWORD, "pass")          \
    X(MAX_BET, "mb")                 \
    X(CUSTOM_MAX_PLAYER, "cmp")      \
    X(TOTAL_PLAYER, "ttp")           \
    X(OWNER_ID, "oid")               \
    X(REAL_COIN, "rcou")             \
    X(BOARD_TYPE_ID, "btyp")         \
    X(IS_ACTIVE_JACKPOT, "hjb")      \
    X(IS_SOLO, "isolo")              \
    X(IS_GOPGA, "isGopGa")           \
    X(IS_SETUP_FIRSTTIME, "isSetupFT")

// Holds only static constants, so no instance is needed. The table keeps the order of the list,
// and its views point at string literals, which live as long as the program.
struct VariableKeys {
// USER_ID with "uid" becomes a constant USER_ID that points to "uid". These are plain pointers:
// compare them through a string or string_view, as == between two pointers compares addresses.
#define VTOLA_X(name, text) static constexpr const char* name = text;
    // The helper macro is undefined right after this use, because the table below defines it again
    // with another body.
    VTOLA_HOST_VARIABLE_KEYS(VTOLA_X)
#undef VTOLA_X

    static constexpr std::pair<std::string_view, std::string_view> all[] = {
#define VTOLA_X(name, text) {#name, text},
        VTOLA_HOST_VARIABLE_KEYS(VTOLA_X)
#undef VTOLA_X
    };
};

}  // namespace host
