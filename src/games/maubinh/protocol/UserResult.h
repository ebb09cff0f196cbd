#pragma once

#include <string>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// One row of the match result: the user, the coin won (positive) or lost, and the row text
// for the host's result list.
struct UserResult {
    double UserID = 0;
    double Coin = 0;
    std::string Data;
};

// One player's row of the match review.
struct ReviewRow {
    std::string nick;
    double coin = 0;
    int chi = 0;
    Cards cards;  // thirteen 53s when the hand was not submitted
    int boBaiId = 1;
    std::string status;
};

}  // namespace binh
