#pragma once

namespace xito {

// Wire keys of Xì tố game messages and requests.
struct XiToJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* IS_END_ROUND = "ier";
    static constexpr const char* COIN = "c";
    static constexpr const char* DONTAY_COIN = "dtc";
    static constexpr const char* COIN_DONTAY = "cdt";
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* RAISING_COIN = "rac";
    static constexpr const char* RAISE_FIRST_PLAYER = "rfp";
    static constexpr const char* NEXT_ACTION = "nac";
    static constexpr const char* USER_CALLING_COIN = "ucc";
    static constexpr const char* COIN_FOLLOW = "cfl";
    static constexpr const char* LIST_PLAYER_NO = "lpn";
    static constexpr const char* DEAL_CARD = "dc";
    static constexpr const char* GROUP_COIN_DATA = "gdt";
    static constexpr const char* GROUP_COIN_ID = "gci";
    static constexpr const char* COIN_REAL_TAY = "crt";
    static constexpr const char* JUST_ONE_USER_HAVE_COIN = "jouhc";
    static constexpr const char* CALL_COIN_NEXTPlayer = "ccn";
    static constexpr const char* DATA_ALL_USER = "dau";
    static constexpr const char* MY_DATA = "md";
    static constexpr const char* IS_VARIABLE = "ia";
    static constexpr const char* RECONNECT = "recodt";
    static constexpr const char* IS_END_MATCH = "iem";
    // Read and written by nothing in the module.
    static constexpr const char* READY_LIST = "rul";
    static constexpr const char* CARDS = "c";
    static constexpr const char* RESULT_DATA = "rs";
    static constexpr const char* DEALER_USER = "du";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* CARD_FIRST_PLAY = "cfp";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* AUTO_WIN = "aw";
    static constexpr const char* LIST_USER = "li";
    static constexpr const char* FINISH_TYPE = "ty";
    static constexpr const char* FINISH_RANK = "fr";
    static constexpr const char* IS_IN_ROUND = "iir";
    static constexpr const char* BAI_TAY = "lbt";
};

}  // namespace xito
