#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/shared/betting/RaisePanel.h"

using betting::RaisePanel;
using Button = RaisePanel::Button;

namespace {

constexpr double kMaxLieng = 9999999;
constexpr double kMaxXiTo = 999999;

RaisePanel openLieng(double bet, double stack) {
    RaisePanel p(RaisePanel::lieng());
    p.reset(bet);
    p.showTo();
    p.moveIn(stack, true);
    return p;
}

RaisePanel openXiTo(double bet, double stack) {
    RaisePanel p(RaisePanel::xiTo());
    p.reset(bet);
    p.showTo(stack);
    p.moveIn(stack);
    return p;
}

// Presses each chip in turn and returns the raise after every press.
std::vector<double> presses(RaisePanel& p, std::initializer_list<double> chips) {
    std::vector<double> out;
    for (double m : chips) {
        p.pressChip(m);
        out.push_back(p.playedCoin);
    }
    return out;
}

struct ChipCase {
    const char* what;
    double bet, stack;
    std::initializer_list<double> chips;
    std::vector<double> after;
};

}  // namespace

TEST(RaisePanel, LiengChipsAddBetTimesRateRoundedToThousands) {
    const ChipCase cases[] = {
        {"a tenth of 1,000 rounds to nothing", 1000, 1e6, {0.1, 0.1, 0.1}, {0, 0, 0}},
        {"half of 1,000 rounds up", 1000, 1e6, {0.5}, {1000}},
        {"5,000: 500 rounds up, then 1,500 up", 5000, 1e6, {0.1, 0.1}, {1000, 2000}},
        {"Max on 12,345", 1000, 12345, {kMaxLieng}, {12000}},
        // Rounding 12,500 up would pass the stack: capped at the stack in thousands.
        {"Max on 12,500", 1000, 12500, {kMaxLieng}, {12000}},
        {"Max on 400", 1000, 400, {kMaxLieng}, {0}},
        {"no bet yet", 0, 1e6, {10, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        RaisePanel p = openLieng(c.bet, c.stack);
        EXPECT_EQ(presses(p, c.chips), c.after) << c.what;
    }
    RaisePanel p = openLieng(1000, 400);
    p.pressChip(kMaxLieng);
    EXPECT_FALSE(p.press(Button::Raise));  // nothing built: the raise does nothing
}

TEST(RaisePanel, XiToChipsAddTheirShareCutToThousands) {
    const ChipCase cases[] = {
        {"a tenth of 1,000 adds nothing, one bet adds 1,000", 1000, 1e6, {0.1, 1}, {0, 1000}},
        {"three bets of 10,000 on a 25,000 stack", 10000, 25000, {1, 1, 1}, {10000, 20000, 25000}},
        {"Max on 12,400", 1000, 12400, {kMaxXiTo}, {12000}},
        {"Max on 12,500", 1000, 12500, {kMaxXiTo}, {12000}},
    };
    for (const auto& c : cases) {
        RaisePanel p = openXiTo(c.bet, c.stack);
        EXPECT_EQ(presses(p, c.chips), c.after) << c.what;
    }
    RaisePanel p(RaisePanel::xiTo());
    for (const auto& [bet, open] : {std::pair{25000.0, 2000.0}, {9999.0, 0.0}, {10000.0, 1000.0}}) {
        p.reset(bet);
        EXPECT_EQ(p.minCoinTo(), open) << bet;
    }
}

TEST(RaisePanel, XiToChipsWorthMoreThanTheStackAreJudgedAtEveryRaiseOpening) {
    RaisePanel p = openXiTo(10000, 30000);
    EXPECT_FALSE(p.chipAvailable(5));  // 50,000 > 30,000
    EXPECT_TRUE(p.chipAvailable(1));
    EXPECT_TRUE(p.chipAvailable(kMaxXiTo));
    EXPECT_FALSE(p.pressChip(5));
    EXPECT_EQ(p.playedCoin, 0);

    // Returned coins grow the stack: the next raise opening offers the chip again.
    p.showTheo(10000, 60000);
    EXPECT_TRUE(p.chipAvailable(5));
    p.showTo(60000);
    EXPECT_TRUE(p.chipAvailable(5));
    p.showTo(20000);
    EXPECT_FALSE(p.chipAvailable(5));
    p.reset(10000);
    EXPECT_TRUE(p.chipAvailable(5));
    // Liêng has no such limit.
    EXPECT_TRUE(openLieng(10000, 1000).chipAvailable(10));
}

TEST(RaisePanel, EachButtonSendsItsMoveOnceAndOnlyInItsMode) {
    for (auto rules : {RaisePanel::lieng(), RaisePanel::xiTo()}) {
        RaisePanel p(rules);
        p.reset(10000);
        p.showTo(50000);
        p.moveIn(50000);
        EXPECT_FALSE(p.press(Button::Call));
        EXPECT_FALSE(p.press(Button::Fold));
        EXPECT_FALSE(p.press(Button::Raise));  // nothing built yet
        p.pressChip(1);
        auto raise = p.press(Button::Raise);
        ASSERT_TRUE(raise);
        EXPECT_EQ(raise->amount, 10000);
        p.sent(*raise);
        EXPECT_FALSE(p.isShow);
        EXPECT_EQ(p.playedCoin, 0);
        EXPECT_FALSE(p.press(Button::Check));

        // Call mode: the call is the amount asked, cut to the stack; the panel stays on screen
        // with its buttons inert until the next turn moves it out.
        p.showTheo(50000, 30000);
        p.moveIn(30000);
        EXPECT_FALSE(p.press(Button::Check));
        EXPECT_FALSE(p.pressChip(1));
        auto call = p.press(Button::Call);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->amount, 30000);
        p.sent(*call);
        EXPECT_TRUE(p.isShow);
        EXPECT_FALSE(p.press(Button::Call));
        EXPECT_FALSE(p.press(Button::Fold));

        // A fold closes its mode like a call: a second press sends nothing.
        p.showTheo(20000, 30000);
        auto fold = p.press(Button::Fold);
        ASSERT_TRUE(fold);
        p.sent(*fold);
        EXPECT_TRUE(p.isShow);
        EXPECT_FALSE(p.press(Button::Fold));

        // A check moves the panel out at once.
        p.showTo(30000);
        p.moveIn(30000);
        auto check = p.press(Button::Check);
        ASSERT_TRUE(check);
        p.sent(*check);
        EXPECT_FALSE(p.isShow);
        EXPECT_FALSE(p.isShowTo);
    }
}

TEST(RaisePanel, AMoveThatDidNotGoOutLeavesThePanelAsItWas) {
    RaisePanel p = openLieng(10000, 50000);
    p.pressChip(1);
    ASSERT_TRUE(p.press(Button::Raise));  // the socket was closed: sent() is not called
    EXPECT_TRUE(p.isShow);
    EXPECT_TRUE(p.isShowTo);
    EXPECT_EQ(p.playedCoin, 10000);
    EXPECT_EQ(p.press(Button::Raise)->amount, 10000);  // the player can try again
}

TEST(RaisePanel, LiengComesInOnlyWhileAMatchRuns) {
    RaisePanel p(RaisePanel::lieng());
    p.reset(1000);
    p.showTo();
    EXPECT_FALSE(p.moveIn(20000, false));
    EXPECT_FALSE(p.isShow);
    EXPECT_EQ(p.kenCoin, 0);
    EXPECT_FALSE(p.pressChip(1));
    RaisePanel x(RaisePanel::xiTo());
    EXPECT_TRUE(x.moveIn(20000, false));
}
