#pragma once

namespace lieng {

// Wire keys of Liêng game messages and requests.
struct LiengJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* GAME = "g";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* NEXT_ACTION = "nac";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* FIRST_PLAYER_RECEIVE_CARD = "fprc";
    static constexpr const char* DEALER = "dp";
    static constexpr const char* DEALER_USER_ID = "dpui";
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* UPDATE_INFO = "upi";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* PLAYER_LEAVE = "plv";
    static constexpr const char* IS_PLAYER = "isp";
    static constexpr const char* COIN = "c";
    static constexpr const char* CALL_COIN = "cc";
    static constexpr const char* CALL_COIN_NEXTPLAYER = "ccn";
    static constexpr const char* USER_CALLING_COIN = "ucc";
    static constexpr const char* COIN_FOLLOW = "cfl";
    static constexpr const char* RAISING_COIN = "rac";
    static constexpr const char* KEY_RAISE_OR_BET = "rob";
    static constexpr const char* AUTO_BET_COIN = "abc";
    static constexpr const char* COIN_BIND = "abc";
    static constexpr const char* DONTAY_COIN = "dtc";
    static constexpr const char* COIN_DONTAY = "cdt";
    static constexpr const char* COIN_REAL_TAY = "crt";
    static constexpr const char* GROUP_COIN_DATA = "gdt";
    static constexpr const char* GROUP_COIN_ID = "gci";
    static constexpr const char* LIST_PLAYER_NO = "lpn";
    static constexpr const char* DETAIL_GROUP_COIN_WIN = "dgw";
    static constexpr const char* LIST_CARDS = "lc";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* TYPE = "ty";
    static constexpr const char* POINT = "p";
    static constexpr const char* DEAL_CARD = "dc";
    static constexpr const char* LAT_TAY = "lt";
    static constexpr const char* UP_BO_HET = "ubh";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* ROUND_INDEX = "ri";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* TIME_REMAIN = "tr";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* DATARESULT = "DataResult";
    static constexpr const char* RECONNECT = "recodt";
    static constexpr const char* PLAYER_INFO_CUOCBIEN_STATUS = "picbst";
    static constexpr const char* SMALL_BLIND_PLAYER = "sbp";
    static constexpr const char* BIG_BLIND_PLAYER = "bbp";
    static constexpr const char* GENERAL_CARDS = "gc";
    static constexpr const char* USER_COIN = "uc";
    static constexpr const char* LIST_COIN = "lco";
    static constexpr const char* JUST_ONE_USER_HAVE_COIN = "jouhc";
    static constexpr const char* NICK_NAME = "nn";
    static constexpr const char* PATH = "path";
    static constexpr const char* PLAYER_REQUEST_ID = "prqid";
    static constexpr const char* PLAYER_RECEIVE_ID = "prcid";
    static constexpr const char* BET_FOR_NEXT_MATCH = "bfnm";
    static constexpr const char* IS_REQUEST = "irq";
    static constexpr const char* ACCEPT_CUOC_BIEN = "acb";
};

}  // namespace lieng
