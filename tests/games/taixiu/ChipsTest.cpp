// Chip faces by stake and the even-money piles.
#include <gtest/gtest.h>

#include "games/taixiu/rules/Chips.h"

namespace {

using taixiu::Chips;

double heads() { return 0.0; }

TEST(Chips, FacesTurnAtEachThreshold) {
    const std::pair<double, int> cases[] = {{0, 1},     {999999, 1},    {1000000, 2},
                                            {9999999, 2}, {10000000, 5}, {99999999, 5},
                                            {1e8, 10},  {999999999, 10}, {1e9, 100}, {5e12, 100}};
    for (const auto& [amount, face] : cases) EXPECT_EQ(Chips::faceOf(amount), face) << amount;
}

TEST(Chips, EvenMoneyPilesShowTheTotalInSteps) {
    // "Tài" 500k, then 300k, then 1M: 1, 1 and 2 chips.
    int n = 0;
    double total = 0;
    for (const auto& [bet, expect] : {std::pair{5e5, 1}, {3e5, 1}, {1e6, 2}}) {
        total += bet;
        n += static_cast<int>(Chips::addEvenMoney(49, n, total, heads).chips.size());
        EXPECT_EQ(n, expect) << total;
    }
    // "Xỉu" 25M builds 23 chips (21 of 1M, 2 of 2M); a further 1M adds none.
    const auto xiu = Chips::addEvenMoney(48, 0, 25e6, heads);
    ASSERT_EQ(xiu.chips.size(), 23u);
    EXPECT_TRUE(xiu.settle);
    EXPECT_EQ(xiu.anchorY, 148);
    EXPECT_EQ(xiu.chips.front().face, 1);
    EXPECT_EQ(xiu.chips.back().face, 2);
    EXPECT_TRUE(Chips::addEvenMoney(48, 23, 26e6, heads).chips.empty());
    // The cap: chips 0 to 100, however large the total.
    const auto huge = Chips::addEvenMoney(52, 0, 1e15, [] { return 0.9; });
    EXPECT_EQ(huge.chips.size(), size_t(Chips::MAX_EVEN_MONEY));
    EXPECT_FALSE(huge.settle);
    EXPECT_EQ(huge.chips.back().face, 100);
    EXPECT_EQ(huge.chips[30].face, 5);  // the second face of its step
    EXPECT_TRUE(Chips::addEvenMoney(52, 101, 1e16, heads).chips.empty());
    // Not an even-money cell.
    EXPECT_TRUE(Chips::addEvenMoney(3, 0, 1e6, heads).chips.empty());
}

TEST(Chips, EvenMoneyColumnsGrowAwayFromTheirSide) {
    struct Case {
        int cell, n;
        double x, y;
    };
    const Case cases[] = {
        {49, 0, 68, -6},  {49, 1, 68, -6},   {49, 20, 68, -63}, {49, 21, 43, -6},
        {52, 100, -32, -63}, {48, 0, -27, 7}, {51, 40, -2, -50}, {48, 41, 23, 7},
    };
    for (const auto& c : cases) {
        const auto p = Chips::evenMoneyPlace(c.cell, c.n);
        EXPECT_EQ(p.x, c.x) << c.cell << " " << c.n;
        EXPECT_EQ(p.y, c.y) << c.cell << " " << c.n;
    }
}

}  // namespace
