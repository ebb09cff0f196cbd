#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace u {

// Keys of the game's requests and messages. Three strings carry two names each: "np"
// (NEXT_PLAYER, NEW_PHOM), "c" (CARDS, COIN) and "sta" (CURRENT_USER_KEEP_STAR, MOVED_CARD);
// the module reads every "np" as the next player, every "c" as a card id and "sta" as the star
// holder.
struct U9LaJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* CARDS = "c";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* MATCH_DATA = "mt";
    static constexpr const char* PLAYER_STATUS = "pst";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* PLAYER_GO_FIRST = "pgf";
    static constexpr const char* AUTO_WIN = "aw";
    static constexpr const char* NEXT_PLAYER = "np";
    static constexpr const char* TYPE = "ty";
    static constexpr const char* PHOM = "ph";
    static constexpr const char* PHOM_LIST = "pl";
    static constexpr const char* IS_VONG_HA_PHOM = "vhp";
    static constexpr const char* NEXT_ACTION = "na";
    static constexpr const char* IS_NGUOI_CHOT_HA = "nch";
    static constexpr const char* REMAIN_CARDS_FOR_TAKING = "rct";
    static constexpr const char* PREVIOUS_PLAYER = "prp";
    static constexpr const char* NUM_GA = "ag";
    static constexpr const char* ANK_VONG = "akv";
    static constexpr const char* NUM_K = "ak";
    static constexpr const char* IS_AN_CHOT = "ich";
    static constexpr const char* PREVIOUS_USER_KEEP_STAR = "psk";
    static constexpr const char* CURRENT_USER_KEEP_STAR = "sta";
    static constexpr const char* CARD_RECEIVER = "crv";
    static constexpr const char* USER_AN = "ua";
    static constexpr const char* USER_BI_AN = "uba";
    static constexpr const char* COIN_WIN = "cwi";
    static constexpr const char* COIN_LOSE = "clo";
    static constexpr const char* PHOM_ID = "id";
    static constexpr const char* CARD_TEST = "crt";
    static constexpr const char* ROUND_INDEX = "ri";
    static constexpr const char* CARDS_REMAIN = "cr";
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* CARDS_DOWN = "csd";
    static constexpr const char* PHOM_CU = "phc";
    static constexpr const char* NUM_U = "nu";
    static constexpr const char* IS_END_MATCH = "end";
    static constexpr const char* USER_LEAVE = "ul";
    static constexpr const char* IS_DOWNED = "idowned";
    static constexpr const char* LIST_PHOM_NON_SELECTED = "lpns";
    static constexpr const char* SELECT_CARDS = "sc";
    static constexpr const char* LIST_PHOM_AN = "lpa";
    static constexpr const char* LAST_CARD = "lcard";
    static constexpr const char* DEALER = "dl";
    static constexpr const char* DATARESULT = "DataResult";
    static constexpr const char* IS_PLAYER = "isp";
    static constexpr const char* LIST_PHOM_GUI_NOI = "lpgn";
    static constexpr const char* LIST_PHOM_CAN_DOWN = "lpcd";
    static constexpr const char* HAVE_U = "hu";
    static constexpr const char* RECONNECT = "recodt";  // the host's side channel, not a message

    // Named, and carried by no message or request of this game.
    static constexpr const char* IS_MAU_BINH = "imb";
    static constexpr const char* READY_LIST = "rul";
    static constexpr const char* RESULT_DATA = "rs";
    static constexpr const char* DEALER_USER = "du";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* DEALING_TIME_OUT = "dto";
    static constexpr const char* CARD_FIRST_PLAY = "cfp";
    static constexpr const char* STT_MATCH = "stm";
    static constexpr const char* DATE_TIME_START = "dts";
    static constexpr const char* LIST_USER = "li";
    static constexpr const char* FINISH_RANK = "fr";
    static constexpr const char* UPDATE_CARDS = "udc";
    static constexpr const char* OWNER_CARDS_REPLACE = "ocr";
    static constexpr const char* PHOM_CARDS_REPLACE = "pcr";
    static constexpr const char* NEW_PHOM = "np";
    static constexpr const char* REMAIN_CARD = "rc";
    static constexpr const char* PHOM_SELECT = "ps";
    static constexpr const char* CARD_KEY = "ck";
    static constexpr const char* CARD_GUI_NOI = "cgn";
    static constexpr const char* COIN = "c";
    static constexpr const char* MOVED_CARD = "sta";
};

// The game host's keys that the game's messages and requests carry.
struct HostJSONKeys : games::HostJSONKeys {
    static constexpr const char* RESULT_DATA = "rd";
    static constexpr const char* MORE_INFO = "rmi";
};

}  // namespace u
