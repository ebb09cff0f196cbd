#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace tlmn {

// Wire keys of the game's moves, snapshots and results.
class TLMNJSONKeys : public games::HostJSONKeys {
  public:
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* CARDS = "c";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* CARD_FIRST_PLAY = "cfp";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* AUTO_WIN = "aw";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* LIST_USER = "li";
    static constexpr const char* AUTO_WIN_KIND = "awk";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* IS_END_ROUND = "ier";
    static constexpr const char* IS_IN_ROUND = "iir";
    static constexpr const char* INHERITANCE_NOPLAYER = "ihno";
    static constexpr const char* FINISH_TYPE = "ty";
    static constexpr const char* FINISH_RANK = "fr";
    static constexpr const char* PLAYER_CHAT_HEO = "cuter";
    static constexpr const char* PLAYER_BI_CHAT_HEO = "cutee";
    static constexpr const char* COIN_WIN = "cwi";
    static constexpr const char* COIN_LOSE = "clo";
    static constexpr const char* IS_ACTIVE_BUTTON = "iab";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* RECONNECT = "recodt";
    static constexpr const char* DATARESULT = "DataResult";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* IS_PLAYER = "isp";
    static constexpr const char* DEALER = "dl";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* TimeOutRemain = "tor";
    static constexpr const char* RESULT_DATA = "rs";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* NUM_CARD = "nuc";
    static constexpr const char* NUM_CARD_REMAIN = "nuc";
};

}  // namespace tlmn
