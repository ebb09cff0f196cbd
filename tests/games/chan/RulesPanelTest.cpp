// The rules panel: the rule text of its ticks and back, the room type's locks, the defaults,
// the invitation text, and a dialog opened on a board that plays báo and nuôi gà.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/rules/RulePanelState.h"
#include "games/chan/view/CompoLuatDanhChan.h"
#include "kit/events/LuatGameEvent.h"

namespace {

using namespace chantest;
using danhchan::RulePanelState;
using Box = RulePanelState::Box;

TEST(RulePanelStateTest, TheRuleTextFollowsTheTicksInItsOrder) {
    RulePanelState s;
    EXPECT_EQ(s.rule(), "3,");
    s.luatBao.ticked = s.boU.ticked = s.nuoiGa.ticked = true;
    s.choice = 2;
    EXPECT_EQ(s.rule(), "1,2,6,5,");
}

TEST(RulePanelStateTest, DefaultRulesByRoomType) {
    struct Case {
        int type;
        bool pot;
        const char* rule;
    };
    for (const auto& c : {Case{3, false, "2,5,1,"}, Case{2, false, "2,5,1,"},
                          Case{1, false, "3,"}, Case{0, false, "3,"}, Case{1, true, "3,6"}})
        EXPECT_EQ(RulePanelState::defaultRule(c.type, c.pot), c.rule) << c.type << " " << c.pot;
}

TEST(RulePanelStateTest, ABoardsRulesShowWithTheRoomTypesLocks) {
    struct Case {
        const char* rules;
        int type;
        bool owner, pot;
        Box bao, ga, boU;
        int choice;
        bool choiceShown;
        const char* rule;
    };
    for (const auto& c : {
             // Type 1 by its owner: a rule text can tick the locked bỏ ù; the choice stays hidden.
             Case{"2,4,", 1, true, false, {false, true}, {false, true}, {true, false}, 1, false,
                  "2,4,"},
             // Type 3: báo and bỏ ù always ticked and locked, the choice offered.
             Case{"3,", 3, true, false, {true, false}, {false, true}, {true, false}, 0, true,
                  "1,2,3,"},
             Case{"6,5,", 3, true, false, {true, false}, {true, true}, {true, false}, 2, true,
                  "1,2,6,5,"},
             // Type 2: báo ticked and locked, bỏ ù locked off.
             Case{"", 2, true, false, {true, false}, {false, true}, {false, false}, 0, false,
                  "1,3,"},
             // A player who does not own the board changes nothing.
             Case{"1,6,3,", 1, false, false, {true, false}, {true, false}, {false, false}, 0,
                  false, "1,6,3,"},
             // While the pot holds coins nuôi gà stays ticked and locked.
             Case{"1,", 1, true, true, {true, true}, {true, false}, {false, false}, 0, false,
                  "1,6,3,"}}) {
        RulePanelState s;
        s.setRule(c.rules, c.type, c.owner, c.pot);
        EXPECT_EQ(s.luatBao, c.bao) << c.rules << " type " << c.type;
        EXPECT_EQ(s.nuoiGa, c.ga) << c.rules << " type " << c.type;
        EXPECT_EQ(s.boU, c.boU) << c.rules << " type " << c.type;
        EXPECT_EQ(s.choice, c.choice) << c.rules << " type " << c.type;
        EXPECT_EQ(s.choiceShown, c.choiceShown) << c.rules << " type " << c.type;
        EXPECT_EQ(s.rule(), c.rule) << c.rules << " type " << c.type;
    }
}

TEST(RulePanelStateTest, OpeningADialogKeepsTheFreeTicksAndTheOfferedChoice) {
    // A type-1 board with báo and nuôi gà: opening the dialog keeps both.
    RulePanelState one;
    one.setRule("1,6,3,", 1, true, false);
    one.showEnable(true, false);
    EXPECT_EQ(one.rule(), "1,6,3,");
    EXPECT_EQ(one.luatBao, (Box{true, true}));
    EXPECT_EQ(one.boU, (Box{false, false}));
    // Type 3 keeps the chosen ù-xuông rule and nuôi gà; type 2 unticks bỏ ù.
    RulePanelState three;
    three.setRule("1,2,6,4,", 3, true, false);
    three.showEnable(true, false);
    EXPECT_EQ(three.rule(), "1,2,6,4,");
    EXPECT_TRUE(three.choiceShown);
    RulePanelState two;
    two.setRule("1,2,6,", 2, true, false);
    two.showEnable(false, false);
    EXPECT_EQ(two.rule(), "1,6,3,");
    EXPECT_EQ(two.nuoiGa, (Box{true, false}));
    // A pot with coins keeps nuôi gà ticked and locked whatever the dialog asks.
    RulePanelState pot;
    pot.setRule("3,", 1, true, true);
    pot.showEnable(true, true);
    EXPECT_EQ(pot.nuoiGa, (Box{true, false}));
}

TEST(RulePanelStateTest, ClearingBoUPutsTheChoiceBack) {
    RulePanelState s;
    s.setRule("4,", 3, true, false);
    s.boU.enabled = true;
    s.clickBoU();
    EXPECT_FALSE(s.boU.ticked);
    EXPECT_EQ(s.choice, 0);
    EXPECT_FALSE(s.choiceShown);
    EXPECT_EQ(s.rule(), "1,3,");
    s.clickBoU();
    EXPECT_TRUE(s.choiceShown);
    EXPECT_TRUE(s.choiceEnabled);
}

class RulesPanelTest : public TableFixture {
  protected:
    danhchan::CompoLuatDanhChan& panel() { return *game->compoLuat; }
};

TEST_F(RulesPanelTest, ThePanelReachesTheHostsDialogsAndMirrorsItsState) {
    // Every configuration makes a new panel and hands it to the host.
    std::shared_ptr<runtime::DisplayObject> handed;
    host->addEventListener<kit::LuatGameEvent>(
        kit::LuatGameEvent::CHANGE_RULE, [&](kit::LuatGameEvent& e) { handed = e.luatgame; });
    const auto first = game->compoLuat;
    game->setGameConfig(gameConfig());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed, game->compoLuat);
    EXPECT_NE(handed, first);
    // A type-1 board by its owner: bỏ ù ticked by the text but locked, the choice hidden.
    panel().setRule("2,4,");
    auto& l = panel().luat();
    EXPECT_TRUE(l.chk_BoU->selected());
    EXPECT_FALSE(l.chk_BoU->enabled());
    EXPECT_FALSE(l.cb_LuatChoiU->visible());
    EXPECT_EQ(l.cb_LuatChoiU->selectedIndex(), 1);
    EXPECT_EQ(panel().Rule(), "2,4,");
    // A player's tick of báo reaches the rule text.
    l.chk_LuatBao->setSelected(true);
    l.chk_LuatBao->dispatchEvent(runtime::Event(runtime::Event::CHANGE));
    EXPECT_EQ(panel().Rule(), "1,2,4,");
    EXPECT_EQ(panel().defaultRule(), "3,");
    EXPECT_EQ(panel().getMoreData(), nullptr);
}

TEST_F(RulesPanelTest, TheInvitationAndTheSummaryAreTheHostsTexts) {
    EXPECT_EQ(panel().getInviteString(""), "");
    EXPECT_EQ(panel().getInviteString("3,"), "với luật\nKhông áp dụng luật báo, Chơi ù xuông");
    EXPECT_EQ(panel().getInviteString("1,2,6,5,"),
              "với luật\nLuật báo, Bỏ ù, Chơi nuôi gà, Không chơi ù dưới 4 điểm");
    EXPECT_EQ(panel().getInviteString("1,"), "với luật\nLuật báo");
    // The rules strip of the table: the same phrases without the prefix.
    struct Case {
        const char* rules;
        const char* summary;
    };
    for (const auto& c : {Case{"1", "Luật báo"}, Case{"2,6", "Không áp dụng luật báo, Bỏ ù, Chơi nuôi gà"},
                          Case{"6,1", "Luật báo, Chơi nuôi gà"}, Case{"", "Không áp dụng luật"},
                          Case{"1,9,", "Luật báo"}}) {
        room->setVariables(vars({{"rules", c.rules}}));
        play().getRuleString();
        EXPECT_EQ(play().thongtinvandau, c.summary) << c.rules;
    }
}

TEST_F(RulesPanelTest, ASoloTickIsRefusedOnABoardOfThree) {
    room->setVariables(vars({{"ttp", 3}}));
    panel().setIsSolo(true);
    EXPECT_FALSE(panel().isSolo());
    room->setVariables(vars({{"ttp", 2}}));
    panel().setIsSolo(true);
    EXPECT_TRUE(panel().isSolo());
    panel().hideOptionSolo();
    EXPECT_FALSE(panel().isSolo());
}

}  // namespace
