#pragma once

#include "games/shared/protocol/HostJSONKeys.h"

namespace samloc {

// Keys of the game's requests and messages beside the ones several games share
// (games::GameJSONKeys).
struct SamLocJSONKeys {
    static constexpr const char* DEALLING_TIME_OUT = "dto";
    static constexpr const char* IS_BAO = "ib";
    static constexpr const char* IS_FINISH = "if";
    static constexpr const char* IS_SAM = "is";
    static constexpr const char* IS_END_MATCH = "iem";
    static constexpr const char* LIST_DOWN_CARDS = "ldc";
    static constexpr const char* PREV_PLAYER_NO = "ppn";
    static constexpr const char* CURRENT_PLAYER_NO = "cpn";
};

// The game host's keys that the game's messages carry (player records, the jackpot win).
using HostJSONKeys = games::HostJSONKeys;

}  // namespace samloc
