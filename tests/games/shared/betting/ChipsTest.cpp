#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "games/shared/betting/Chips.h"

using betting::Chips;
using Counts = std::array<int, Chips::KINDS>;  // 10, 5, 1, 0.5 and 0.1 times the bet

namespace {

struct Case {
    const char* what;
    double amount;
    Counts counts;
    int countedBefore = 0;
};

void expectTable(const Chips::Rule& rule, double bet, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(Chips::decompose(c.amount, bet, rule, c.countedBefore).count, c.counts) << c.what;
}

}  // namespace

TEST(Chips, AmountsBeyondAnyStackDrawTheMostChips) {
    // The pot rules draw no more than their caps however large the pot, a sum of pots that
    // overflowed included.
    for (double amount : {1e308, HUGE_VAL}) {
        EXPECT_EQ(Chips::decompose(amount, 1000, Chips::xiToPot()).count[0], 16) << amount;
        EXPECT_EQ(Chips::decompose(amount, 1000, Chips::liengPot()).count[0], 3) << amount;
        EXPECT_EQ(Chips::decompose(amount, 1000, Chips::xiToBet()).count[0], 16) << amount;
    }
    EXPECT_EQ(Chips::decompose(-HUGE_VAL, 1000, Chips::xiToPot()).count, (Counts{0, 0, 0, 0, 1}));
}

TEST(Chips, LiengBetAtASeat) {
    expectTable(Chips::liengBet(), 1000,
                {
                    {"27,300", 27300, {2, 1, 2, 0, 3}},
                    {"beyond 15 a kind the rest is not drawn", 300000, {15, 0, 0, 0, 0}},
                    {"below a tenth of the bet", 30, {0, 0, 0, 0, 1}},
                    {"clamped to 100,000,000", 5e8, {15, 0, 0, 0, 0}},
                    {"exactly one bet", 1000, {0, 0, 1, 0, 0}},
                });
    // Returned coins take the same rule: 15 a kind at most.
    EXPECT_EQ(Chips::decompose(1e6, 1000, Chips::liengBet()).count, (Counts{15, 0, 0, 0, 0}));
}

TEST(Chips, LiengPotPile) {
    expectTable(Chips::liengPot(), 1000,
                {
                    {"27,300", 27300, {2, 1, 2, 0, 0}},
                    {"exactly one bet: the 1x kind needs more", 1000, {0, 0, 0, 2, 0}},
                    {"exactly ten bets", 10000, {0, 2, 0, 0, 0}},
                    {"0.05 bet on an empty pile: one half-bet chip", 50, {0, 0, 0, 1, 0}},
                    {"exactly a tenth on an empty pile", 100, {0, 0, 0, 1, 0}},
                    {"a tenth on a pile that has chips", 100, {0, 0, 0, 0, 0}, 5},
                    {"40,000 drawn over 27,300: 3 more 10x at most", 40000, {3, 0, 0, 0, 0}, 5},
                });
}

TEST(Chips, XiToBetAndPotPile) {
    const Chips::Rule bet = Chips::xiToBet();
    const Chips::Rule pot = Chips::xiToPot();
    for (const auto* rule : {&bet, &pot})
        expectTable(*rule, 1000,
                    {
                        {"17,600", 17600, {1, 1, 2, 1, 1}},
                        {"50 is drawn as a tenth", 50, {0, 0, 0, 0, 1}},
                        {"250,000: 16 chips at most", 250000, {16, 0, 0, 0, 0}},
                        {"exactly one bet: one 1x chip", 1000, {0, 0, 1, 0, 0}},
                        {"exactly a tenth", 100, {0, 0, 0, 0, 1}},
                        {"the 5 % fold stake of a 1,000 room", 50, {0, 0, 0, 0, 1}},
                    });
    EXPECT_EQ(Chips::decompose(2e8, 1000, bet).count, (Counts{16, 0, 0, 0, 0}));
    // A pile is not clamped at the top: the remainder is what 2e8 leaves.
    EXPECT_EQ(Chips::decompose(2e8 + 5600, 1000, pot).count, (Counts{16, 1, 0, 1, 1}));
}

TEST(Chips, UnitsStayExactForBetsThatAreNotRound) {
    // 0.1 × 1,500 is 150 exactly, so 1,650 is one 1x and one 0.1x chip with nothing left.
    const auto c = Chips::decompose(1650, 1500, Chips::xiToBet());
    EXPECT_EQ(c.count, (Counts{0, 0, 1, 0, 1}));
    EXPECT_EQ(c.remainder, 0);
    // No bet yet (0) or no amount: nothing to draw.
    EXPECT_EQ(Chips::decompose(5000, 0, Chips::liengBet()).total(), 0);
    EXPECT_EQ(Chips::decompose(std::nan(""), 1000, Chips::liengBet()).total(), 0);
}
