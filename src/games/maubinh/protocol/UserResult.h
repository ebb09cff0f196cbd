#pragma once

#include <string>

namespace binh {

// One row of the match result: the user, the coin won (positive) or lost, and the row text
// for the host's result list.
struct UserResult {
    double UserID = 0;
    double Coin = 0;
    std::string Data;
};

}  // namespace binh
