// The rules panel the host shows in its settings and create-board dialogs.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/view/CompoLuatU.h"
#include "kit/events/LuatGameEvent.h"

namespace {

using namespace phomtest;
using u::CompoLuatU;

// Puts the panel on the headless stage so that taps reach its boxes. Members are initialised in
// declaration order, so shown must stay declared before panel, which is bound to the object shown
// owns.
class RulesPanelTest : public TableFixture {
  protected:
    RulesPanelTest() : shown(std::make_shared<CompoLuatU>()), panel(*shown) {
        panel.countPlayersOn(host->gameServices().board);
        stage->addChild(shown);
    }
    void click(const runtime::DisplayObject& object) { pointer.tap(object); }
    std::shared_ptr<CompoLuatU> shown;
    CompoLuatU& panel;
};

TEST_F(RulesPanelTest, RulesGoBackOnlyForTheCodesWithABox) {
    // A new panel: "all" ticked, no rule.
    EXPECT_TRUE(panel.luat().chk_TatCa->selected());
    EXPECT_EQ(panel.Rule(), "");
    // 11 stands for all the rules and comes back as the six codes that have a box. 7, 8 and 9 have
    // none, so "2,7,8" returns as "2"; "10,1" returns in box order, and unknown or empty entries
    // are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"11", "1,2,3,4,5,10"}, {"2,7,8", "2"}, {"10,1", "1,10"}, {"", ""}, {"9,x,,6", ""}};
    for (const auto& [set, back] : cases) {
        panel.setRule(set);
        EXPECT_EQ(panel.Rule(), back) << set;
        EXPECT_EQ(panel.luat().chk_TatCa->selected(), std::string(set) == "11") << set;
    }
    // Naming all six codes one by one ticks the "all" box just as 11 does.
    panel.setRule("1,2,3,4,5,10");
    EXPECT_TRUE(panel.luat().chk_TatCa->selected());
    EXPECT_EQ(panel.defaultRule(), "");
    EXPECT_TRUE(panel.getMoreData().is_null());
    panel.showEnable(false);
    EXPECT_FALSE(panel.luat().chk_TatCa->enabled());
    EXPECT_FALSE(panel.luat().chk_TuHaBaiU->enabled());
    EXPECT_TRUE(panel.luat().solo.chk_Solo->enabled());
}

TEST_F(RulesPanelTest, TheAllBoxFollowsTheRuleBoxesAndLeadsThem) {
    // A new panel starts with "all" ticked, so without this reset the first tap would untick the
    // box instead of ticking every rule.
    panel.setRule("");
    ASSERT_FALSE(panel.luat().chk_TatCa->selected());
    click(*panel.luat().chk_TatCa);
    EXPECT_EQ(panel.Rule(), "1,2,3,4,5,10");
    click(*panel.luat().chk_UThong);
    EXPECT_FALSE(panel.luat().chk_TatCa->selected());
    EXPECT_EQ(panel.Rule(), "1,2,3,5,10");
    click(*panel.luat().chk_UThong);
    EXPECT_TRUE(panel.luat().chk_TatCa->selected());
    click(*panel.luat().chk_TatCa);
    EXPECT_EQ(panel.Rule(), "");
}

TEST_F(RulesPanelTest, InvitationsNameTheRulesInTheirOrder) {
    // Names follow the order of the given codes, not that of the boxes: 7, 8, 10, 3, 5 in the last
    // case, where 11 adds no name. The jackpot entry brings its own tab and line break.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"2,4", "với luật\nCá K, Ù thông"},
        {"1,9", "với luật\nChốt hạ, \t- Cược Jackpot\n"},
        {"9", "với luật\n\t- Cược Jackpot\n"},
        {"11,7,8,10,3,5", "với luật\nĂn láo, Không Gửi, Tự Hạ Bài Ù, Đồng hoa, Ù K"},
    };
    for (const auto& [rules, text] : cases)
        EXPECT_EQ(panel.getInviteString(rules), text) << rules;
}

TEST_F(RulesPanelTest, SoloIsRefusedOnAFullerBoardAndTheTextFadesInFiveSteps) {
    // The fixture's room has ttp 4, so the tap is refused and the error text appears at full
    // alpha.
    click(*panel.luat().solo.chk_Solo);
    EXPECT_FALSE(panel.isSolo());
    EXPECT_DOUBLE_EQ(panel.luat().solo.error_txt->alpha(), 1);
    // One step of 0.2 takes 300 ms, leaving 0.8; the other four take 1200 ms and end at 0.
    loop.advance(300);
    EXPECT_NEAR(panel.luat().solo.error_txt->alpha(), 0.8, 1e-9);
    loop.advance(1200);
    EXPECT_NEAR(panel.luat().solo.error_txt->alpha(), 0, 1e-9);
    room->setVariable("ttp", 2);
    panel.setIsSolo(true);
    EXPECT_TRUE(panel.isSolo());
    panel.hideOptionSolo();
    EXPECT_FALSE(panel.isSolo());
    EXPECT_FALSE(panel.luat().solo.chk_Solo->visible());
}

TEST_F(RulesPanelTest, TheConfigurationHandsANewPanelToTheHost) {
    // The listener has to be in place before setGameConfig, since the panel arrives during that
    // call and the loop is not advanced afterwards.
    std::shared_ptr<runtime::DisplayObject> received;
    host->addEventListener<kit::LuatGameEvent>(
        kit::LuatGameEvent::CHANGE_RULE, [&](kit::LuatGameEvent& e) { received = e.luatgame; });
    game->setGameConfig(gameConfig());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received.get(), game->compoLuat());
    EXPECT_EQ(game->table().configText("Diem"), "Điểm");
}

}  // namespace
