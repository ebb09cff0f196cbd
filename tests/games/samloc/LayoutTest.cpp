// What a player sees and touches at the table, in each state of a match: every piece inside the
// stage and clear of the others (pictures: test-output/samloc-layout-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TableFixture.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/SeatEffects.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/messages/MatchFlowHandlers.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GlobalComponents.h"
#include "runtime/display/DisplayEvents.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "support/LayoutCheck.h"

namespace {

using support::shows;

using namespace samloctest;
using samloc::CardList;

const CardList HAND = cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c");

class LayoutTest : public TableFixture {
  protected:
    explicit LayoutTest(int myPosition = 1, int seats = 4) : TableFixture(myPosition, seats) {
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        // A long star count, which the header bar and the top seat must leave clear.
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    // What the table shows now: each seat with its panel, its row and count, its marks and
    // effects as a group of its own; the hand, the buttons, the played cards and the sâm
    // question. A chat balloon, there for a moment, may lie over the table.
    // With a dialog open over the table what lies under it is covered by it, by design.
    support::LayoutCheck shown(bool dialogOpen = false) {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        if (auto* h = table().getBoxCardOwner())
            for (int id : h->cards()) check.piece("hand", h->getCardMC(id), "card_" + std::to_string(id));
        for (int p = 1; p <= 4; ++p) {
            auto panel = this->panel(p);
            if (!panel) continue;
            const std::string name = "seat " + std::to_string(panel->IndexStartFromMe);
            check.piece(name, panel->main_movie, "panel");
            // What a player reads of a seat: nothing drawn over it.
            if (!dialogOpen) {
                check.uncovered(name, panel->main_movie->txtNickName, "nickname");
                check.uncovered(name, panel->main_movie->txtCoin, "coin");
                hosttest::addPanelMarks(check, name, *panel);
            }
            auto seat = this->seat(p);
            if (!seat) continue;
            const bool own = panel->IndexStartFromMe == 1 && table().MPlayerNo > 0;
            if (!own && shows(seat->boxCards_mc)) check.piece(name, seat->boxCards_mc, "row");
            for (int i = 0; i < seat->numChildren(); ++i) {
                auto child = seat->getChildAt(i);
                if (child == seat->boxCards_mc || child == seat->ownerCards_mc || !shows(child))
                    continue;
                check.piece(name, child);
            }
        }
        for (const auto& b : {controls().play_btn(), controls().pass_btn(), controls().ketQua_btn(),
                              controls().dealCards_btn()})
            if (shows(b)) check.piece(b->name(), b);
        if (shows(controls().turnPrompt())) check.piece("turn prompt", controls().turnPrompt());
        for (int i = 0; i < table().numChildren(); ++i) {
            auto c = table().getChildAt(i);
            if (c->name().rfind("card_", 0) == 0 && shows(c)) check.piece("table cards", c);
            // An empty seat's button.
            if (c->name().rfind("position_", 0) == 0 && shows(c)) check.piece(c->name(), c);
        }
        // The sâm question lies over the table, as a dialog does.
        if (auto dialog = controls().compoBaoSam(); shows(dialog)) {
            check.control(dialog->sam_btn(), "sâm").control(dialog->boQua_btn(), "no sâm");
            check.control(dialog->close_btn(), "close");
            // The question and its countdown read apart.
            check.piece("sâm question", dialog->mainMovie->getChildByName("title"));
            check.piece("sâm countdown", dialog->countDown_txt());
        }
        return check;
    }
    void play(int pn, const CardList& c, bool bao = false) {
        pm({{"cmd", 2}, {"pn", pn}, {"lc", c}, {"ib", bao}});
        loop.advance(400);
    }
    // The gap between two boxes; 0 where they touch or overlap.
    static double gap(const runtime::Rectangle& a, const runtime::Rectangle& b) {
        const double dx = std::max({0.0, a.x - (b.x + b.width), b.x - (a.x + a.width)});
        const double dy = std::max({0.0, a.y - (b.y + b.height), b.y - (a.y + a.height)});
        return std::hypot(dx, dy);
    }
    // Every mark and effect a seat shows, and another player's row or opened hand, lies nearer
    // its own panel than any other seat's, so that whose it is can be told.
    void expectMarksAtTheirSeats() {
        using E = samloc::SeatEffects;
        const auto box = [](const runtime::DisplayObject& o) {
            return support::LayoutCheck::shownBox(o);
        };
        for (int p = 1; p <= 4; ++p) {
            auto s = seat(p);
            if (!s) continue;
            std::vector<std::pair<std::string, runtime::Rectangle>> marks;
            for (const char* name : {E::HieuUngSam_mc, E::Bao_mc, E::Cong_mc, E::HieuUng_Den,
                                     E::HieuUngThang_mc, E::HieuUngResultSam, E::HieuUngAutoWin})
                if (s->effectShown(name)) marks.emplace_back(name, box(*s->getChildByName(name)));
            if (p != table().MPlayerNo && shows(s->boxCards_mc))
                marks.emplace_back("cards", box(*s->boxCards_mc));
            for (const auto& [name, at] : marks) {
                const double own = gap(at, box(*panel(p)->main_movie));
                for (int q = 1; q <= 4; ++q) {
                    if (q == p || !panel(q)) continue;
                    EXPECT_LT(own, gap(at, box(*panel(q)->main_movie)))
                        << name << " of seat " << p << " against seat " << q;
                }
            }
        }
    }
};

TEST_F(LayoutTest, AtTheDealWithTheSamQuestion) {
    dealt(HAND, 2);
    ASSERT_TRUE(controls().compoBaoSam()->visible());
    shown().textsFit().knownButtons().expectSound("samloc-layout-deal");
}

TEST_F(LayoutTest, InPlayWithARaisedCardAtEachEnd) {
    dealt(HAND, 2);
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    turn(2);
    play(2, cards("4s"));
    turn(3);
    play(3, cards("8s"));
    turn(1);
    loop.advance(1000);
    EXPECT_TRUE(shows(controls().turnPrompt()));
    const int left = hand().cards().front(), right = hand().cards().back();
    pointer.tap(on(left));
    EXPECT_TRUE(controls().play_btn()->visible());
    shown().textsFit().knownButtons().expectSound("samloc-layout-play-left");
    pointer.tap(on(left));
    pointer.tap(on(right));
    shown().textsFit().knownButtons().expectSound("samloc-layout-play-right");
}

// A watcher: the player in the watcher's bottom place plays like the others, his row and play
// clear of his panel.
TEST_F(LayoutTest, AWatchersTable) {
    seatBoard(-1, 4);
    pm(deal({}, 1));
    loop.advance(2000);
    ASSERT_EQ(table().MPlayerNo, 0);
    turn(1);
    play(1, cards("4s"));
    turn(2);
    play(2, cards("8s"));
    turn(3);
    pm({{"cmd", 3}, {"pn", 3}, {"ier", false}});
    turn(1);
    play(1, cards("Qs"));
    turn(2);
    pm({{"cmd", 3}, {"pn", 2}, {"ier", false}});
    loop.advance(400);
    shown().textsFit().knownButtons().expectSound("samloc-layout-watcher");
    expectMarksAtTheirSeats();
}

// The heap of each seat's beaten play, whichever way its cards turn, and the local player's
// own play.
TEST_F(LayoutTest, TheHeapOfEachSeat) {
    dealt(HAND, 2);
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    const struct {
        int pn;
        const char* play;
    } plays[] = {{2, "3h"}, {3, "4d"}, {4, "5h"}, {1, "6s"}, {2, "7h"}, {1, "8c"}, {3, "10d"},
                 {1, "Js"}, {4, "Qh"}};
    for (const auto& p : plays) {
        play(p.pn, cards(p.play));
        loop.advance(400);
        shown().textsFit().knownButtons().expectSound(std::string("samloc-layout-heap-") + p.play);
    }
}

TEST_F(LayoutTest, AtAChopWithTheMarks) {
    dealt(HAND, 2);
    pm({{"cmd", 11}, {"pn", 4}});
    turn(2);
    play(2, cards("2h"));
    turn(3);
    pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("9s 9c 9d 9h")}, {"ib", true}});
    pm({{"cmd", 8}, {"cuter", 3}, {"cutee", 2}, {"cwi", 2000}, {"clo", -2000}});
    loop.advance(400);
    shown().textsFit().knownButtons().expectSound("samloc-layout-chop");
    expectMarksAtTheirSeats();
}

// Every other seat down to its last card, with no sâm declared.
TEST_F(LayoutTest, TheBaoOfEachSeat) {
    dealt(HAND, 2);
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    play(2, cards("3h"), true);
    play(3, cards("4d"), true);
    play(4, cards("5h"), true);
    for (int p : {2, 3, 4}) ASSERT_TRUE(seat(p)->effectShown(samloc::SeatEffects::Bao_mc)) << p;
    shown().textsFit().knownButtons().expectSound("samloc-layout-bao");
    expectMarksAtTheirSeats();
}

TEST_F(LayoutTest, AtTheEndWithTheResultOpen) {
    dealt(HAND, 1);
    pm({{"cmd", 11}, {"pn", 2}});
    pm({{"cmd", 7},
        {"lc",
         {HAND, cards("3c 4c 5s 6d 7h 8s"), cards("3d 3h 5d 5h 9s 9c Qs Qh Kh Ks"),
          cards("6c 7c 8d 9d 10s")}}});
    const std::string rmi =
        record(1, {{7, "1"}, {4, "0"}}) + "|" + record(2, {{7, "2"}, {8, "6"}}) + "|" +
        record(3, {{7, "3"}, {8, "10"}, {9, "-2"}}) + "|" + record(4, {{7, "4"}, {8, "5"}});
    host::EndMatchHandler().handleMessage(
        {{"suc", true},
         {"rd",
          {{1001, 6000, 0, 0, 0, "an"},
           {1002, -2000, 0, 0, 0, "u1002"},
           {1003, -2000, 0, 0, 0, "u1003"},
           {1004, -2000, 0, 0, 0, "u1004"}}},
         {"rmi", rmi + "@@@" + std::to_string(card("Qs")) + ":" + std::to_string(card("Kh"))},
         {"du", 0}});
    loop.advance(1500);
    shown().textsFit().knownButtons().expectSound("samloc-layout-end");
    expectMarksAtTheirSeats();
    click(*controls().ketQua_btn());
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    auto check = shown(true);
    hosttest::addMatchResult(check, *host);
    check.textsFit().knownButtons().expectSound("samloc-layout-end-result");
}

// Before the first deal, another's turn, the own turn, and the next deal after the result was
// read and closed.
TEST_F(LayoutTest, BeforeTheDealAnothersTurnAndTheNextDeal) {
    loop.advance(500);
    shown().textsFit().knownButtons().expectSound("samloc-layout-before-deal");
    dealt(HAND, 2);
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    turn(2);
    loop.advance(400);
    shown().textsFit().knownButtons().expectSound("samloc-layout-others-turn");
    play(2, cards("4s"));
    turn(3);
    play(3, cards("8s"));
    turn(1);
    loop.advance(1000);
    pointer.tap(on(hand().cards().front()));
    shown().textsFit().knownButtons().expectSound("samloc-layout-own-turn");

    pm({{"cmd", 7}, {"lc", {HAND, cards("3c 4c 5s"), cards("3d 3h 5d"), cards("6c 7c 8d 9d 10s")}}});
    host::EndMatchHandler().handleMessage(
        {{"suc", true},
         {"rd",
          {{1001, -3000, 0, 0, 0, "an"},
           {1002, 6000, 0, 0, 0, "u1002"},
           {1003, -1500, 0, 0, 0, "u1003"},
           {1004, -1500, 0, 0, 0, "u1004"}}},
         {"rmi", record(1, {{7, "2"}}) + "|" + record(2, {{7, "1"}}) + "|" + record(3, {{7, "3"}}) + "|" +
                     record(4, {{7, "4"}})},
         {"du", 0}});
    loop.advance(1500);
    click(*controls().ketQua_btn());
    host->globalComponents->compoMatchResult()->Hide();
    loop.advance(3000);
    dealt(HAND, 3);
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    loop.advance(400);
    shown().textsFit().knownButtons().expectSound("samloc-layout-next-deal");
}

// Two at the table: the own seat and the one across, the other places empty seats.
class TwoSeatLayoutTest : public LayoutTest {
  protected:
    TwoSeatLayoutTest() : LayoutTest(1, 2) {}
};

TEST_F(TwoSeatLayoutTest, EachStateOfAMatch) {
    loop.advance(500);
    shown().textsFit().knownButtons().expectSound("samloc-layout-two-before-deal");
    dealt(HAND, 2, 2);
    shown().textsFit().knownButtons().expectSound("samloc-layout-two-deal");
    controls().compoBaoSam()->boQua_btn()->dispatchEvent(runtime::MouseEvent(runtime::MouseEvent::CLICK));
    turn(2);
    play(2, cards("4s"));
    turn(1);
    loop.advance(1000);
    pointer.tap(on(hand().cards().back()));
    shown().textsFit().knownButtons().expectSound("samloc-layout-two-own-turn");
}

}  // namespace
