// What a player sees and touches at the Mậu binh table, in each state of a match: every piece
// inside the stage and clear of the others, the seats' names and coins uncovered, no text cut
// (pictures: test-output/binh-layout-*.png).
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/star/Star_mc.h"
#include "support/LayoutCheck.h"

namespace {

using support::shows;

using namespace binhtest;
using R = binh::XapXamRule;

class LayoutTest : public MatchFixture {
  protected:
    explicit LayoutTest(int myPosition = 1, bool modern = false) : MatchFixture(myPosition, modern) {
        myPosition_ = myPosition;
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        // A long star count, which the header bar and the top seat must leave clear.
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
        host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(true);
    }
    // Every part of a seat widget that shows, in the seat's group; the own hand's cards in the
    // hand's, the modern board in its own.
    void addWidget(support::LayoutCheck& check, const std::string& group, binh::UserSeat_mc& seat) {
        for (int i = 0; i < seat.numChildren(); ++i) {
            auto child = seat.getChildAt(i);
            if (!shows(child)) continue;
            if (child == seat.OwnerCards_mc || child == seat.HorizontalOwnerCards_mc) {
                auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(child.get());
                for (int k = 0; k < c->numChildren(); ++k) {
                    auto card = c->getChildAt(k);
                    if (!shows(card)) continue;
                    if (card->name().rfind("card_", 0) == 0)
                        check.piece("hand", card);
                    else
                        check.piece("board", card);
                }
                continue;
            }
            check.piece(group, child);
        }
    }
    // What the table shows now; with a dialog open over it the seats need not show whole.
    support::LayoutCheck shown(bool dialogOpen = false) {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        for (int p = 1; p <= 4; ++p) {
            if (auto button = game->positionButton(p); shows(button))
                check.piece("free " + std::to_string(p), button);
            auto panel = this->panel(p);
            if (!panel || !panel->visible()) continue;
            const std::string group = "seat " + std::to_string(panel->IndexStartFromMe);
            auto* seatPanel = dynamic_cast<host::CompoUserInfoPlay*>(panel.get());
            // Its body, where the name and the coin are, under nothing else (the panel's own
            // marks in it may lie over its texts).
            if (dialogOpen) {
                check.piece(group, seatPanel->main_movie, "panel");
            } else {
                check.uncovered(group, seatPanel->main_movie, "panel");
                hosttest::addPanelMarks(check, group, *seatPanel);
            }
            if (shows(seatPanel->tooltipChat_mc)) check.piece(group, seatPanel->tooltipChat_mc, "chat");
            if (auto seat = this->seat(p)) addWidget(check, group, *seat);
        }
        for (int p = 1; p <= 4; ++p)
            if (auto left = game->getChildByName<binh::UserSeat_mc>(binh::BinhTable::LEFT_SEAT_PREFIX +
                                                                   std::to_string(p));
                shows(left))
                addWidget(check, "left " + std::to_string(p), *left);
        for (const char* name : {"dealCards_btn", "mauBinh_btn", "sapXep_btn", "binhXong_btn",
                                 "doiBai_btn", "chonBan_mc", "ketQua_btn", "binhLung",
                                 "mcTimerCountDown", "ketQua3Chi_mc", "notice3Chi_mc", "chi1Btn",
                                 "chi2Btn", "chi3Btn"})
            if (auto o = game->getChildByName(name); shows(o)) check.piece(name, o);
        if (auto chooser = game->chonKieuBinh_mc(); shows(chooser)) check.piece("chooser", chooser);
        return check;
    }
    // The check of the state: every text whole, the seat panels' with the table's; every
    // button known; its picture kept.
    void expectSound(support::LayoutCheck& check, const std::string& picture) {
        check.textsFit().knownButtons().expectSound(picture);
    }
    void expectSound(const std::string& picture) {
        auto check = shown();
        expectSound(check, picture);
    }
    // The four seats' comparison: the own hand wins the first chi, loses the others.
    static json comparison() {
        return viewAll({{handOf(0), true, 0, 0, 0, 0, 3, -1, -2},
                        {handOf(1), true, 0, 0, 0, 0, -1, 2, 1},
                        {handOf(2), true, 0, 0, 0, 0, -2, -1, 1},
                        {handOf(3), true, 0, 0, 0, 0, 0, 0, 0}});
    }
};

TEST_F(LayoutTest, BeforeTheDealAndAtIt) {
    module->setDisplayDealerButton(ME);
    frames(40);
    ASSERT_TRUE(game->dealCards_btn()->visible());
    expectSound("binh-layout-before-deal");
    pm(deal(handOf(0)));
    loop.advance(700);
    // The cards in flight cross the table; what stands must stay clear.
    expectSound("binh-layout-deal");
}

// The classic hand with every button that can show with it (an instant win to declare among
// them), then submitted, then the next deal after a match with long notices.
TEST_F(LayoutTest, ArrangingTheClassicHand) {
    dealt(handOf(0), R::_6DOI);
    ASSERT_TRUE(game->binhXong_btn()->visible());
    expectSound("binh-layout-classic");
    pointer.tap(*game->binhXong_btn());
    pm({{"cmd", 1}, {"pn", 1}});
    loop.advance(300);
    expectSound("binh-layout-classic-submitted");
}

TEST_F(LayoutTest, TheRevealAndTheEndWithTheResultOpen) {
    dealt(handOf(0));
    // The dimmed felt stands in the felt's stead while the hands are arranged, and gives way
    // to it at the reveal.
    ASSERT_TRUE(shows(game->getChildByName("maskOnArrange_mc")));
    EXPECT_FALSE(game->boardBG_mc()->visible());
    pm(comparison());
    EXPECT_TRUE(game->boardBG_mc()->visible());
    EXPECT_FALSE(shows(game->getChildByName("maskOnArrange_mc")));
    loop.advance(3100);
    expectSound("binh-layout-reveal-chi-1");
    loop.advance(8000);
    expectSound("binh-layout-reveal-chi-3");
    endOfMatch({{ME, 200, 0, 0, 0, "an"}, {1002, -100, 0, 0, 0, "u2"}, {1003, -100, 0, 0, 0, "u3"},
                {1004, 0, 0, 0, 0, "u4"}},
               rmi({{ME, 0, "B"}, {1002, 2, "B"}, {1003, -2, "B"}, {1004, 0, "B"}}));
    loop.advance(5000);
    ASSERT_TRUE(game->ketQua_btn()->visible());
    expectSound("binh-layout-end");
    pointer.tap(*game->ketQua_btn());
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    auto check = shown(true);
    hosttest::addMatchResult(check, *host);
    expectSound(check, "binh-layout-end-result");
}

// Long seat notices (an automatic win's, a sập hầm's) fit their field, and the next match's
// show at the full size again.
TEST_F(LayoutTest, LongNoticesFitAndTheNextMatchStartsClean) {
    dealt(handOf(0));
    pm(viewAll({{handOf(0), true, 0, -18, 0, -9, 0, 0, 0},
                {handOf(1), true, R::_6DOI, 18, 0, 9, 0, 0, 0},
                {handOf(2), true, 0, 0, 0, 0, 0, 0, 0},
                {handOf(3), true, 0, 0, 0, 0, 0, 0, 0}}));
    loop.advance(3100);
    EXPECT_EQ(notice(2), "Thắng trắng lục phé bôn Ăn 18 chi");
    expectSound("binh-layout-auto-win");
    dealt(handOf(0));
    pm(viewAll({{handOf(0), true, 0, 0, 0, -9, -1, -1, -1},
                {handOf(1), true, 0, 0, 0, 9, 1, 1, 1},
                {handOf(2), true, 0, 0, 0, -9, -1, -1, -1},
                {handOf(3), true, 0, 0, 0, 9, 1, 1, 1}}));
    loop.advance(15100);
    EXPECT_EQ(notice(2), "Ăn Sập hầm 9 chi");
    EXPECT_EQ(notice(3), "Thua Sập hầm 9 chi");
    expectSound("binh-layout-sap-ham");
    dealt(handOf(0));
    pm(comparison());
    loop.advance(3100);
    EXPECT_EQ(notice(2), "Thua 1 chi");
    EXPECT_DOUBLE_EQ(seat(2)->noticeText()->defaultTextFormat().size.value_or(0),
                     binh::UserSeat_mc::NOTICE_SIZE);
    expectSound("binh-layout-next-match");
}

// A player who leaves at the end: his revealed hand stays, clear of the seat's button.
TEST_F(LayoutTest, APlayerWhoLeftAtTheEnd) {
    dealt(handOf(0));
    pm(comparison());
    loop.advance(11100);
    host->gameScreen->userLeaveGame(1003, 3);
    loop.advance(300);
    ASSERT_NE(game->getChildByName(std::string(binh::BinhTable::LEFT_SEAT_PREFIX) + "3"), nullptr);
    expectSound("binh-layout-left");
}

TEST_F(LayoutTest, TwoPlayers) {
    seatBoard(1, {2}, {{"bc", 1000}, {"ttp", 2}});
    dealt(handOf(0), 0, 2);
    expectSound("binh-layout-two-arranging");
    pm(viewAll({{handOf(0), true, 0, 0, 0, 0, 1, 1, -1}, {handOf(1), true, 0, 0, 0, 0, -1, -1, 1}}));
    loop.advance(11100);
    expectSound("binh-layout-two-reveal");
}

class ModernLayoutTest : public LayoutTest {
  protected:
    ModernLayoutTest() : LayoutTest(1, true) {}
};

// The one-row hand with raised cards (the chi buttons show), then every card in a chi with the
// submit offered.
TEST_F(ModernLayoutTest, ArrangingOnTheBoard) {
    dealt(handOf(0));
    const auto hand = handOf(0);
    gui().HorizontalCardOwner->selectCardsForMove({hand[0], hand[1], hand[2]});
    gui().setStatusChiButtons();
    ASSERT_TRUE(game->chiBtn(1)->visible());
    expectSound("binh-layout-modern-selected");
    toChi({hand[0], hand[1], hand[2]}, 1);
    toChi({hand[3], hand[4], hand[5], hand[6], hand[7]}, 2);
    // The last five go to the last chi by themselves.
    loop.advance(1000);
    ASSERT_TRUE(game->binhXong_btn()->visible());
    expectSound("binh-layout-modern-full");
}

class ViewerLayoutTest : public LayoutTest {
  protected:
    ViewerLayoutTest() : LayoutTest(-1) { seatBoard(-1, {1, 2, 3, 4}); }
};

TEST_F(ViewerLayoutTest, AWatchersTableDuringAndAfterTheArranging) {
    pm({{"md", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}, {"st", 0}},
                {{"uid", 1003}, {"pn", 2}, {"pos", 2}, {"st", 1}},
                {{"uid", 1004}, {"pn", 3}, {"pos", 3}, {"st", 0}},
                {{"uid", 1005}, {"pn", 4}, {"pos", 4}, {"st", 0}}}}},
       "gd");
    frames(40);
    expectSound("binh-layout-viewer-arranging");
    pm(comparison());
    loop.advance(11100);
    expectSound("binh-layout-viewer-reveal");
}

}  // namespace
