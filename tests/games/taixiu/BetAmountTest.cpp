// The bet popup's amounts: units, caps, typing and confirming.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "games/taixiu/rules/BetAmount.h"

namespace {

using taixiu::BetAmount;
using taixiu::BetLimits;

// The million unit appears at exactly 2,000,000, and the rate moves from 1,000 to 1,000,000 with
// it. At 1,500 neither unit is shown, yet the rate is still 1,000.
TEST(BetAmount, UnitsOfferedByGold) {
    struct Case {
        double money;
        bool thousand, million;
        double rate;
    };
    const Case cases[] = {{1500, false, false, 1000},     {2000, true, false, 1000},
                          {1500000, true, false, 1000},   {1999999, true, false, 1000},
                          {2000000, true, true, 1000000}, {3000000, true, true, 1000000}};
    for (const auto& c : cases) {
        const auto u = BetAmount::unitsFor(c.money);
        EXPECT_EQ(u.thousandShown, c.thousand) << c.money;
        EXPECT_EQ(u.millionShown, c.million) << c.money;
        EXPECT_EQ(u.rate, c.rate) << c.money;
    }
}

// A sum past the gold gives an empty optional, while one past the limit or the banker's gold is
// cut to what is left, which may be 0. Results are whole thousands, so 987,654,321 becomes
// 987,654,000. On the system board a stake of 1.5e9 leaves 5e8, which puts the cap there at 2e9.
TEST(BetAmount, ButtonsAddWithinTheLimitsAndTheBankerAndNeverPastTheGold) {
    const BetLimits def{1500000, 0, true, {}, {}};
    const std::optional<double> refused;
    struct Case {
        const char* what;
        // In order: gold, stake already placed, whether it is the system board, room limit,
        // banker's gold. An empty optional sets no bound.
        BetLimits limits;
        double running, value;
        std::optional<double> expect;
    };
    const Case cases[] = {
        {"100x with the thousand unit", def, 0, 100000, 100000},
        {"max", def, 0, 1500000, 1500000},
        {"two 5x add up", def, 5000, 5000, 10000},
        {"1x on 1,500 gold", {1500, 0, true, {}, {}}, 0, 1000, 1000},
        {"then 2x: past the gold, refused", {1500, 0, true, {}, {}}, 1000, 2000, refused},
        {"5x million on 3M", {3000000, 0, true, {}, {}}, 0, 5000000, refused},
        {"+1 then +2 million on 2,493,000", {2493000, 0, true, {}, {}}, 1000000, 2000000, refused},
        {"up to the gold exactly", {2493000, 0, true, {}, {}}, 2000000, 493000, 2493000},
        {"max of 987,654,321", {987654321, 0, true, {}, {}}, 0, 987654321, 987654000},
        {"system board cap", {5e9, 1.5e9, true, {}, {}}, 0, 5e9, 5e8},
        {"room limit less the stake", {5e9, 8e6, false, 1e7, 5e7}, 0, 1e7, 2e6},
        {"banker holds less than the limit", {5e9, 0, false, 1e7, 500000}, 0, 5e9, 500000},
        {"no room limit: the banker's gold still caps", {5e9, 0, false, {}, 3e6}, 0, 5e9, 3e6},
        {"no room limit and no banker", {5e9, 0, false, {}, {}}, 0, 5e6, 5e6},
        {"stake already over the limit", {5e9, 2e7, false, 1e7, {}}, 0, 1e6, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BetAmount::add(c.running, c.value, c.limits), c.expect) << c.what;
}

TEST(BetAmount, OpeningAndConfirming) {
    using R = BetAmount::Refusal;
    // A stake equal to the limit is already refused: 1e7 of 1e7 leaves no room.
    EXPECT_EQ(BetAmount::refuseOpen({1e6, 1e7, false, 1e7, 5e7}), R::LIMIT_REACHED);
    // The banker needs at least 1,000: 999 refuses, 1,000 opens.
    EXPECT_EQ(BetAmount::refuseOpen({1e6, 9e6, false, 1e7, 999}), R::BANKER_CANNOT_PAY);
    EXPECT_EQ(BetAmount::refuseOpen({1e6, 9e6, false, 1e7, 1000}), R::NONE);
    EXPECT_EQ(BetAmount::refuseOpen({1e6, 9e9, false, {}, {}}), R::NONE);  // no readable "mb"
    EXPECT_EQ(BetAmount::refuseOpen({1e6, 0, true, {}, 0}), R::NONE);      // system board

    using V = BetAmount::Verdict;
    struct Case {
        const char* field;
        V verdict;
        double amount;
    };
    // Dots are dropped before reading, so 1.500 is 1,500. The amount comes back with a refusal
    // too, and text that is no number counts as 0, hence too low.
    const Case cases[] = {{"", V::TOO_LOW, 0},         {"999", V::TOO_LOW, 999},
                          {"1.500", V::SEND, 1500},    {"1.000", V::SEND, 1000},
                          {"2.000.001", V::TOO_HIGH, 2000001}, {"abc", V::TOO_LOW, 0}};
    for (const auto& c : cases) {
        const auto r = BetAmount::confirm(c.field, 2000000);
        EXPECT_EQ(r.verdict, c.verdict) << c.field;
        EXPECT_EQ(r.amount, c.amount) << c.field;
    }
    using T = BetAmount::Typing;
    // The gold is 1e6 here, and typing exactly that still shows. Dots need not group by threes:
    // 1.500.0000 reads as 15,000,000. One letter voids the whole text, so 15a gives 0, not 15.
    const std::tuple<const char*, T, double> typing[] = {
        {"1500", T::SHOW, 1500}, {"1.000.000", T::SHOW, 1e6}, {"1.500.0000", T::ABOVE_GOLD, 15e6},
        {"15a", T::EMPTY, 0},    {"", T::EMPTY, 0}};
    for (const auto& [text, what, amount] : typing) {
        const auto t = BetAmount::typed(text, 1e6);
        EXPECT_EQ(t.what, what) << text;
        EXPECT_EQ(t.amount, amount) << text;
    }
}

}  // namespace
