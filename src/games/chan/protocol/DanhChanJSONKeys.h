#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace danhchan {

// The keys of the Chắn messages and requests; several constants share one text.
struct DanhChanJSONKeys : games::HostJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* GAME = "g";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* NEXT_ACTION = "na";
    static constexpr const char* PREVIOUSPLAYER = "prp";
    static constexpr const char* CARDS = "c";
    static constexpr const char* LIST_CARDS = "lc";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* BAO = "b";
    static constexpr const char* TIME_OUT = "to";
    static constexpr const char* END_MATCH = "end";
    static constexpr const char* REMAIN_CARDS_FOR_TAKING = "rct";
    static constexpr const char* GA_NHAI = "gn";
    static constexpr const char* ISCHAN = "ic";
    static constexpr const char* NGUOI_BI_CHIU = "nbc";
    static constexpr const char* NGUOI_DUOC_TRA_CUA = "ndtc";
    static constexpr const char* CARD_RECEIVER = "crv";
    static constexpr const char* CARD_AN = "ca";
    static constexpr const char* CHOSE_GROUP = "chg";
    static constexpr const char* CARD_FIRST_PLAY = "cfp";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* DEALER_PLAYERNO = "dpn";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* START_MATCH_TIME = "st";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* GA_COIN = "gc";
    static constexpr const char* LIST_USER_VAO_GA = "luvg";
    static constexpr const char* MESSAGE_VAO_GA = "msgg";
    static constexpr const char* TYPE_VAO_GA = "tvg";
    static constexpr const char* TYPE = "ty";
    static constexpr const char* CUOC_SAC_LIST = "csl";
    static constexpr const char* CAP_BAI_U = "cbu";
    static constexpr const char* IS_U_CUA_CHI = "iuct";
    static constexpr const char* MESSAGE = "m";
    static constexpr const char* ID = "id";
    static constexpr const char* CUOC_COUNT = "cc";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* SIZE_CARDS = "sc";
    static constexpr const char* CHAN_CA_LIST = "ccl";
    static constexpr const char* BAI_CUA_CHI = "bct";
    static constexpr const char* GA_NHAI_THUA = "gnt";
    static constexpr const char* CARD_TEST_NOC = "crt";
};

}  // namespace danhchan
