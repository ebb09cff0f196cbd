#pragma once

#include <cstdint>

#include "games/xito/rules/XiToMatch.h"

namespace xito {

// The stand-in's computer player: judges its own cards (the hole card too) by the groups they
// form and their highest value; raises the bet's tenth with a good hand, calls while the call
// is small against the hand, else checks or folds.
struct XiToBot {
    struct Move {
        XiToMatch::Act act;
        int64_t amount = 0;
    };
    // For the player whose turn it is.
    static Move decide(const XiToMatch& match);
};

}  // namespace xito
