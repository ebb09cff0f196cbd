// What a player sees and touches at the table, in each state of a match: every piece inside the
// stage and clear of the others (pictures: test-output/tlmn-layout-*.png).
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/messages/MatchFlowHandlers.h"
#include "host/seat/UserInGame_mc.h"
#include "runtime/display/MovieClip.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "support/LayoutCheck.h"

namespace {

using namespace tlmntest;

const tlmn::Cards HAND = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");

class LayoutTest : public TableFixture {
  protected:
    // The game's own atlas too, so the buttons, badges and banners have the sizes they show at.
    explicit LayoutTest(int myPosition = 1) : TableFixture(myPosition) {
        shell::DynamicAssetsManager::loadResourceByGameID("40");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        // A long star count, which the header bar and the top seat must leave clear.
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    static bool shows(const std::shared_ptr<runtime::DisplayObject>& o) {
        return o && !support::LayoutCheck::shownBox(*o).isEmpty();
    }
    // What the table shows now, each seat with its panel, its results, its balloon and its
    // cards left as groups of their own.
    // With a dialog open over the table what lies under it is covered by it, by design.
    support::LayoutCheck table(bool dialogOpen = false) {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        if (gui().CardOwner)
            for (int id : hand().cards())
                check.piece("hand", hand().getCardMC(id), "card_" + std::to_string(id));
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
            if (shows(seat->boxCards_mc)) check.piece(name, seat->boxCards_mc, "row");
            // The not-in-round mark lies on its panel; badges, banners and texts clear of it.
            for (int i = 0; i < seat->numChildren(); ++i) {
                auto child = seat->getChildAt(i);
                if (child == seat->boxCards_mc || child->name() == "HandFrame_mc" || !shows(child))
                    continue;
                check.piece(child->name() == "EffectInRound" ? name : name + " result", child);
            }
            if (shows(panel->tooltipChat_mc)) check.piece(name, panel->tooltipChat_mc, "chat");
            if (auto left = game->table().getChildByName("boxCardToShowAfterFinish_" + std::to_string(p));
                shows(left))
                check.piece(name + " cards left", left);
        }
        for (const auto& b :
             {game->table().play_btn(), game->table().pass_btn(), game->table().cancel_btn(), game->table().layLuot_btn(),
              game->table().sort_btn(), game->table().ketQua_btn(), game->table().dealCards_btn()})
            if (shows(b)) check.piece(b->name(), b);
        if (shows(game->table().hieuUngLayLuot_mc())) check.piece("take-turn", game->table().hieuUngLayLuot_mc());
        for (int i = 0; i < game->table().numChildren(); ++i) {
            auto c = game->table().getChildAt(i);
            if (c->name().rfind("card_", 0) == 0 && shows(c)) check.piece("pile", c);
            // An empty seat's button.
            if (c->name().rfind("position_", 0) == 0 && shows(c)) check.piece(c->name(), c);
        }
        return check;
    }
    // A match played to its end: the right seat first out with the 2 of hearts on the table, the
    // own seat paying for all, the top and left seats second and third with cards left, and the
    // host's end of match with its text.
    void toEnd() {
        dealt(HAND, 2);
        pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("2H")}});
        pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 2}, {"lc", json::array()}});
        pm({{"cmd", 5}, {"ty", -4}, {"fr", 4}, {"pn", 1}, {"lc", cards("2S AH")}});
        pm({{"cmd", 6}, {"pn", {3, 4}}, {"ty", {10, 10}}, {"fr", {2, 3}}});
        pm({{"cmd", 7},
            {"lc",
             {cards("4C 9D 10H JS QC KD AH 2S"), json::array(), cards("3C 5H 7D"),
              cards("4D 6C 8H 10S JD QH KC 2D 3H 5C 7H 9C JC")}}});
        host::EndMatchHandler().handleMessage(
            {{"suc", true},
             {"rd",
              {{1002, 6000, 0, 0, 0, "Máy An"},
               {1003, 3000, 0, 0, 0, "Máy Bảo"},
               {1004, -3000, 0, 0, 0, "Máy Tuấn"},
               {1001, -6000, 0, 0, 0, "an"}}},
             {"rmi",
              "1002,0,0,0,0,0,0,0,0,0,2,1,0,0|1003,0,0,0,0,0,0,0,0,0,3,2,0,0|"
              "1004,0,0,0,0,0,0,0,0,0,4,3,0,0|1001,0,0,-2,0,0,1,0,0,0,1,4,8,0"},
             {"du", 0}});
        loop.advance(1500);
    }
};

TEST_F(LayoutTest, AtTheDeal) {
    dealt(HAND);
    EXPECT_EQ(hand().cards().size(), 13u);
    table().textsFit().knownButtons().expectSound("tlmn-layout-deal");
}

TEST_F(LayoutTest, InPlayWithARaisedCardAtEachEnd) {
    toOwnTurn(HAND);
    loop.advance(1000);  // the plays have landed
    const int left = hand().cards().front(), right = hand().cards().back();
    tapCard(left);
    EXPECT_TRUE(game->table().play_btn()->visible());
    table().textsFit().knownButtons().expectSound("tlmn-layout-play-left");
    tapCard(left);
    tapCard(right);
    EXPECT_TRUE(game->table().play_btn()->visible());
    table().textsFit().knownButtons().expectSound("tlmn-layout-play-right");
}

TEST_F(LayoutTest, AtAChop) {
    dealt(HAND, 2);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("2H")}});
    pm({{"cmd", 10}, {"pn", 3}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("9S 9C 9D 9H")}});
    pm({{"cmd", 8}, {"cuter", 3}, {"cutee", 2}, {"cwi", 5000}, {"clo", -5000}});
    loop.advance(400);
    EXPECT_EQ(chat(3), "Tứ quý");
    table().textsFit().knownButtons().expectSound("tlmn-layout-chop");
}

TEST_F(LayoutTest, AtTheEndWithTheResultOpen) {
    toEnd();
    table().textsFit().knownButtons().expectSound("tlmn-layout-end");
    click(*game->table().ketQua_btn());
    ASSERT_TRUE(host->globalComponents->compoMatchResult()->visible());
    auto check = table(true);
    hosttest::addMatchResult(check, *host);
    check.textsFit().knownButtons().expectSound("tlmn-layout-end-result");
}

// Before the first deal, and the next deal after a match played to its end with the result
// read and closed: the table as fresh as at the first.
TEST_F(LayoutTest, BeforeTheDealAndTheNextDeal) {
    loop.advance(500);
    table().textsFit().knownButtons().expectSound("tlmn-layout-before-deal");
    toEnd();
    click(*game->table().ketQua_btn());
    host->globalComponents->compoMatchResult()->Hide();
    pm(deal(HAND, 3));
    loop.advance(2500);
    table().textsFit().knownButtons().expectSound("tlmn-layout-next-deal");
    pm({{"cmd", 2}, {"pn", 3}, {"lc", cards("5S")}});
    pm({{"cmd", 10}, {"pn", 4}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    loop.advance(1000);
    table().textsFit().knownButtons().expectSound("tlmn-layout-next-deal-others-turn");
}

// Two at the table: the own seat and the one across, every other place an empty seat.
class TwoSeatLayoutTest : public LayoutTest {
  protected:
    TwoSeatLayoutTest() {
        for (int p : {2, 4})
            host->gameScreen->userLeaveGame(1000 + p, p);
        loop.advance(500);
    }
    json twoDeal(int leader) {
        json d = deal(HAND, leader);
        d["upi"] = json::array({{{"uid", 1001}, {"pn", 1}, {"pos", 1}}, {{"uid", 1003}, {"pn", 2}, {"pos", 3}}});
        return d;
    }
};

TEST_F(TwoSeatLayoutTest, EachStateOfAMatch) {
    table().textsFit().knownButtons().expectSound("tlmn-layout-two-before-deal");
    pm(twoDeal(1));
    loop.advance(2500);
    table().textsFit().knownButtons().expectSound("tlmn-layout-two-deal");
    pm({{"cmd", 10}, {"pn", 1}, {"ier", true}, {"iir", true}, {"li", {1, 2}}});
    loop.advance(500);
    tapCard(hand().cards().front());
    table().textsFit().knownButtons().expectSound("tlmn-layout-two-own-turn");
    pm({{"cmd", 2}, {"pn", 1}, {"lc", cards("3S")}});
    pm({{"cmd", 10}, {"pn", 2}, {"ier", false}, {"iir", true}, {"li", {1, 2}}});
    loop.advance(1000);
    table().textsFit().knownButtons().expectSound("tlmn-layout-two-others-turn");
}

// Players who leave after the end take their seat's badges and cards left with them.
TEST_F(LayoutTest, NothingOfThePlayersWhoLeftStaysOnTheTable) {
    toEnd();
    for (int p = 2; p <= 4; ++p)
        host->gameScreen->userLeaveGame(1000 + p, p);
    loop.advance(3000);
    std::vector<std::string> left;
    for (int i = 0; i < game->table().numChildren(); ++i) {
        const auto child = game->table().getChildAt(i);
        if (!shows(child)) continue;
        const auto& n = child->name();
        if (n.rfind("compoUserInfoPlay_", 0) == 0 && n != "compoUserInfoPlay_1") left.push_back(n);
        if (n.rfind("boxCardToShowAfterFinish_", 0) == 0 && n != "boxCardToShowAfterFinish_1")
            left.push_back(n);
        if (n.rfind("card_", 0) == 0) left.push_back(n);
    }
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    table().textsFit().knownButtons().expectSound("tlmn-layout-left");
}

// A viewer sees the table as from seat 1: the bottom player's full panel, its face-down cards,
// its cards left, badge and banner in places of their own.
class ViewerLayoutTest : public LayoutTest {
  protected:
    ViewerLayoutTest() : LayoutTest(-1) {
        enter(room, 1005, 4, {{"c", 40000}});
        host->gameScreen->updatePosition(room, false);
    }
    json viewedDeal() {
        json d = deal({}, 2);
        d["upi"] = json::array();
        for (int pn = 1; pn <= 4; ++pn)
            d["upi"].push_back({{"uid", 1001 + pn}, {"pn", pn}, {"pos", pn}});
        return d;
    }
};

TEST_F(ViewerLayoutTest, InPlayAndAtTheEnd) {
    pm(viewedDeal());
    loop.advance(2500);
    pm({{"cmd", 2}, {"pn", 2}, {"lc", cards("4S 4H")}});
    pm({{"cmd", 10}, {"pn", 3}, {"ier", false}, {"iir", true}, {"li", {1, 2, 3, 4}}});
    pm({{"cmd", 3}, {"pn", 3}, {"ier", false}, {"np", 4}});
    loop.advance(1000);
    EXPECT_EQ(gui().MPlayerNo, 0);
    table().textsFit().knownButtons().expectSound("tlmn-layout-viewer-play");
    // The bottom player pays for all with ten cards left; the others finish with some left.
    pm({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 2}, {"lc", json::array()}});
    pm({{"cmd", 5}, {"ty", -4}, {"fr", 4}, {"pn", 1}, {"lc", cards("2S AH")}});
    pm({{"cmd", 6}, {"pn", {3, 4}}, {"ty", {10, 10}}, {"fr", {2, 3}}});
    pm({{"cmd", 7},
        {"lc",
         {cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC"), json::array(), cards("3C 5H 7D"),
          cards("4D 6C 8H 10S JD QH KC 2D 3H 5C 7H 9C JC")}}});
    loop.advance(1500);
    for (int p : {1, 3, 4})
        EXPECT_NE(game->table().getChildByName("boxCardToShowAfterFinish_" + std::to_string(p)), nullptr)
            << p;
    table().textsFit().knownButtons().expectSound("tlmn-layout-viewer-end");
}

}  // namespace
