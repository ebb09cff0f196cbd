// The draw pile and its viewer, a player leaving mid-turn, the server's table notice, the queue
// of timed notices, the chicken pot, the cước banner of a won match and the rules strip.
#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "support/LayoutCheck.h"
#include "games/chan/view/SoundController.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/NoticeQueue.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;

class PileAndPotTest : public TableFixture {
  protected:
    PileAndPotTest() {
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
    }
    std::string notice() {
        auto n = table().getChildByName<runtime::TextField>("TextNotice");
        return n && n->alpha() > 0 ? n->text() : "";
    }
};

TEST_F(PileAndPotTest, TheViewerLaysSeventeenSideBySideAndEighteenOverlapping) {
    std::vector<int> cards;
    for (int i = 0; i < 17; ++i) cards.push_back(i);
    send({{"cmd", 55}, {"lc", cards}, {"pn", 1}});
    auto& viewer = table().boxNocCard();
    EXPECT_EQ(viewer.GetCard(0)->x(), 5);
    EXPECT_EQ(viewer.GetCard(1)->x(), 56);
    EXPECT_EQ(viewer.GetCard(0)->y(), 10);
    cards.push_back(17);
    send({{"cmd", 55}, {"lc", cards}, {"pn", 1}});
    EXPECT_EQ(viewer.TotalCard, 18);
    EXPECT_EQ(viewer.GetCard(0)->x(), 35);
    EXPECT_NEAR(viewer.GetCard(1)->x() - viewer.GetCard(0)->x(), 878.0 / 18, 1e-9);
}

TEST_F(PileAndPotTest, ThePileButtonComes2500msAfterTheListButNotToTheWinner) {
    auto& pile = *table().BocNoc_mc();
    play().playerU = 2;
    send({{"cmd", 55}, {"lc", {1, 2}}, {"pn", 2}});
    loop.advance(2490);
    EXPECT_FALSE(pile.enableXemnoc());
    loop.advance(20);
    EXPECT_TRUE(pile.enableXemnoc());
    EXPECT_TRUE(pile.visible());
    pointer.tap(*pile.xemNoc_btn);
    EXPECT_TRUE(table().boxNocCard().Box->visible());
    // The winner's client hides the pile instead.
    play().playerU = 1;
    pile.setEnableXemnoc(false);
    send({{"cmd", 55}, {"lc", {1, 2}}, {"pn", 1}});
    loop.advance(2600);
    EXPECT_FALSE(pile.enableXemnoc());
    EXPECT_FALSE(pile.visible());
    // A pending viewer step does not outlive the match.
    send({{"cmd", 55}, {"lc", {1, 2}}, {"pn", 1}});
    play().playerU = 2;
    play().clearForStartMatch();
    loop.advance(3000);
    EXPECT_FALSE(pile.enableXemnoc());
}

TEST_F(PileAndPotTest, APlayerLeavingMidTurnKeepsHisRowsAndHandsTheTurnOn) {
    seat(3)->boxCuaChi->AddCardCuaChi(44, 0, false, 3);
    send({{"cmd", 50}, {"pn", 3}, {"np", 1}, {"na", 92}});
    auto left = table().getUserseatByPosition(3);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->playerNo, 3);
    EXPECT_EQ(play().getUserSeatByNoPlayer(3), left);
    EXPECT_EQ(play().mainBoard.currentPlayer, 1);
    EXPECT_TRUE(play().isCanDuoi);
    EXPECT_TRUE(panel(1)->clockRunning());
    // The host's own notice later removes the panel; the rows stay.
    game->userLeaveGame(1003, 3);
    EXPECT_EQ(table().getUserseatByPosition(3), left);
    // No next player: the turn is not touched.
    send({{"cmd", 50}, {"pn", 4}, {"np", 0}, {"na", 2}});
    EXPECT_EQ(play().mainBoard.currentPlayer, 1);
}

TEST_F(PileAndPotTest, TheServersTableNoticeIsShownAndHidden) {
    send({{"cmd", 999}, {"m", "<b>Chưa</b> trộn bài"}, {"uid", 1}});
    EXPECT_EQ(notice(), "<b>Chưa</b> trộn bài");
    send({{"cmd", 999}, {"m", ""}});
    EXPECT_EQ(notice(), "");
}

TEST_F(PileAndPotTest, NoticesStackLiveSevenSecondsAndUNoticesGoAtOnce) {
    auto& queue = table().showThongBaoKhiVaoGa();
    queue.showThongBao("một");
    queue.showThongBao("ù", false);
    queue.showThongBao("hai");
    queue.showThongBao("ù nữa", false);
    ASSERT_EQ(queue.items().size(), 4u);
    const double h = queue.items()[0]->height();
    EXPECT_EQ(queue.items()[1]->y(), h);
    EXPECT_EQ(queue.items()[2]->y(), 2 * h);
    queue.removeMessageU();
    ASSERT_EQ(queue.items().size(), 2u);
    EXPECT_EQ(queue.items()[1]->txtThongBao->text(), "hai");
    EXPECT_EQ(queue.items()[1]->y(), h);
    loop.advance(6900);
    EXPECT_EQ(queue.items().size(), 2u);
    loop.advance(200);
    EXPECT_TRUE(queue.items().empty());
    loop.advance(300);
    EXPECT_EQ(queue.numChildren(), 0);
}

TEST_F(PileAndPotTest, TheChickenGrowsAtTheRoomsBetTimesTheSetting) {
    // Bet 1000, "ChickenGrown" 10.
    struct Case {
        const char* pot;
        int frame;
        const char* shown;
    };
    for (const auto& c : {Case{"10000", 2, "10.000"}, Case{"9999", 1, "9.999"}, Case{"0", 1, "0"},
                          Case{"", 1, "0"}}) {
        table().showThongTinBanNuoiGa(c.pot, play().chickenGrownFrom());
        EXPECT_EQ(table().getGaNuoi()->mcGaNuoi->currentFrame(), c.frame) << c.pot;
        EXPECT_EQ(table().getGaNuoi()->txtTienNuoiGa->text(), c.shown) << c.pot;
    }
}

TEST_F(PileAndPotTest, APotEventMovesThePotAndThePlayersCoin) {
    send({{"cmd", 13},
          {"luvg", {{{"uid", 1002}, {"gc", -500}}, {{"uid", 1003}, {"gc", 0}}, {{"uid", 9}, {"gc", 5}}}},
          {"msgg", "Vào gà"},
          {"c", 1500},
          {"tvg", 3}});
    EXPECT_EQ(play().totalCoinGa, 1500);
    EXPECT_EQ(table().getGaNuoi()->txtTienNuoiGa->text(), "1.500");
    ASSERT_EQ(table().showThongBaoKhiVaoGa().items().size(), 1u);
    EXPECT_TRUE(table().soundController().actionSound.played().empty());
    send({{"cmd", 13}, {"luvg", json::array()}, {"msgg", "Ăn gà"}, {"c", 0}, {"tvg", 4}});
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 105);
    // A total of 0 from the pot-total message changes nothing.
    send({{"cmd", 100}, {"gc", 700}});
    EXPECT_EQ(play().totalCoinGa, 700);
    send({{"cmd", 100}, {"gc", 0}});
    EXPECT_EQ(play().totalCoinGa, 700);
}

TEST_F(PileAndPotTest, TheCuocBannerNamesTheWinnerUnderTheRulesButtonUntilTheNextDeal) {
    table().showThongTinVanDau("Luật báo");
    // Made on first use, hidden until it is given names, and never in the way of a press.
    table().showEffectUCuocCoGa("an", std::nullopt);
    auto banner = table().cuocBanner();
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(banner->parent(), &table());
    EXPECT_FALSE(banner->mouseEnabled());
    EXPECT_FALSE(banner->mouseChildren());

    table().showEffectUCuocCoGa("an", std::vector<std::string>{"Xuông", "Thông"}, "Chì sai");
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(banner->txtName->text(), "an xướng cước:");
    EXPECT_EQ(banner->txtCuoc->text(), "Xuông Thông ");
    EXPECT_EQ(banner->txtCuocSai->text(), "Chì sai");
    EXPECT_EQ(banner->x(), std::trunc((1280 - banner->width()) / 2));
    EXPECT_EQ(banner->y(), 20);
    support::LayoutCheck check(*stage);
    check.piece("banner", banner).control(table().ruleButton(), "rules button");
    check.expectSound("chan-cuoc-banner");

    // A banner without a notice clears the last one; hidden by its clear and at the next deal.
    table().showEffectUCuocCoGa("u2", std::vector<std::string>{"Chì"});
    EXPECT_EQ(banner->txtName->text(), "u2 xướng cước:");
    EXPECT_EQ(banner->txtCuocSai->text(), "");
    table().clearEffectUCuocCoGa();
    EXPECT_FALSE(banner->visible());
    table().showEffectUCuocCoGa("u2", std::vector<std::string>{"Chì"});
    play().clearForStartMatch();
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(table().cuocBanner(), banner);
}

// The rules button slides the strip down to y 60 (showing) and back up to y 10 (hidden), in
// 0.2 s; a press while it is on its way down turns it back up, one on its way up lets it go on.
TEST_F(PileAndPotTest, TheRulesStripSlidesDownUpAndBackFromHalfWay) {
    room->setVariables(vars({{"rules", "1,3,"}}));
    play().getRuleString();
    auto strip = table().thongTinVanDau();
    auto button = table().ruleButton();
    ASSERT_TRUE(strip && button);
    EXPECT_EQ(strip->y(), 10);
    EXPECT_EQ(strip->alpha(), 0);
    const auto at = [&](double y, double alpha) {
        EXPECT_NEAR(strip->y(), y, 1e-9);
        EXPECT_NEAR(strip->alpha(), alpha, 1e-9);
    };
    const auto between = [&] {
        EXPECT_GT(strip->y(), 10);
        EXPECT_LT(strip->y(), 60);
        EXPECT_GT(strip->alpha(), 0);
        EXPECT_LT(strip->alpha(), 1);
    };
    // A slide takes 0.2 s; it has landed by the frame after.
    constexpr double SLIDE = 250;
    pointer.tap(*button);
    // The button on top of the table, the strip just beneath it.
    EXPECT_EQ(table().getChildIndex(button.get()), table().numChildren() - 1);
    EXPECT_EQ(table().getChildIndex(strip.get()), table().numChildren() - 2);
    loop.advance(100);
    between();
    loop.advance(SLIDE - 100);
    at(60, 1);
    pointer.tap(*button);
    loop.advance(SLIDE);
    at(10, 0);

    // Down half-way, then pressed: it goes back up and stays there.
    pointer.tap(*button);
    loop.advance(100);
    between();
    const double turnedAt = strip->y();
    pointer.tap(*button);
    loop.advance(50);
    EXPECT_LT(strip->y(), turnedAt);
    loop.advance(SLIDE);
    at(10, 0);
    loop.advance(500);
    at(10, 0);

    // Up half-way, a press does not turn it: it is not hidden yet, so it goes on up.
    pointer.tap(*button);
    loop.advance(SLIDE);
    at(60, 1);
    pointer.tap(*button);
    loop.advance(100);
    between();
    pointer.tap(*button);
    loop.advance(SLIDE);
    at(10, 0);

    // A board without rules says so on the strip: the button never slides an empty one down.
    room->setVariables(vars({{"rules", ""}}));
    play().getRuleString();
    EXPECT_EQ(strip->txtThongTin->text(), "Không áp dụng luật");
    EXPECT_GT(strip->bg->width(), 0);
}

}  // namespace
