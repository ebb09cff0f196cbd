#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace games {

// The game host's own keys, as every game's messages and requests carry them (the player
// records of a deal, the jackpot win, the solo board, the end of a match); a game's key list
// adds its own to these.
struct HostJSONKeys : GameCommand {
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* POSITION = "pos";
    static constexpr const char* COIN = "c";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* IS_SOLO = "isolo";
    // The end of a match as the host hands it on: its success flag, result rows, extra text
    // and dealer.
    static constexpr const char* SUCCESS = "suc";
    static constexpr const char* RESULT_DATA = "rd";
    static constexpr const char* MORE_INFO = "rmi";
    static constexpr const char* DEALER_USER = "du";
};

}  // namespace games
