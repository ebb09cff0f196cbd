#pragma once

#include <array>

namespace betting {

// A bet drawn as chips worth 10, 5, 1, 0.5 and 0.1 times the board's bet, largest first (the
// art MC100X, MC50X, MC10X, MC5X, MC1X). The games differ in which kinds a drawing uses,
// whether a kind needs an amount above one chip or at least one chip, and how many chips of a
// kind are drawn; a chip cut by that limit is dropped, not paid out in smaller chips.
struct Chips {
    static constexpr int KINDS = 5;
    // Each kind's worth in tenths of the bet, so that the units are exact.
    static constexpr std::array<int, KINDS> TENTHS = {100, 50, 10, 5, 1};
    static constexpr double MAX_AMOUNT = 100000000;

    struct Kind {
        bool used = true;
        bool strict = false;  // drawn only for an amount above one chip, not equal to it
        int cap = 0;          // chips at most; 0: no limit
    };
    struct Rule {
        std::array<Kind, KINDS> kinds;
        bool clampHigh = false;  // amounts above MAX_AMOUNT are drawn as MAX_AMOUNT
        // Kind drawn once when a drawing would show no chip of it or of a larger kind while the
        // pile holds none yet; -1: none.
        int atLeastOne = -1;
    };

    // Liêng: a bet at a seat and returned coins (at most 15 a kind), and a pot pile (the three
    // large kinds above one chip, at most 3 a drawing; half-bet chips; never an empty pile).
    static Rule liengBet();
    static Rule liengPot();
    // Xì tố: a bet at a seat and a pot pile (every kind at or above one chip, at most 16).
    static Rule xiToBet();
    static Rule xiToPot();

    struct Counts {
        std::array<int, KINDS> count{};
        double remainder = 0;  // below the smallest kind drawn: not shown
        int total() const;
    };

    // An amount below a tenth of the bet is drawn as a tenth of the bet. countedBefore: chips
    // of the kinds above rule.atLeastOne already in the pile. A bet of 0 or less draws nothing.
    static Counts decompose(double amount, double bet, const Rule& rule, int countedBefore = 0);
};

}  // namespace betting
