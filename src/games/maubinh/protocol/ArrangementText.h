#pragma once

#include <string>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// The arrangement reported while arranging: each chi's ids joined by ",", the three chi
// joined by "-", front first ("48,20,9-51,47,43,39,35-34,26,22,18,14").
struct ArrangementText {
    static std::string fromChi(const Cards& front, const Cards& middle, const Cards& back);
    // The first 3, the next 5 and the last 5 cards of a hand in its current order.
    static std::string fromHand(const Cards& hand);
};

}  // namespace binh
