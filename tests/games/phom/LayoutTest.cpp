// What a player sees and touches at the table, in each state of a match: every piece inside the
// stage and clear of the others, the seats' names and coins and the card to eat uncovered
// (pictures: test-output/phom-layout-*.png).
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/shared/table/CardNames.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "host/session/GlobalComponents.h"
#include "support/LayoutCheck.h"

namespace {

using support::shows;

using namespace phomtest;
using u::Cards;

class LayoutTest : public TableFixture {
  protected:
    explicit LayoutTest(int myPosition = 1, int seated = 4) : TableFixture(myPosition, seated) {
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }

    // What the table shows now: each seat's panel with its stack, count and marks as a group,
    // its discards and its melds as groups of their own, the own hand, a balloon, every other
    // piece of the table (buttons, the deck, the U hand) each its own group. With a dialog open
    // what lies under it is covered by it, by design.
    support::LayoutCheck shown(bool dialogOpen = false) {
        support::LayoutCheck check(*stage);
        hosttest::addGameScreen(check, *host);
        for (int p = 1; p <= 4; ++p) {
            auto panel = this->panel(p);
            if (!panel || !shows(panel)) continue;
            const std::string name = "seat " + std::to_string(panel->IndexStartFromMe);
            check.piece(name, panel->main_movie, "panel");
            if (!dialogOpen) {
                check.uncovered(name, panel->main_movie->txtNickName, "nickname");
                check.uncovered(name, panel->main_movie->txtCoin, "coin");
                hosttest::addPanelMarks(check, name, *panel);
            }
            if (shows(panel->tooltipChat_mc))
                check.piece("balloon", panel->tooltipChat_mc, name + " balloon");
            auto seat = this->seat(p);
            if (!seat) continue;
            for (int i = 0; i < seat->numChildren(); ++i) {
                auto child = seat->getChildAt(i);
                if (!shows(child)) continue;
                if (child == seat->ownerCards_mc())
                    check.piece("hand", child, "own hand");
                else if (child == seat->boxCardsDown_mc())
                    check.piece(name + " discards", child);
                else if (child == seat->boxCardsPhom_mc())
                    check.piece(name + " melds", child);
                else
                    check.piece(name, child);
            }
        }
        auto& t = game->table();
        for (int i = 0; i < t.numChildren(); ++i) {
            auto child = t.getChildAt(i);
            const auto& n = child->name();
            if (n == "Board_mc" || n == "chiaBaiTest" || n.rfind("compoUserInfoPlay_", 0) == 0 ||
                !shows(child))
                continue;
            check.piece(n, child);
        }
        return check;
    }
    void expectSound(const std::string& picture) {
        frames(2);
        shown().textsFit().knownButtons().expectSound(picture);
    }

    void deal(int first) {
        pm({{"cmd", 0},
            {"upi", players()},
            {"lc", cards("3S 7H 4D KC 9S 9C 2H JD QS")},
            {"pgf", first},
            {"aw", false},
            {"st", "42"},
            {"pst", false}});
        loop.advance(1600);
    }
    // Another player's turn: a draw (but the first player's first), then the discard.
    void other(int pn, const char* discard, json extra = json::object(), bool draws = true) {
        if (draws) pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 20}});
        json m = {{"cmd", 2}, {"c", card(discard)}, {"pn", pn}, {"np", pn % 4 + 1}, {"na", 90}};
        for (const auto& [k, v] : extra.items())
            m[k] = v;
        pm(m);
        // The drawn card's flight to the hand is over.
        loop.advance(200);
    }
    void discard(const char* name) {
        for (int id : Cards(own().SelectedCards))
            own().pressCard(id);
        own().pressCard(card(name));
        ASSERT_TRUE(controls().play_btn()->visible()) << name;
        pointer.tap(*controls().play_btn());
        pm({{"cmd", 2}, {"c", card(name)}, {"pn", 1}, {"np", 2}, {"na", 90}});
    }
};

// A match from before its deal to the next deal: the local player eats the first discard,
// discards, draws; the others lay their melds down; the end with its marks and the result.
TEST_F(LayoutTest, EachStateOfAMatch) {
    loop.advance(500);
    expectSound("phom-layout-before-deal");
    deal(4);
    expectSound("phom-layout-deal");

    // The right player's discard, which the local player may eat: it shows whole.
    other(4, "9H", {}, false);
    ASSERT_TRUE(controls().anphom_btn()->visible());
    {
        frames(2);
        auto check = shown();
        auto eat = seat(4)->getBoxCardsDown()->Box->getChildByName(games::cardName(card("9H")));
        check.uncovered("seat " + std::to_string(panel(4)->IndexStartFromMe) + " discards", eat,
                        "the card to eat");
        check.textsFit().knownButtons().expectSound("phom-layout-own-turn-eat");
    }
    pointer.tap(*controls().anphom_btn());
    eat({.pn = 1,
         .ph = {{"id", 7}, {"eac", card("9H")}, {"pn", 4}, {"lc", cards("9H 9S 9C")}},
         .psk = 4});
    own().pressCard(card("KC"));
    ASSERT_TRUE(controls().play_btn()->visible());
    expectSound("phom-layout-own-turn-discard");
    discard("KC");
    other(2, "8H");
    expectSound("phom-layout-others-turn");
    other(3, "TD");
    other(4, "2C");
    // The lay-down round: the right player's melds on the table.
    other(4, "3C", {{"vhp", true}, {"nch", true}, {"na", 4}, {"np", 4}});
    pm({{"cmd", 4},
        {"pn", 4},
        {"np", 1},
        {"na", 90},
        {"ph", {{{"id", 11}, {"eac", -1}, {"pn", 4}, {"lc", cards("5D 6D 7D")}}}}});
    pm({{"cmd", 4},
        {"pn", 3},
        {"np", 1},
        {"na", 90},
        {"ph", {{{"id", 13}, {"eac", -1}, {"pn", 3}, {"lc", cards("QH QD QC")}}}}});
    ASSERT_TRUE(shows(game->table().getChildByName("VongHaBai_mc")));
    expectSound("phom-layout-laid-down");

    json remain = json::array();
    for (int pn = 1; pn <= 4; ++pn)
        remain.push_back({{"cr", pn == 2 ? cards("2D 3D 5H 6H 9D TH JH QS KS") : Cards{}},
                          {"pl", json::array()}});
    pm({{"cmd", 12}, {"lc", remain}});
    const std::string text = game->updateInterfaceWhenEndMatchAndGetResultString(
        {"1001,900,0,0,0,an", "1002,-600,0,0,0,u1002", "1003,-100,0,0,0,u1003",
         "1004,-200,0,0,0,u1004"},
        "1001,0,2,0,0,0,0,0,0,0,,,1,0,0,0,1|1002,0,70,0,0,0,0,0,1,0,,,0,0,0,0,4|"
        "1003,0,10,0,0,0,0,0,0,0,,,0,0,0,0,2|1004,0,25,0,0,0,0,0,0,0,,,0,1,0,0,3");
    loop.advance(1500);
    expectSound("phom-layout-end");
    auto result = host->globalComponents->compoMatchResult();
    result->ResultData = text;
    result->Show();
    frames(2);
    {
        auto check = shown(true);
        hosttest::addMatchResult(check, *host);
        check.textsFit().knownButtons().expectSound("phom-layout-end-result");
    }
    result->Hide();
    loop.advance(3000);
    deal(2);
    expectSound("phom-layout-next-deal");
}

// Two at the table, the other places empty seats.
class TwoSeatLayoutTest : public LayoutTest {
  protected:
    TwoSeatLayoutTest() : LayoutTest(1, 2) {}
};

TEST_F(TwoSeatLayoutTest, BeforeAndAfterTheDeal) {
    game->setDisplayDealerButton(ME);
    loop.advance(500);
    expectSound("phom-layout-two-before-deal");
    pm({{"cmd", 0},
        {"upi", players(2)},
        {"lc", cards("3S 7H 4D KC 9S 9C 2H JD QS 5C")},
        {"pgf", 1},
        {"aw", false},
        {"st", "42"},
        {"pst", false}});
    loop.advance(1600);
    own().pressCard(card("KC"));
    expectSound("phom-layout-two-own-turn");
}

// A watcher joining a running match: four players, one with a meld down.
class ViewerLayoutTest : public LayoutTest {
  protected:
    ViewerLayoutTest() : LayoutTest(-1, 4) {}
};

TEST_F(ViewerLayoutTest, TheRunningMatch) {
    pm(runningMatch(), "gd");
    frames(40);
    expectSound("phom-layout-viewer");
}

}  // namespace
