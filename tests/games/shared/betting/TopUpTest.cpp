/*
 * Checks how much gold may be moved to a table and how the dialog's amount builds up to that
 * figure. The first test reads refusal() and cap() from one set of inputs, the second feeds such a
 * cap to an Amount press by press, and the third takes an Amount through confirm() and clear(). An
 * Amount carries its sum from call to call, so the order of calls within a case matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/shared/betting/TopUp.h"

using betting::TopUp;
using Refusal = TopUp::Refusal;

// The cap is the smaller of the gold outside the table and the room up to ten bets, rounded down
// to a thousand; max stack lifts the ten-bet bound. With a stack of 12,345 and a bet of 5,000,
// 50,000 - 12,345 = 37,655 gives 37,000.
TEST(TopUp, TheDialogOpensOnlyWithRoomLeft) {
    struct Case {
        const char* what;
        TopUp t;
        Refusal refusal;
        double cap;
    };
    const Case cases[] = {
        {"no seat panel: the gold, within ten bets",
         {50000, std::nullopt, 1000, false},
         Refusal::None,
         10000},
        {"gold outside the table exactly 1,000", {21000, 20000, 10000, false}, Refusal::None, 1000},
        {"gold outside the table below 1,000", {20999, 20000, 10000, false}, Refusal::AllMoved, 0},
        {"stack exactly ten bets", {1e6, 100000, 10000, false}, Refusal::OverLimit, 0},
        {"stack exactly ten bets, max stack", {1e6, 100000, 10000, true}, Refusal::None, 900000},
        {"room left under 1,000 is no room", {1e6, 99500, 10000, false}, Refusal::AllMoved, 0},
        {"the cap is in whole thousands", {1e6, 12345, 5000, false}, Refusal::None, 37000},
        {"max stack: all the gold outside the table",
         {25500, 3000, 1000, true},
         Refusal::None,
         22000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.refusal(), c.refusal) << c.what;
        EXPECT_EQ(c.t.cap(), c.cap) << c.what;
    }
}

TEST(TopUp, ChipPressesAddUpWithinTheCapInWholeThousands) {
    struct Press {
        double add;  // a multiple of the bet; 0: Max
        double amount;
    };
    struct Case {
        const char* what;
        TopUp t;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"ten bets, then one more", {1e6, 0.0, 10000, false}, {{10, 100000}, {1, 100000}}},
        {"ten bets on 25,000 of gold", {25000, 0.0, 10000, false}, {{10, 25000}}},
        {"the gold and ten bets both bound it",
         {12000, 0.0, 1000, false},
         {{5, 5000}, {5, 10000}, {1, 10000}}},
        {"from 9,000 five bets more stop at ten bets",
         {12000, 0.0, 1000, false},
         {{5, 5000}, {4, 9000}, {5, 10000}}},
        {"two bets of 5,000", {1e6, 0.0, 5000, false}, {{1, 5000}, {1, 10000}}},
        {"Max on a stack of three bets", {1e6, 30000, 10000, false}, {{0, 70000}}},
        {"Max under max stack leaves out the stack",
         {1e6 + 500, 250000, 10000, true},
         {{0, 750000}}},
        {"a bet of 1,500 shows what is sent", {1e6, 0.0, 1500, false}, {{1, 1000}, {1, 3000}}},
    };
    // One Amount lasts for all presses of a case. A bet of 1,500 shows 1,000, then 3,000, because
    // the sum underneath keeps the 500 that rounding hides.
    for (const auto& c : cases) {
        TopUp::Amount a;
        for (const auto& p : c.presses) {
            if (p.add == 0)
                a.max(c.t.cap());
            else
                a.add(p.add * c.t.bet, c.t.cap());
            EXPECT_EQ(a.amount(), p.amount) << c.what;
        }
    }
}

TEST(TopUp, ConfirmSendsOnlyAThousandOrMore) {
    TopUp t{1e6, 0.0, 500, false};
    TopUp::Amount a;
    a.add(500, t.cap());
    EXPECT_EQ(a.amount(), 0);
    EXPECT_FALSE(a.confirm(t.cap()));  // nothing sent, the dialog stays
    EXPECT_FALSE(a.add(0, 0));         // at the cap a press changes nothing
    // The first 500 showed as 0 but still counts, so this press reaches 1,000; sending it empties
    // the amount.
    a.add(500, t.cap());
    EXPECT_EQ(a.confirm(t.cap()), 1000);
    EXPECT_EQ(a.amount(), 0);

    // The amount survives a hide; a cap that shrank meanwhile still bounds what is sent.
    a.add(5000, 5000);
    EXPECT_EQ(a.confirm(2000), 2000);
    a.add(3000, 5000);
    a.clear();
    EXPECT_FALSE(a.confirm(5000));
}
