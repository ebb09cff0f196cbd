#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace binh {

// Keys of the move messages.
struct BXXJSONKeys : games::HostJSONKeys {
    static constexpr const char* COMMAND = "cmd";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* UPDATE_PLAYER_INFO = "upi";
    static constexpr const char* READY_LIST = "rul";
    static constexpr const char* START_TIME = "st";
    static constexpr const char* CARDS = "c";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* RESULT_DATA = "rs";
    static constexpr const char* MATCH_DATA = "md";
    // Shares "st" with START_TIME; the two never meet in one message.
    static constexpr const char* PLAYER_STATUS = "st";
    static constexpr const char* ERROR_CODE = "ec";
    static constexpr const char* ERROR_MSG = "em";
    static constexpr const char* MAUBINH_TYPE = "mbt";
    static constexpr const char* IS_MAU_BINH = "imb";
    static constexpr const char* CURRENT_PLAYER = "cp";
    static constexpr const char* DEALER_USER = "du";
};

}  // namespace binh
