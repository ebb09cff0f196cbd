#pragma once

#include "games/shared/protocol/GameJSONKeys.h"

namespace lieng {

// Wire keys of Liêng game messages and requests.
struct LiengJSONKeys : games::BettingJSONKeys {
    static constexpr const char* FIRST_PLAYER_RECEIVE_CARD = "fprc";
    static constexpr const char* DEALER = "dp";
    // Liêng's name for the shared player list.
    static constexpr const char* UPDATE_INFO = UPDATE_PLAYER_INFO;
    static constexpr const char* PLAYER_LEAVE = "plv";
    static constexpr const char* CALL_COIN = "cc";
    static constexpr const char* KEY_RAISE_OR_BET = "rob";
    static constexpr const char* AUTO_BET_COIN = "abc";
    static constexpr const char* POINT = "p";
    static constexpr const char* LAT_TAY = "lt";
    static constexpr const char* UP_BO_HET = "ubh";
    static constexpr const char* TIME_REMAIN = "tr";
    static constexpr const char* PLAYER_REQUEST_ID = "prqid";
    static constexpr const char* PLAYER_RECEIVE_ID = "prcid";
    static constexpr const char* BET_FOR_NEXT_MATCH = "bfnm";
    static constexpr const char* IS_REQUEST = "irq";
    static constexpr const char* ACCEPT_CUOC_BIEN = "acb";
    // The pots a player won, in a pot-win record of the end of the match.
    static constexpr const char* GROUP_COIN_WIN = "dgw";
};

}  // namespace lieng
