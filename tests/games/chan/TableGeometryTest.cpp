// Where the table's cards lie: the own hand's fan, the raise of a selected card, the steps of
// the seat rows, the fan of backs and the seat slots, against the figures of the table's art.
#include <gtest/gtest.h>

#include "games/chan/rules/TableGeometry.h"

namespace {

using danhchan::TableGeometry;

TEST(TableGeometryTest, TheHandFanKeepsItsLimitsAndItsStep) {
    // 18 to 20 cards fill the whole fan in equal steps.
    for (int n : {18, 19, 20}) {
        const auto a = TableGeometry::handFan(n);
        ASSERT_EQ(a.size(), static_cast<size_t>(n));
        EXPECT_DOUBLE_EQ(a.front(), -126.6) << n;
        EXPECT_NEAR(a.back(), 126.6, 1e-9) << n;
    }
    EXPECT_NEAR(TableGeometry::handFan(20)[1] - TableGeometry::handFan(20)[0], 13.3263, 1e-4);
    EXPECT_NEAR(TableGeometry::handFan(18)[1] - TableGeometry::handFan(18)[0], 14.8941, 1e-4);
    // Fewer cards: 15.2 apart from the first angles of the table.
    const double first[18] = {0,     -0.6,  -7.6,  -15.6, -23.6, -30.6, -38.6, -45.6, -53.6,
                              -61.6, -68.6, -76.6, -83.6, -91.6, -99.6, -106.6, -114.6, -121.6};
    for (int n = 1; n <= 17; ++n) {
        const auto a = TableGeometry::handFan(n);
        ASSERT_EQ(a.size(), static_cast<size_t>(n));
        EXPECT_NEAR(a.front(), first[n], 1e-9) << n;
        if (n > 1) {
            EXPECT_NEAR(a[1] - a[0], 15.2, 1e-9) << n;
        }
    }
    EXPECT_NEAR(TableGeometry::handFan(10).back(), 68.2, 1e-9);
    EXPECT_TRUE(TableGeometry::handFan(0).empty());
}

TEST(TableGeometryTest, ARaisedCardMovesOutwardByItsTurn) {
    struct Case {
        double turn, dx, dy;
    };
    for (const auto& c : {Case{0, -5, -15}, Case{-22, -5, -15}, Case{-22.5, -13, -15},
                          Case{-59, -15, -5}, Case{-89.5, -15, -5}, Case{-90, -15, 3},
                          Case{-112, -20, 10}, Case{-126.6, -20, 10}, Case{0.1, 5, -15},
                          Case{22, 5, -15}, Case{58.9, 13, -15}, Case{59, 15, -5},
                          Case{89.5, 15, -5}, Case{111.9, 15, 3}, Case{112, 20, 10}}) {
        const auto [dx, dy] = TableGeometry::raiseOffset(c.turn);
        EXPECT_EQ(dx, c.dx) << c.turn;
        EXPECT_EQ(dy, c.dy) << c.turn;
    }
}

TEST(TableGeometryTest, SeatRowsStayWithinTheirBudget) {
    struct Case {
        int seat;
        bool eaten;
        double wcard;
        int count;
        double step;
    };
    for (const auto& c : {
             // The own seat's eaten row grows to the left: five groups 48 apart, then 240 / n.
             Case{1, true, 48, 5, -48}, Case{1, true, 48, 6, -40},
             // The others' eaten rows: four at 48, the fifth brings 38.4.
             Case{2, true, 48, 4, -48}, Case{3, true, 48, 5, 38.4}, Case{4, true, 48, 5, 38.4},
             // Discard lanes: six at 53 for the own seat, then 323 / 7; five for the others.
             Case{1, false, 53, 6, 53}, Case{1, false, 53, 7, 323.0 / 7},
             Case{2, false, 53, 5, -53}, Case{3, false, 53, 6, -265.0 / 6},
             Case{4, false, 53, 6, 265.0 / 6}, Case{9, false, 53, 6, 265.0 / 6}}) {
        EXPECT_NEAR(TableGeometry::rowStep(c.seat, c.eaten, c.wcard, c.count), c.step, 1e-9)
            << "seat " << c.seat << (c.eaten ? " eaten " : " lane ") << c.count;
    }
}

TEST(TableGeometryTest, TheFanOfBacksSpreadsAboutTheMiddle) {
    const auto twenty = TableGeometry::backFan(20);
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_DOUBLE_EQ(twenty.front(), -90);
    EXPECT_DOUBLE_EQ(twenty[1], -80.5);
    EXPECT_DOUBLE_EQ(twenty.back(), 90.5);
    EXPECT_DOUBLE_EQ(TableGeometry::backFan(19).front(), -85.25);
    EXPECT_DOUBLE_EQ(TableGeometry::backFan(19).back(), 85.75);
    EXPECT_DOUBLE_EQ(TableGeometry::backFan(17).front(), -75.75);
    EXPECT_DOUBLE_EQ(TableGeometry::backFan(17).back(), 76.25);
}

TEST(TableGeometryTest, SeatsTurnAboutTheLocalPosition) {
    // A viewer sees position p in slot p; a player at 3 sees 3, 4, 1, 2 from the bottom round.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(TableGeometry::slotOf(p, -1), p);
    const int atThree[5] = {0, 3, 4, 1, 2};
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(TableGeometry::slotOf(p, 3), atThree[p]) << p;
    EXPECT_EQ(TableGeometry::slotOf(1, 4), 2);
}

}  // namespace
