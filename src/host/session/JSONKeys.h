/*
 * Turns one list of name and text pairs into both compile-time constants and a table that can be
 * walked, so the two can't drift apart. VTOLA_HOST_JSON_KEYS takes a macro as its argument and
 * applies it to each pair; JSONKeys expands it once to declare constants and once to write table
 * rows, so a new key needs one new X line. Names must be unique, since each becomes a member, but
 * texts may repeat: USER_ID and Chat_Type_Room are both "uid", and a search of the table by text
 * meets USER_ID first.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace host {

// The short wire keys of the framework's requests, replies and login data. A vocabulary of its
// own: the socket client's system keys (sorv::JSONKeys) and the variable names (VariableKeys)
// are others, and a text may stand in more than one of them.
#define VTOLA_HOST_JSON_KEYS(X)                             \
    /* login data and identity */                           \
    X(USER_ID, "uid")                                       \
    X(EMAIL, "em")                                          \
    X(PASSWORD, "pass")                                     \
    X(GAME_ID, "gid")                                       \
    X(ROOM_INFO, "ri")                                      \
    X(IS_CLIENT_MOBILE, "icmb")                             \
    X(MOBILE_DEVICE_INFO, "mdif")                           \
    X(USER_IMEI, "uvdt")                                    \
    X(USER_NAME, "un")                                      \
    X(NICK_NAME, "nn")                                      \
    X(LEVEL_NO, "ln")                                       \
    X(COIN, "c")                                            \
    /* board, seat and match settings */                    \
    X(ROOM_ID, "rid")                                       \
    X(POSITION, "pos")                                      \
    X(PLAYER_NO, "pn")                                      \
    X(BET_COIN, "bc")                                       \
    X(TIME_OUT, "to")                                       \
    X(RULES, "rules")                                       \
    X(IS_SOLO, "isolo")                                     \
    X(IS_GOPGA, "isGopGa")                                  \
    X(CUSTOM_MAX_PLAYER, "cmp")                             \
    X(LIST_CARD, "lc")                                      \
    X(TOTAL_PLAYER, "ttp")                                  \
    X(MAX_PLAYER, "map")                                    \
    X(MIN_PLAYER, "mip")                                    \
    X(LOCK_BOARD, "lb")                                     \
    X(BOARD_STATUS, "bst")                                  \
    X(BOARD_STATE, "bs")                                    \
    X(CONFIRM_ACCEPT_START_MATCH, "casm")                   \
    X(CONFIRM_STATUS, "cft")                                \
    X(LIST_DEFAULT_ROOM, "ldr")                             \
    X(MAX_ITEM, "mxi")                                      \
    X(MAX_MILLION_ITEM, "mmi")                              \
    X(IS_FROM_SETTING, "ifs")                               \
    X(SUB_COMMAND, "scm")                                   \
    X(LIST_USER_ID, "lui")                                  \
    /* end of match and game messages */                    \
    X(SUCCESS, "suc")                                       \
    X(RESULT_DATA, "rd")                                    \
    X(MORE_INFO, "rmi")                                     \
    X(LIST_PLAYER_NO, "pl")                                 \
    X(DEALER_USER, "du")                                    \
    X(MATCH_ID, "MID")                                      \
    X(GAME, "g")                                            \
    X(COMMAND, "cmd")                                       \
    X(TAIXIU_MAX_BET, "mb")                                 \
    /* chat, notices, emotions and errors */                \
    X(CONTENT_CHAT, "cc")                                   \
    X(NICK_CHAT, "nc")                                      \
    X(NICK_SEND, "ns")                                      \
    X(USER_ID_SEND, "uisr")                                 \
    X(SERVER_TIME, "st")                                    \
    X(MESSAGE, "mess")                                      \
    X(MESSAGE_SHOW, "ms")                                   \
    X(ERROR_MESSAGE, "msg")                                 \
    X(ERROR_CODE, "ec")                                     \
    X(NOTICE_TYPE, "nt")                                    \
    X(ANNOUNCEMENT, "anc")                                  \
    X(IS_ANNOUNCEMENT_REPEAT, "rpa")                        \
    X(EMOTION_NAME, "emn")                                  \
    X(VARIABLE_VALUE, "v")                                  \
    X(MINUTE_TO_UPDATE, "mutc")                             \
    /* friends, invitations and associations */             \
    X(USERID_RECIEVER, "rec")                               \
    X(AGRREE, "agr")                                        \
    X(TYPE_OF_REQUEST, "tor")                               \
    X(STATUS_OF_REQUEST, "sor")                             \
    X(ASSOCIATION_ID, "sid")                                \
    X(ASSSOCIATION_NAME, "an")                              \
    X(OWNER_ASSOCIATION_NAME, "onn")                        \
    X(RECEIVE_LIST_FRIEND_ID, "lug")                        \
    /* item bar, assets, avatars and jackpot */             \
    X(ITEM_ID, "iid")                                       \
    X(ITEM_NAME, "itn")                                     \
    X(IMAGE_PATH, "imp")                                    \
    X(PRICE, "pr")                                          \
    X(PHASE, "ph")                                          \
    X(TIME_EACH_PHASE, "tep")                               \
    X(IS_SUB_MOVIE, "ism")                                  \
    X(DIRECTION, "dit")                                     \
    X(ITEM_BAR_MENU, "da")                                  \
    X(KIND, "ki")                                           \
    X(GET_ITEM_BAR_CATEGOGY, "ibc")                         \
    X(GET_ITEM_BAR, "gtb")                                  \
    X(BUY_ITEM_BAR, "bi")                                   \
    X(ITEM_BAR_CATEGORY_ID, "ibci")                         \
    X(ASSET_TYPE, "at")                                     \
    X(ASSETS_NAME, "an")                                    \
    X(STATUS, "s")                                          \
    X(NAME, "Name")                                         \
    X(IMAGE, "img")                                         \
    X(REMAIN_TIME, "rm")                                    \
    X(ITEM_BET_PATH, "itbp")                                \
    X(AVATAR_PATH, "avp")                                   \
    X(AVATAR_ID, "avid")                                    \
    X(AVATAR_TYPE, "avt")                                   \
    X(ROOT_PRICE, "rp")                                     \
    X(DESCRIPTION, "dst")                                   \
    X(QUANTITY, "qti")                                      \
    X(IS_UPLOAD, "iu")                                      \
    X(ARR_NICK, "arn")                                      \
    X(RATE_ID, "jprid")                                     \
    /* lobby lists, level table, tournaments, admin */      \
    X(LIST_GROUP_DATA, "lgd")                               \
    X(UPDATE_TOTAL_USER_IN_A_GROUP, "utu")                  \
    X(NUM_USER, "num")                                      \
    X(USER_INFO_LIST, "uifl")                               \
    X(USER_LEVEL_TABLE, "ult")                              \
    X(TOUR_ID, "tid")                                       \
    X(IS_CAN_CHAT, "icc")                                   \
    X(USER_LEAVING_ON_PLAYING, "ULOP")                      \
    X(ADMIN_ACTION_TYPE, "aat")                             \
    /* the rest of the vocabulary shared with the server */ \
    X(Chat_Type_Room, "uid")                                \
    X(GIVE_ONE, "go")                                       \
    X(Giver_NICK_NAME, "gnn")                               \
    X(ITEM_BAR_INFO, "ibi")                                 \
    X(IS_FIRST_LOAD, "ifl")                                 \
    X(GENDER, "gd")                                         \
    X(LEVEL, "l")                                           \
    X(ID, "id")                                             \
    X(PATH_FILE, "pl")                                      \
    X(MIN_BET, "mb")                                        \
    X(MAX_BET, "mab")                                       \
    X(ROOM_TYPE, "rti")                                     \
    X(GIVE_ITEM_BAR, "gib")                                 \
    X(NEW_OWNER_ID, "no")                                   \
    X(OLD_OWNER_ID, "oo")                                   \
    X(DATE, "dt")                                           \
    X(USER_INFO, "uif")                                     \
    X(IS_LOCKED, "il")                                      \
    X(NICK_SENDER, "ns")                                    \
    X(USERID_FRIEND, "uifr")                                \
    X(OWNER_COIN, "owc")                                    \
    X(BOARD_TYPE, "bty")                                    \
    X(PERSONAL_ASSET_MENU, "am")                            \
    X(USER_ITEM_INFO, "uii")                                \
    X(LIST_GROUP_TYPE, "lgt")                               \
    X(EXP_FOR_ASSOCIATION, "efa")                           \
    X(COIN_FOR_ASSOCIATION, "cfa")                          \
    X(Relative, "re")                                       \
    X(FriendIds, "fid")                                     \
    X(FriendRelative, "Friend")                             \
    X(AssociationRelative, "Association")                   \
    X(MAINTAIN_TIME_REMAING, "mtt")                         \
    X(TIME_TO_MAINTAIN, "ttm")                              \
    X(AVATAR_LIST, "avl")                                   \
    X(GAME_RESOURCE_INFO, "gif")                            \
    X(SERVER_PORT, "sp")                                    \
    X(GAME_PATH, "gp")                                      \
    X(LANGUAGE_PATH, "lp")                                  \
    X(GROUP_NAME, "gn")                                     \
    X(ROOM_NAME, "rn")                                      \
    X(SERVER_ID, "sid")                                     \
    X(IS_SAME_SERVER, "iss")                                \
    X(LIST_TOP_CAO_THU, "ltct")                             \
    X(EMOTION_PATH, "ep")                                   \
    X(USER_TYPE, "utid")                                    \
    X(IS_ASSOCIATION_OWNER, "iao")                          \
    X(CATEGORY_USER, "cu")                                  \
    X(EXP_SCORE, "es")                                      \
    X(FILE_PATH, "fp")

// Has only static members, so it is used by name and needs no object. Inside namespace host the
// plain name JSONKeys means this struct, so the socket client's keys need their sorv:: prefix.
// RequestKeys reuses several of the names, and the texts don't always agree: CUSTOM_MAX_PLAYER is
// "cmp" here but "cmplayer" there, and ITEM_BAR_CATEGORY_ID is "ibci" here but "ibc" there. Taking
// the constant from the wrong struct still compiles, because both are const char*, and gives a
// different text.
struct JSONKeys {
// For the pair USER_ID and "uid" this yields a static constexpr const char* USER_ID that points to
// "uid". The constants are pointers, so == between two of them compares addresses rather than
// letters; wrap one side in std::string_view to compare text. Case counts as well: "MID" and
// "ULOP" are upper case. The name is macro-expanded here before use, unlike #name in the table
// below, so a macro called DATE or ID defined before this point would change the constant and
// leave the table row as it was.
#define VTOLA_X(name, text) static constexpr const char* name = text;
    // VTOLA_X is passed without parentheses, so it stays a bare name until the list puts it before
    // each name and text. Every expansion ends in its own semicolon, which is why the list needs
    // no separators and none follows here. The group headings inside the list have to be block
    // comments: lines are joined at their backslashes before comments are removed, so a // there
    // would swallow all the keys after it. Each line of the list but the last needs its backslash,
    // or the macro ends early.
    VTOLA_HOST_JSON_KEYS(VTOLA_X)
#undef VTOLA_X

    // Values carried under other keys, not keys themselves.
    static constexpr int32_t KICK_BY_OWNER = 1;   // "scm" of "kam": the owner's list
    // Stands as a number under SUB_COMMAND, in the message whose command text is
    // RequestKeys::KICK_USER_AFTER_MATCH, so the member reads "scm": 2 and not "scm": "2". It
    // tells which list of users is meant, with KICK_BY_OWNER, 1, as the other case. The numbers
    // are part of the message format, so renumbering one here changes what the message says. They
    // stay out of the X list because that list makes const char* members and rows of two texts; a
    // walk over the table doesn't meet them.
    static constexpr int32_t KICK_BLACKLIST = 2;  // "scm" of "kam": the blacklisted users
    // Belongs to another number space than the two kick values: it is carried under COMMAND,
    // "cmd", within what GAME, "g", holds, so a 7 under "scm" would not mean this. The same number
    // could be used in both places without a clash, as the key it stands under gives it its
    // meaning. Being an int32_t, it has to be compared with a JSON number; the JSON text "7" is
    // not equal to it.
    static constexpr int32_t SET_MAX_BET = 7;     // "cmd" of the dice game's limit under "g"

    // Every text key with its constant's name, in the order above.
    static constexpr std::pair<std::string_view, std::string_view> all[] = {
#define VTOLA_X(name, text) {#name, text},
        VTOLA_HOST_JSON_KEYS(VTOLA_X)
#undef VTOLA_X
    };
};

}  // namespace host
