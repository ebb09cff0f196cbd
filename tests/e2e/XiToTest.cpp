#include <gtest/gtest.h>

#include <memory>

#include "e2e/Desktop.h"
#include "e2e/Player.h"
#include "runtime/display/BitmapData.h"

namespace e2e {
namespace {

// The end of a Xì tố match is read from its hand badges, whose purple the renderer draws a unit
// darker once a badge's picture is made ready: the soak that asked for the exact colour took
// such ends for a match still running (and the next match's countdown ring for a turn).
TEST(PlayingXiTo, TheEndIsReadFromTheBadgesAsTheRendererDrawsThem) {
    const auto table = [](uint32_t badge) {
        auto picture = std::make_shared<runtime::BitmapData>(1280, 720, false, 0xFF307558);
        if (badge)
            for (int k = 0; k < 4; ++k)
                picture->fillRect({280.0 + 300 * (k % 2), 60.0 + 200 * (k / 2), 235, 45},
                                  0xFF000000 | badge);
        return Screen(picture);
    };
    EXPECT_TRUE(Player::xiToEnd(table(0x471B87)));
    EXPECT_TRUE(Player::xiToEnd(table(0x461B86)));  // as the soak's missed ends showed them
    EXPECT_FALSE(Player::xiToEnd(table(0)));
    EXPECT_FALSE(Player::xiToEnd(table(0x6A1B9A)));  // the hole card's button is no badge
}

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

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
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

    EXPECT_EQ(person.coveredDeals(), "") << "a dialog the person did not open lay over the deal";
    EXPECT_EQ(install.clientLog().find("[vtola error]"), std::string::npos) << install.clientLog();
    EXPECT_TRUE(program.client->running()) << install.clientLog();
}

}  // namespace
}  // namespace e2e
