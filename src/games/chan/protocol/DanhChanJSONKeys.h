/*
 * Names the short keys that MessageParser reads from server messages and DanhChanRequests writes
 * into requests, so both directions share one spelling. The struct holds no state, and keys such
 * as GAME come from the inherited GameCommand. Changing a text here changes what is sent or looked
 * for on the connection.
 */
#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace danhchan {

// The keys of the Chắn messages and requests beside the ones several games share
// (games::GameJSONKeys); several constants share one text.
struct DanhChanJSONKeys : games::GameCommand {
    static constexpr const char* NEXT_ACTION = "na";
    static constexpr const char* PREVIOUSPLAYER = "prp";
    static constexpr const char* BAO = "b";
    static constexpr const char* END_MATCH = "end";
    static constexpr const char* GA_NHAI = "gn";
    static constexpr const char* ISCHAN = "ic";
    static constexpr const char* NGUOI_BI_CHIU = "nbc";
    static constexpr const char* NGUOI_DUOC_TRA_CUA = "ndtc";
    static constexpr const char* CARD_RECEIVER = "crv";
    static constexpr const char* CARD_AN = "ca";
    static constexpr const char* CHOSE_GROUP = "chg";
    static constexpr const char* DEALER_PLAYERNO = "dpn";
    static constexpr const char* START_MATCH_TIME = "st";
    // Stands at the top of a message and also inside each LIST_USER_VAO_GA record, where it is
    // that user's own amount.
    static constexpr const char* GA_COIN = "gc";
    static constexpr const char* LIST_USER_VAO_GA = "luvg";
    static constexpr const char* MESSAGE_VAO_GA = "msgg";
    static constexpr const char* TYPE_VAO_GA = "tvg";
    // Used both ways: a list of codes in the message of a won hand, and the converted list in
    // sendListCuoc.
    static constexpr const char* CUOC_SAC_LIST = "csl";
    static constexpr const char* CAP_BAI_U = "cbu";
    static constexpr const char* IS_U_CUA_CHI = "iuct";
    static constexpr const char* MESSAGE = "m";
    static constexpr const char* ID = "id";
    static constexpr const char* CUOC_COUNT = "cc";
    static constexpr const char* SIZE_CARDS = "sc";
    // A list of lists: each inner list holds the card ids of one group.
    static constexpr const char* CHAN_CA_LIST = "ccl";
    static constexpr const char* BAI_CUA_CHI = "bct";
    static constexpr const char* CARD_TEST_NOC = "crt";
};

}  // namespace danhchan
