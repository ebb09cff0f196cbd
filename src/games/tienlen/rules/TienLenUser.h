#pragma once

#include <limits>

namespace tlmn {

// One player's part of the match on the board.
struct TienLenUser {
    // The user's id; NaN (equal to nothing) until the player list arrives.
    double userId = std::numeric_limits<double>::quiet_NaN();
    int playerNo = 0;         // 1..4, the order of play
    int position = 0;         // the seat position on the board
    bool isAvailable = true;  // false once the user has left the match
    // False once out of the current round (passed or took the turn back): then only a run of
    // four or more consecutive pairs may be played.
    bool isInRound = true;
    // This player opens the first match of the board; the opening play must hold cardFirstPlay.
    bool isFirstPlay = false;
    int cardFirstPlay = -1;  // −1: none
};

}  // namespace tlmn
