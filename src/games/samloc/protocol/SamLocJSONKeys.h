#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace samloc {

// Keys of the game's requests and messages.
struct SamLocJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* CARDS = "c";
    static constexpr const char* LIST_CARDS = "lc";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* AUTO_WIN = "aw";
    static constexpr const char* DEALLING_TIME_OUT = "dto";
    static constexpr const char* IS_END_ROUND = "ier";
    static constexpr const char* IS_IN_ROUND = "iir";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* IS_BAO = "ib";
    static constexpr const char* IS_FINISH = "if";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* IS_SAM = "is";
    static constexpr const char* PLAYER_CHAT_HEO = "cuter";
    static constexpr const char* PLAYER_BI_CHAT_HEO = "cutee";
    static constexpr const char* COIN_WIN = "cwi";
    static constexpr const char* COIN_LOSE = "clo";
    static constexpr const char* IS_END_MATCH = "iem";
    static constexpr const char* LIST_DOWN_CARDS = "ldc";
    static constexpr const char* PREV_PLAYER_NO = "ppn";
    static constexpr const char* CURRENT_PLAYER_NO = "cpn";
    static constexpr const char* TIME_OUT = "to";
};

// The game host's keys that the game's messages carry (player records, the jackpot win).
using HostJSONKeys = games::HostJSONKeys;

}  // namespace samloc
