// The end of a Xì tố match: the revealed cards, badges and coin changes, the pots to the
// winner, the win or loss sound, the result dialog 1500 ms later with the host's after-match
// work, the countdown to the next match, and a next deal that comes before the result step.
#include "XiToFixture.h"
#include "games/HiddenNames.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/session/GlobalComponents.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/text/TextField.h"
#include "support/LayoutCheck.h"

namespace {

using namespace xitotest;

TEST(XiToResultText, TheLargestCoinChangeComesFirst) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<double> coins;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{{"an,30000,Thú ", "binh,-30000,Úp bài "},
                                            {30000, -30000},
                                            "an,30000,Thú ;binh,-30000,Úp bài "},
                                           {{"binh,-30000,Úp bài ", "an,30000,Thú "},
                                            {-30000, 30000},
                                            "an,30000,Thú ;binh,-30000,Úp bài "},
                                           {{"a,5,", "b,5,", "c,1,"}, {5, 5, 1}, "a,5,;b,5,;c,1,"},
                                           {{}, {}, ""}})
        EXPECT_EQ(xito::GUIProcess::arrangeReturnStringForOrderWinRank(c.rows, c.coins), c.text);
}

class XiToEnd : public MatchFixture {
  protected:
    XiToEnd() {
        game->setGameConfig(
            {{"{result0}", "Úp bài"}, {"{result3}", "Thú"}, {"{result6}", "Thùng"}});
    }
    // Five cards to three players: the local player a flush, player 2 two pairs, player 3
    // folds on the fourth card.
    void playToTheEnd() {
        pm(deal(3, 1, 2, {0, 4}));
        loop.advance(1700);
        pm({{"cmd", 3}, {"pn", 2}, {"rac", 20000}, {"np", 3}, {"nac", 91}, {"cfl", 20000}});
        pm({{"cmd", 1}, {"pn", 3}, {"ucc", 20000}, {"np", 1}, {"nac", 91}, {"ccn", 20000}});
        pm({{"cmd", 1}, {"pn", 1}, {"ucc", 20000}, {"np", 2}, {"nac", 53}, {"ccn", 0}});
        pm({{"cmd", 23},
            {"gdt", json::array({{{"gci", 0}, {"c", 60000}, {"lpn", {1, 2, 3}}},
                                 {{"gci", 1}, {"c", 10000}, {"lpn", {1, 2}}}})}});
        const int cards[3][3] = {{8, 9, 13}, {12, 16, 20}, {24, 28, 32}};
        for (int k = 0; k < 3; ++k) {
            pm({{"cmd", 26},
                {"lc", {cards[k][0], cards[k][1], cards[k][2]}},
                {"rfp", 2},
                {"pgf", 1},
                {"jouhc", true}});
            loop.advance(1000);
            if (k == 1) pm({{"cmd", 5}, {"pn", 3}, {"np", 1}, {"nac", 92}, {"ucc", 0}});
        }
    }
    void end(double winner, const std::string& reveal = "{\"lc\":[5],\"lpn\":[2]}") {
        const json rd = {json::array({ME, winner == ME ? 70000 : -30000, 0, 0, 0, "an"}),
                         json::array({ME + 1, winner == ME ? -30000 : 70000, 0, 0, 0, "u,1002"}),
                         json::array({ME + 2, -40000, 0, 0, 0, "u1003"})};
        const std::string rmi = std::to_string(static_cast<long long>(ME)) + ",1,1070000,6|" +
                                std::to_string(static_cast<long long>(ME + 1)) + ",2,970000,3|" +
                                std::to_string(static_cast<long long>(ME + 2)) + ",3,960000,0#" +
                                std::to_string(static_cast<long long>(winner)) + "#" + reveal;
        answer = host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    }
    std::string answer = "-";
};

TEST_F(XiToEnd, TheWinnerGetsThePotsItsBorderAndTheResultFollows) {
    playToTheEnd();
    // The host starts with the box against showing the dialog ticked.
    host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(false);
    game->table().soundFrames().clear();
    end(ME);
    EXPECT_EQ(answer, "");
    // Player 2's hole card turned up; his two pairs raised with the badge.
    EXPECT_EQ(view(2)->getBoxCards()->cards()[0], 5);
    EXPECT_TRUE(view(2)->Result_effect()->visible());
    EXPECT_TRUE(view(1)->Result_effect()->visible());
    EXPECT_TRUE(view(1)->mWinBoder->visible());
    EXPECT_NEAR(view(1)->mWinBoder->width(), 340, 0.01);
    EXPECT_EQ(panel(1)->Coin(), 1070000);
    EXPECT_EQ(game->table().soundFrames(), (std::vector<int>{17}));
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->visible());
    loop.advance(1600);
    EXPECT_TRUE(host->globalComponents->compoMatchResult()->visible());
    EXPECT_TRUE(game->table().ketQua_btn()->visible());
    EXPECT_FALSE(host->global->isPlaying());
    // The countdown of the next match on the own seat.
    EXPECT_TRUE(game->table().TimerCountStartMatchText()->visible());
    EXPECT_EQ(game->table().TimerCountStartMatchText()->text(), "5");
    // The pots fly one after another; what lands at the winner is their sum.
    loop.advance(4000);
    auto won = view(1)->getChildByName<bettingview::GroupPhinh_mc>("groupWinTemp");
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->previousCoin, 70000);
    {
        // The result dialog's controls reach a press over the table.
        support::LayoutCheck check(*stage);
        hosttest::addMatchResult(check, *host);
        check.expectSound("xito-end-result");
    }
    host->globalComponents->compoMatchResult()->Hide();
    snapshot("xito-end");
    // The result rows, the winner's first; a nickname cannot split its row.
    const auto& rows = host->globalComponents->compoMatchResult()->ResultData;
    EXPECT_EQ(rows, "an,70000,Thùng ;u 1002,-30000,Thú ;u1003,-40000,Úp bài ");
}

TEST_F(XiToEnd, PotsOfAnyAmountGatherAndFlyToTheWinner) {
    playToTheEnd();
    // Two pots the size of no stack: each is drawn as its most chips, and their sum too.
    pm({{"cmd", 23},
        {"gdt", json::array({{{"gci", 0}, {"c", 1e308}, {"lpn", {1, 2, 3}}},
                             {{"gci", 1}, {"c", 1e308}, {"lpn", {1, 2}}}})}});
    loop.advance(600);
    EXPECT_GT(game->table().getGroupPhinh_mc(1).numChildren(), 0);
    end(ME);
    loop.advance(6000);
    auto won = view(1)->getChildByName<bettingview::GroupPhinh_mc>("groupWinTemp");
    ASSERT_NE(won, nullptr);
    EXPECT_GT(won->numChildren(), 0);
}

TEST_F(XiToEnd, AnotherWinnerSoundsTheLossAndATickedBoxKeepsTheDialogShut) {
    playToTheEnd();
    host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(true);
    game->table().soundFrames().clear();
    end(ME + 1, "{}");
    EXPECT_EQ(game->table().soundFrames(), (std::vector<int>{18}));
    EXPECT_NEAR(view(2)->mWinBoder->width(), 286, 0.01);
    loop.advance(1600);
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->visible());
    pointer.tap(*game->table().ketQua_btn());
    EXPECT_TRUE(host->globalComponents->compoMatchResult()->visible());
}

TEST_F(XiToEnd, AStackBelowTheBetIsOfferedATopUpAfterTheResult) {
    playToTheEnd();
    const json rd = {json::array({ME, -70000, 0, 0, 0, "an"}),
                     json::array({ME + 1, 70000, 0, 0, 0, "b"})};
    const std::string rmi = std::to_string(static_cast<long long>(ME)) + ",1,9000,6|" +
                            std::to_string(static_cast<long long>(ME + 1)) + ",2,970000,3#" +
                            std::to_string(static_cast<long long>(ME + 1)) + "#";
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    EXPECT_FALSE(game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible());
    loop.advance(1600);
    EXPECT_TRUE(game->table().bets.showDonTay().visible());
}

TEST_F(XiToEnd, ADealBeforeTheResultStepDoesItsHostWorkWithoutTheDialog) {
    playToTheEnd();
    end(ME);
    const auto framesBefore = server.frames(0).size();
    loop.advance(1000);
    pm(deal(3, 1, 2, {7, 9}));
    EXPECT_TRUE(host->global->isPlaying());
    loop.advance(3000);
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->visible());
    EXPECT_FALSE(game->table().TimerCountStartMatchText()->visible());
    EXPECT_EQ(gui().endSteps(), 0u);
    // The extension-command request of the result step went out.
    bool gecr = false;
    const auto frames = server.frames(0);
    for (size_t i = framesBefore; i < frames.size(); ++i)
        if (frames[i].content.is_object() && frames[i].content.value("c", "") == "gecr")
            gecr = true;
    EXPECT_TRUE(gecr);
}

// The result open when the next match is dealt gives way to the table: the own turn is never
// run down behind it.
TEST_F(XiToEnd, AResultOpenAtTheNextDealClosesAndStaysClosed) {
    playToTheEnd();
    host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(false);
    end(ME);
    loop.advance(1600);
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    pm(deal(3, 1, 2, {7, 9}));
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->visible());
    loop.advance(10000);
    EXPECT_FALSE(host->globalComponents->compoMatchResult()->visible());
    EXPECT_TRUE(host->global->isPlaying());
}

TEST_F(XiToEnd, AHiddenNameStageShowsEveryOtherPlayerUnderTheDefaultNick) {
    hiddennames::hide(*host->global, room);
    playToTheEnd();
    host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(false);
    end(ME);
    loop.advance(1600);
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    hiddennames::expectShownInDialog({{ME, 70000, "an", "an"},
                                      {ME + 1, -30000, "u,1002", "Tivon"},
                                      {ME + 2, -40000, "u1003", "Tivon"}},
                                     *host->globalComponents->compoMatchResult());
}

}  // namespace
