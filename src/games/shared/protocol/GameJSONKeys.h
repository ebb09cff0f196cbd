#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace games {

// The keys of the match messages and requests that several games give one meaning; a game's
// key list adds its own to these (and names again only a key its messages carry otherwise).
struct GameJSONKeys : HostJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* CARD_FIRST_PLAY = "cfp";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* CARDS = "c";
    static constexpr const char* LIST_CARDS = "lc";
    static constexpr const char* TYPE = "ty";
    static constexpr const char* AUTO_WIN = "aw";
    static constexpr const char* TIME_OUT = "to";
    static constexpr const char* ROUND_INDEX = "ri";
    static constexpr const char* IS_END_ROUND = "ier";
    static constexpr const char* IS_IN_ROUND = "iir";
    static constexpr const char* REMAIN_CARDS_FOR_TAKING = "rct";
    static constexpr const char* PLAYER_CHAT_HEO = "cuter";
    static constexpr const char* PLAYER_BI_CHAT_HEO = "cutee";
    static constexpr const char* COIN_WIN = "cwi";
    static constexpr const char* COIN_LOSE = "clo";
    // The snapshot of a match.
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* IS_PLAYER = "isp";
    static constexpr const char* DATARESULT = "DataResult";
};

// The keys the two betting tables' messages share.
struct BettingJSONKeys : GameJSONKeys {
    static constexpr const char* NEXT_ACTION = "nac";
    static constexpr const char* DEAL_CARD = "dc";
    static constexpr const char* RAISING_COIN = "rac";
    static constexpr const char* CALL_COIN_NEXTPLAYER = "ccn";
    static constexpr const char* COIN_FOLLOW = "cfl";
    static constexpr const char* DONTAY_COIN = "dtc";
    static constexpr const char* COIN_DONTAY = "cdt";
    static constexpr const char* COIN_REAL_TAY = "crt";
    static constexpr const char* LIST_PLAYER_NO = "lpn";
    static constexpr const char* GROUP_COIN_DATA = "gdt";
    static constexpr const char* GROUP_COIN_ID = "gci";
};

}  // namespace games
