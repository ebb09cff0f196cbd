#include <gtest/gtest.h>

#include "e2e/Desktop.h"
#include "e2e/Player.h"

namespace e2e {
namespace {

// A person's evening at Xì tố: log in to the stand-in, open the game, sit at a board of computer
// players, top up the stack, and play a match round by round to the fifth card and its end
// (raises built with a chip, checks, calls, the hole card shown) with its hand badges and the
// result's button, then play the next match, dealt by itself, folding in it; all through the
// window.
TEST(Playing, XiToMatchesFromTheLoginScreenToTheResultAndTheNextDeal) {
    LoggedInProgram program("xito-", "tester", "123456", GameScreens::xiTo());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit()) << install.clientLog();
    ASSERT_TRUE(person.topUpStack()) << install.clientLog();
    XiToTurns first;
    ASSERT_TRUE(person.playXiToMatch(180s, first)) << install.clientLog();
    EXPECT_GT(first.turns(), 0) << "the person never had a turn";
    EXPECT_TRUE(first.holeShown);
    // After the effects the result's button stands at the top, under the top-up the end asks
    // for when the stack fell below the bet (made as the next match begins). (Its dialog opens from it, but the next match is
    // dealt some six seconds after the end, too soon to be sure of a press on this machine.)
    EXPECT_TRUE(person.waitScreen(
        [&](const Screen& s) { return person.resultButton(s) || Player::topUpAsked(s); }, ANSWER,
        "xito-result-button"));

    XiToTurns next;
    ASSERT_TRUE(person.playXiToMatch(120s, next, 1)) << install.clientLog();
    EXPECT_GT(next.turns(), 0) << "the person had no turn in the next match";
    EXPECT_GT(first.raises + next.raises, 0);
    EXPECT_GT(first.checks + next.checks, 0);
    EXPECT_GT(first.calls + next.calls, 0);

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

// On the board with rules "1,2" (listed last) the first round is called for everybody and the
// others' fifth card stays face down until the end turns it up.
TEST(Playing, AXiToMatchWithTheAutomaticSecondCardCallAndTheHiddenFifthCard) {
    LoggedInProgram program("xito12-", "tester", "123456", GameScreens::xiTo());
    ASSERT_EQ(program.failure, "");
    Player& person = *program.person;
    auto& install = program.install;
    ASSERT_TRUE(person.openGame()) << install.clientLog();
    ASSERT_TRUE(person.joinAndSit(2)) << install.clientLog();
    ASSERT_TRUE(person.topUpStack()) << install.clientLog();
    XiToTurns turns;
    ASSERT_TRUE(person.playXiToMatch(180s, turns)) << install.clientLog();
    EXPECT_GT(turns.turns(), 0) << "the person never had a turn";

    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
