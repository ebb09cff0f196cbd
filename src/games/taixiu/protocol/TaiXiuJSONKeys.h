/*
 * Gives the reader and the writer one spelling of the game's wire keys, so that both ends agree on
 * each message.
 */
#pragma once

namespace taixiu {

// The wire keys of the game's messages beside the ones several games share
// (games::GameJSONKeys).
struct TaiXiuJSONKeys {
    static constexpr const char* WAITING_BET_TIME = "wbt";
    // Goes out with the start message; the client's reader does not take it over.
    static constexpr const char* MD5_RESULT = "md5r";
    static constexpr const char* ORIGINAL_RESULT = "or";
    static constexpr const char* ENCRYPT_KEY = "ek";
    static constexpr const char* CUOC_ID = "cid";
    static constexpr const char* BET_COIN = "bco";
    // Used on two levels: for the list of users and, inside a user's row, for the list of his
    // bets.
    static constexpr const char* CUOC_INFO = "cif";
    static constexpr const char* OWNER_ID = "oid";
    static constexpr const char* ALREADY_BET = "ab";
    static constexpr const char* LIST_5_RECENT_RESULT = "l5rr";
    static constexpr const char* IS_NHA_CAI_LEAVE = "incl";
    static constexpr const char* ARRAY_USER = "aru";
    static constexpr const char* NICK_NAME = "nn";
    static constexpr const char* LIST_NICK_NAME_RULAN = "lnnrl";
    static constexpr const char* DISPLAY_RULAN = "dlrl";
};

}  // namespace taixiu
