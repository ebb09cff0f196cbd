/*
 * Pins the table of 52 bet cells, whose ids run from 1 to 52, and the random draw. Labels, rates
 * and groups are each looked up by the same id, so the tests walk the same id ranges from three
 * sides. An id outside the table still gets a label, its own number, but has no rate and no group.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/taixiu/rules/BetCells.h"
#include "games/taixiu/rules/TaiXiuRules.h"

namespace {

using taixiu::BetCells;
using taixiu::BetGroupId;
using taixiu::TaiXiuRules;

// Both ends of a range are listed so that a boundary off by one shows up. Ids 7 to 21 are the 15
// pairs of different faces, counted with the lower face first: 1-2 to 1-6 take 7 to 11, and 2-3
// follows at 12.
TEST(BetCells, LabelsTurnAtEveryRangeBoundary) {
    const std::pair<int, const char*> cases[] = {
        {1, "Đơn 1"},
        {6, "Đơn 6"},
        {7, "Đôi 1-2"},
        {11, "Đôi 1-6"},
        {12, "Đôi 2-3"},
        {21, "Đôi 5-6"},
        {22, "Tổng 4"},
        {35, "Tổng 17"},
        {36, "Đôi 1-1"},
        {41, "Đôi 6-6"},
        {42, "Tam 1-1-1"},
        {47, "Tam 6-6-6"},
        {48, "Xỉu"},
        {49, "Tài"},
        {50, "Tam bất kỳ"},
        {51, "Lẻ"},
        {52, "Chẵn"},
        // No cell: the id in decimal.
        {0, "0"},
        {53, "53"},
        {77, "77"},
        {-3, "-3"},
    };
    for (const auto& [id, label] : cases)
        EXPECT_EQ(TaiXiuRules::getTenCuocById(id), label) << id;
    // The totals are the id minus 18.
    for (int id = 22; id <= 35; ++id)
        EXPECT_EQ(TaiXiuRules::getTenCuocById(id), "Tổng " + std::to_string(id - 18));
}

TEST(BetCells, RatesAreTheListOfTheTableInIdOrder) {
    std::vector<int> expected(6, 1);
    expected.insert(expected.end(), 15, 5);
    // Ids 22 to 35, the totals 4 to 17. The list reads the same from both ends, as 4 pays like 17.
    for (int r : {50, 18, 14, 12, 8, 6, 6, 6, 6, 8, 12, 14, 18, 50})
        expected.push_back(r);
    expected.insert(expected.end(), 6, 8);
    expected.insert(expected.end(), 6, 150);
    for (int r : {1, 1, 24, 1, 1})
        expected.push_back(r);
    // Stops the test here if the list is short, since the loop below indexes it with id - 1 up to
    // 51.
    ASSERT_EQ(expected.size(), 52u);
    for (int id = 1; id <= 52; ++id)
        EXPECT_EQ(BetCells::rate(id), expected[static_cast<size_t>(id - 1)]) << id;
    for (int id : {0, 53, -1, 77})
        EXPECT_FALSE(BetCells::rate(id)) << id;
}

TEST(BetCells, EveryCellHasTheGroupOfItsRangeAndNoOtherIdHasOne) {
    struct Range {
        int first, last;
        BetGroupId group;
    };
    const Range ranges[] = {
        {1, 6, BetGroupId::groupDon},      {7, 21, BetGroupId::groupDoi},
        {22, 35, BetGroupId::groupDiem},   {36, 38, BetGroupId::groupCapNho},
        {39, 41, BetGroupId::groupCapLon}, {42, 44, BetGroupId::groupTamNho},
        {45, 47, BetGroupId::groupTamLon}, {48, 48, BetGroupId::groupXiu},
        {49, 49, BetGroupId::groupTai},    {50, 50, BetGroupId::groupBoTam},
        {51, 51, BetGroupId::groupLe},     {52, 52, BetGroupId::groupChan},
    };
    // Counts the ids visited, so a range dropped from or shortened in the list above cannot pass
    // unnoticed.
    int covered = 0;
    for (const auto& r : ranges)
        for (int id = r.first; id <= r.last; ++id, ++covered)
            EXPECT_EQ(BetCells::groupOf(id), r.group) << id;
    EXPECT_EQ(covered, 52);
    for (int id : {53, 77, 1000, 0, -1})
        EXPECT_FALSE(BetCells::groupOf(id)) << id;

    // The board's lookup order: Bộ tam is asked before Lẻ and Chẵn, and the highest ids rise.
    const auto& order = BetCells::groupLookupOrder();
    EXPECT_EQ(order[9].group, BetGroupId::groupBoTam);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1].maxCuocId, order[i].maxCuocId);
}

// The second 49 and the second 3 are dropped, and each name stays where it first came; 53 is no
// cell and appears as its number.
TEST(BetCells, WinningCellNamesKeepTheOrderReceivedAndEachNameOnce) {
    EXPECT_EQ(TaiXiuRules::getTenCuocList({49, 3, 49, 36, 3, 53}),
              (std::vector<std::string>{"Tài", "Đơn 3", "Đôi 1-1", "53"}));
    EXPECT_TRUE(TaiXiuRules::getTenCuocList({}).empty());
}

// The draw is the floor of min + fraction * (max - min + 1), held within the range. For 5 to 9 at
// 0.4 that is 5 + 0.4 * 5 = 7; for 0 to 3 at 1.0 it would be 4 and is held at 3.
TEST(TaiXiuRules, RandRangeTakesTheFloorOfTheScaledFraction) {
    struct Case {
        int min, max;
        double fraction;
        int drawn;
    };
    const Case cases[] = {
        {0, 0, 0.0, 0},
        {0, 0, 0.999, 0},
        {0, 3, 0.0, 0},
        {0, 3, 0.2499, 0},
        {0, 3, 0.25, 1},
        {0, 3, 0.5, 2},
        {0, 3, 0.75, 3},
        {0, 3, 0.9999, 3},
        {-2, 2, 0.0, -2},
        {-2, 2, 0.99, 2},
        {5, 9, 0.4, 7},
        // A faulty source never draws outside the range.
        {0, 3, 1.0, 3},
        {0, 3, -0.5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaiXiuRules::randRange(c.min, c.max, [&] { return c.fraction; }), c.drawn)
            << c.min << ".." << c.max << " at " << c.fraction;
    }
    // The widest range does not overflow.
    EXPECT_EQ(TaiXiuRules::randRange(INT32_MIN, INT32_MAX, [] { return 0.9999999999; }), INT32_MAX);
    // A reversed range and an empty source both throw instead of returning a number.
    EXPECT_THROW(TaiXiuRules::randRange(3, 1, [] { return 0.5; }), std::invalid_argument);
    EXPECT_THROW(TaiXiuRules::randRange(0, 3, {}), std::invalid_argument);
}

}  // namespace
