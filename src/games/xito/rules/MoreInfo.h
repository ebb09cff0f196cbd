#pragma once

#include <string>
#include <vector>

namespace xito {

// One player's record of the end-of-match text: user id, player number, stack, hand type.
struct MoreInfo {
    double userId = 0;
    int playerNo = 0;
    int result = 0;
    double userCoin = 0;  // NaN when the record has no stack
    double winCoin = 0;

    // Integer fields that are missing or not numbers read 0; a missing stack is no number.
    MoreInfo(const std::vector<std::string>& fields, double winCoin);
};

}  // namespace xito
