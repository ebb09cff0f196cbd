#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace samloc {

// Game command ids, under "cmd" of every "g" request and every "pm" message.
struct SamLocCommand : games::GameCommand {
    static constexpr int RAND_CARD = 0;     // server: the deal
    static constexpr int AUTOWIN = 1;       // not handled
    static constexpr int DOWN_CARD = 2;     // client: a play; server: a play was made
    static constexpr int PASS_PLAY = 3;     // client: the local player passes; server: a pass
    static constexpr int USER_LEAVE = 4;    // server: a player left during the match
    static constexpr int REMAIN_CARD = 7;   // server: every remaining hand, before the result
    static constexpr int END_ROUND = 8;     // server: the coins of a chop
    static constexpr int ERRROR = 9;        // not handled
    static constexpr int NEXT_PLAYER = 10;  // server: the turn passes to a player
    static constexpr int SAM = 11;          // client: the sâm answer; server: a sâm declared
    static constexpr int BAO = 12;          // not handled
    static constexpr int CONG_HEO = 13;  // server: the play button no longer follows the selection
    static constexpr int AUTO_MOVE = 999;  // not handled
};

}  // namespace samloc
