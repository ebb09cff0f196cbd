#pragma once

#include "games/shared/protocol/GameJSONKeys.h"

namespace u {

// Keys of the game's requests and messages. "c" carries two names (CARDS, COIN): the module
// reads every "c" as a card id.
struct U9LaJSONKeys : games::GameJSONKeys {
    static constexpr const char* PHOM = "ph";
    static constexpr const char* PHOM_LIST = "pl";
    static constexpr const char* IS_VONG_HA_PHOM = "vhp";
    static constexpr const char* NEXT_ACTION = "na";
    static constexpr const char* IS_NGUOI_CHOT_HA = "nch";
    static constexpr const char* PREVIOUS_PLAYER = "prp";
    static constexpr const char* NUM_GA = "ag";
    static constexpr const char* ANK_VONG = "akv";
    static constexpr const char* NUM_K = "ak";
    static constexpr const char* IS_AN_CHOT = "ich";
    static constexpr const char* PREVIOUS_USER_KEEP_STAR = "psk";
    static constexpr const char* CURRENT_USER_KEEP_STAR = "sta";
    static constexpr const char* USER_AN = "ua";
    static constexpr const char* USER_BI_AN = "uba";
    static constexpr const char* PHOM_ID = "id";
    static constexpr const char* CARD_TEST = "crt";
    static constexpr const char* CARDS_REMAIN = "cr";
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
    static constexpr const char* LIST_PHOM_GUI_NOI = "lpgn";
    static constexpr const char* LIST_PHOM_CAN_DOWN = "lpcd";
    static constexpr const char* HAVE_U = "hu";
    static constexpr const char* RECONNECT = "recodt";  // the host's side channel, not a message
};

// The game host's keys that the game's messages and requests carry.
using HostJSONKeys = games::HostJSONKeys;

}  // namespace u
