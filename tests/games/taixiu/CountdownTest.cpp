// The betting countdown, its digits and the dealer's sheet cells.
#include <gtest/gtest.h>

#include <vector>

#include "games/taixiu/rules/Countdown.h"

namespace {

using taixiu::Countdown;

TEST(Countdown, TicksShowNThenNMinusTwoDownToOneAndNeverANegativeValue) {
    std::vector<int> shown, hetGio, voice;
    // Ticks start at 1, so 0 can mean that the digits are not hidden yet.
    int hiddenAt = 0;
    for (int k = 1; k <= 25; ++k) {
        const auto t = Countdown::tick(25, k);
        if (t.digits) shown.push_back(*t.digits);
        else if (!hiddenAt) hiddenAt = k;
        // A tick shows N - k - 1, so with N = 25 the sound falls on ticks 19 to 23, while 5 down
        // to 1 are on show.
        if (t.hetGio) hetGio.push_back(25 - k - 1);
        if (t.tenSeconds) voice.push_back(k);
        EXPECT_EQ(t.hideBanner, k >= 3);
    }
    EXPECT_EQ(shown.front(), 23);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(shown.size(), 23u);
    EXPECT_EQ(hiddenAt, 24);
    EXPECT_EQ(hetGio, (std::vector<int>{5, 4, 3, 2, 1}));
    // Tick 14 shows 25 - 14 - 1 = 10.
    EXPECT_EQ(voice, (std::vector<int>{14}));
    // One second: the first tick hides the digits.
    EXPECT_FALSE(Countdown::tick(1, 1).digits);
    EXPECT_FALSE(Countdown::tick(1, 1).hetGio);
}

TEST(Countdown, DigitsAndStyles) {
    struct Case {
        int value;
        std::optional<int> tens, units;
    };
    // A frame is the digit plus one, so 30 gives 4 and 1. A lone 1 to 5 uses a second style at
    // digit plus 11, so 5 gives 16, but 105 keeps the plain 6 because it has a tens digit.
    // Hundreds are dropped, and zero or less shows nothing.
    const Case cases[] = {{30, 4, 1},  {5, {}, 16}, {1, {}, 12}, {9, {}, 10}, {6, {}, 7},
                          {0, {}, {}}, {125, 3, 6}, {100, 1, 1}, {105, 1, 6}, {-3, {}, {}}};
    for (const auto& c : cases) {
        const auto d = Countdown::digitsOf(c.value);
        EXPECT_EQ(d.tensFrame, c.tens) << c.value;
        EXPECT_EQ(d.unitsFrame, c.units) << c.value;
    }
}

TEST(DealerCells, FramesDrawByElapsedTimeAndWrapAfterTwentyThree) {
    taixiu::DealerCells cells;
    std::vector<int> drawn;
    auto draw = [&](int c) { drawn.push_back(c); };
    cells.frame(20, draw);  // under one cell time
    EXPECT_TRUE(drawn.empty());
    cells.frame(50, draw);  // two cells' time in all
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    cells.frame(100, draw);  // a 50 ms frame: two more
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
    drawn.clear();
    // A cell lasts 1000 / 45, about 22.2 ms. Four cells were drawn by 100 ms, so twenty more make
    // 24, one past the last cell.
    for (int t = 1; t <= 20; ++t) cells.frame(100 + 1000.0 / 45 * t, draw);
    EXPECT_EQ(drawn.back(), 1);  // 23 was followed by 1
    EXPECT_EQ(drawn[drawn.size() - 2], 23);
}

}  // namespace
