#pragma once

#include <vector>

namespace xito {

// One player of a Xì tố match.
struct XiToUser {
    double userId = 0;
    int playerNo = 0;  // 1 to 5
    int position = 0;  // seat, 1 to 5
    std::vector<int> cardList;
    bool isAvailable = true;  // still in the match
    bool isExit = false;      // left the table during the match
    bool isFirstPlay = false;
    int cardFirstPlay = 0;
    bool isInRound = true;
    double coin = 0;
    bool lastActionIsTheo = false;  // the last action shown this round was a call
};

}  // namespace xito
