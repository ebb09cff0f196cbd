#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace games {

// The game host's own keys, as every game's messages and requests carry them (the player
// records of a deal, the jackpot win, the solo board); a game's key list adds its own to these.
struct HostJSONKeys : GameCommand {
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* PLAYER_NO = "pn";
    static constexpr const char* POSITION = "pos";
    static constexpr const char* COIN = "c";
    static constexpr const char* LIST_CARD = "lc";
    static constexpr const char* IS_SOLO = "isolo";
};

}  // namespace games
