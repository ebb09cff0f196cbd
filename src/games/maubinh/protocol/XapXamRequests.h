#pragma once

#include <string>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// The moves the client sends: each a "g" command sent at once, awaiting no answer. None checks
// the player number; callers send only for the local player in the match.
class XapXamRequests {
  public:
    // cmd 8: the arrangement in progress (ArrangementText).
    static void sendListCardBinh(int playerNo, const std::string& arrangement);
    // cmd 1: submit the 13 cards, front, middle, back.
    static void sendBinhXong(int playerNo, const Cards& cards, const std::string& startTime);
    // cmd 3: declare the instant win of the dealt hand.
    static void sendAutoMauBinh(const Cards& cards, int playerNo, const std::string& startTime);
    // cmd 2: take the submitted arrangement back.
    static void sendDoiBai(int playerNo, const std::string& startTime);
    // cmd 5: the deal animation has ended here.
    static void sendDealCardComplete();
    // cmd 4: nothing sends it.
    static void sendViewAll(const std::string& startTime);
};

}  // namespace binh
