#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "games/shared/betting/BettingEngine.h"

using betting::BettingEngine;
using Act = BettingEngine::Act;

namespace {

std::vector<int64_t> amounts(const std::vector<BettingEngine::Pot>& pots) {
    std::vector<int64_t> out;
    for (const auto& p : pots)
        out.push_back(p.amount);
    return out;
}

}  // namespace

TEST(BettingEngine, AShortCallMakesASidePotAndTheRoundGoesOn) {
    BettingEngine e({5000, 2000, 10000});
    for (int pn = 1; pn <= 3; ++pn)
        e.post(pn, 1000);
    e.startRound(1);
    EXPECT_EQ(e.toAct(), 1);
    EXPECT_EQ(e.nextAction(), betting::TO_OR_NOT);

    auto t = e.act(Act::Raise, 3000);
    EXPECT_EQ(t.amount, 3000);
    EXPECT_EQ(t.nextPlayer, 2);
    EXPECT_EQ(t.nextAction, betting::FOLLOW_OR_NOT);
    EXPECT_EQ(t.toCall, 3000);
    EXPECT_FALSE(e.isLegal(Act::Raise, 3000));  // owing, a player calls or folds
    EXPECT_FALSE(e.isLegal(Act::Check));

    t = e.act(Act::Call);
    EXPECT_EQ(t.amount, 1000);  // all he has
    EXPECT_TRUE(e.allIn(2));
    EXPECT_EQ(t.nextPlayer, 3);
    EXPECT_EQ(t.toCall, 3000);

    t = e.act(Act::Call);
    EXPECT_EQ(t.amount, 3000);
    EXPECT_TRUE(e.roundOver());
    EXPECT_EQ(t.nextAction, betting::END_ROUND);  // players 1 and 3 still have chips
    EXPECT_TRUE(e.endRound().empty());
    const auto pots = e.pots();
    EXPECT_EQ(amounts(pots), (std::vector<int64_t>{6000, 4000}));
    EXPECT_EQ(pots[0].players, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pots[1].players, (std::vector<int>{1, 3}));

    // Player 2 holds the best hand, player 3 the second: 2 takes the main pot only.
    const int strength[] = {0, 1, 3, 2};
    const auto wins = e.settle([&](int a, int b) { return strength[a] > strength[b]; });
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(e.stack(2), 6000);
    EXPECT_EQ(e.stack(3), 6000 + 4000);
    EXPECT_EQ(e.stack(1), 1000);
}

TEST(BettingEngine, ChipsNobodyMatchedGoBack) {
    // An all-in call for less: the raiser gets the rest back at the end of the round.
    BettingEngine e({10000, 3000});
    e.startRound(1);
    e.act(Act::Raise, 8000);
    const auto t = e.act(Act::Call);
    EXPECT_EQ(t.amount, 3000);
    EXPECT_EQ(t.nextAction, betting::NO_ACTION);  // nobody can bet any more
    const auto refunds = e.endRound();
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_EQ(refunds[0].playerNo, 1);
    EXPECT_EQ(refunds[0].amount, 5000);
    EXPECT_EQ(amounts(e.pots()), (std::vector<int64_t>{6000}));
    EXPECT_TRUE(e.bettingFinished());

    // Everyone else folds: the last raise goes back whole.
    BettingEngine f({10000, 10000, 10000});
    for (int pn = 1; pn <= 3; ++pn)
        f.post(pn, 500);
    f.startRound(2);
    f.act(Act::Check);
    f.act(Act::Raise, 4000);
    EXPECT_EQ(f.act(Act::Fold).nextPlayer, 2);  // player 1 folds; player 2 must answer
    const auto last = f.act(Act::Fold);
    EXPECT_EQ(last.nextAction, betting::NO_ACTION);
    EXPECT_EQ(f.endRound()[0].amount, 4000);
    EXPECT_EQ(amounts(f.pots()), (std::vector<int64_t>{1500}));
    EXPECT_EQ(f.pots()[0].players, (std::vector<int>{3}));
}

TEST(BettingEngine, TurnsSkipWhoCannotActAndCodesFollowWhatIsOwed) {
    BettingEngine e({0, 5000, 5000, 700});
    e.startRound(1);
    EXPECT_EQ(e.toAct(), 2);  // player 1 has nothing to bet with
    EXPECT_EQ(e.legal().minRaise, 1000);
    EXPECT_FALSE(e.isLegal(Act::Raise, 1500));  // raises come in thousands...
    EXPECT_FALSE(e.isLegal(Act::Fold));         // ...and nobody folds owing nothing
    auto t = e.act(Act::Check);
    EXPECT_EQ(t.nextPlayer, 3);
    EXPECT_EQ(t.nextAction, betting::TO_OR_NOT);
    e.act(Act::Check);
    // Player 4 holds less than a raise unit: his raise is his whole stack.
    EXPECT_EQ(e.legal().minRaise, 700);
    EXPECT_TRUE(e.isLegal(Act::Raise, 700));
    t = e.act(Act::Raise, 700);
    EXPECT_EQ(t.nextPlayer, 2);
    EXPECT_EQ(t.nextAction, betting::FOLLOW_OR_NOT);
    EXPECT_EQ(t.toCall, 700);
    e.act(Act::Call);
    t = e.act(Act::Call);
    EXPECT_TRUE(e.roundOver());
    EXPECT_EQ(t.nextPlayer, 3);
    EXPECT_EQ(t.nextAction, betting::END_ROUND);

    // A new round: the all-in players are passed over.
    e.endRound();
    e.startRound(4);
    EXPECT_EQ(e.toAct(), 2);
    EXPECT_THROW(e.act(Act::Call), std::logic_error);
}

TEST(BettingEngine, ALeaverGivesUpHisHandAndTheForcedOpeningMayBeNothing) {
    BettingEngine e({5000, 5000, 5000});
    e.startRound(1);
    auto t = e.forceRaise(0);
    EXPECT_EQ(t.amount, 0);
    EXPECT_EQ(t.nextPlayer, 2);
    EXPECT_EQ(t.nextAction, betting::TO_OR_NOT);  // a raise of 0 leaves nothing owed
    t = e.leave(3);                               // not his turn: the turn stays with 2
    EXPECT_EQ(t.nextPlayer, 2);
    EXPECT_TRUE(e.folded(3));
    t = e.act(Act::Raise, 2000);
    EXPECT_EQ(t.nextPlayer, 1);  // the opener now owes
    t = e.leave(1);              // the one to act leaves: one player is left
    EXPECT_EQ(t.nextAction, betting::NO_ACTION);
    EXPECT_EQ(e.inHand(), 1);
    EXPECT_EQ(e.endRound()[0].amount, 2000);
}
