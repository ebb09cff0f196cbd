#pragma once

#include "games/shared/betting/BettingEngine.h"

namespace betting {

// The command ids both betting games give the same meaning, and the next-action codes ("nac").
struct TableCommands {
    static constexpr int LIST_COIN_GROUP = 23;
    static constexpr int RETURN_COIN = 24;
    static constexpr int DON_TAY = 28;
    static constexpr int USER_LEAVE = 50;
    static constexpr int END_ROUND = betting::END_ROUND;
    static constexpr int TO_OR_NOT = betting::TO_OR_NOT;
    static constexpr int FOLLOW_OR_NOT = betting::FOLLOW_OR_NOT;
    static constexpr int NO_ACTION = betting::NO_ACTION;
    static constexpr int TIME_OUT = 99;
};

// The sounds both betting tables play, by id (the sound clip plays frame id + 3), and the
// start-match countdown.
struct TableSounds {
    static constexpr int SOUND_TOILUOT = 10;
    static constexpr int SOUND_HETGIO = 11;
    static constexpr int SOUND_TOIT = 12;
    static constexpr int SOUND_TONHIEU = 13;
    static constexpr int SOUND_WIN = 14;
    static constexpr int SOUND_LOSE = 15;
    static constexpr int START_MATCH_COUNTDOWN = 5;
};

}  // namespace betting
