// The rules panel the host shows in its bet and settings dialogs.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/view/CompoLuatSam.h"

namespace {

using namespace samloctest;
using samloc::CompoLuatSam;

class RulesPanelTest : public TableFixture {};

TEST_F(RulesPanelTest, RuleCodesAndInvitations) {
    CompoLuatSam panel(host->gameServices().screen);
    struct Case {
        const char* set;
        const char* rule;
        const char* invite;
    } cases[] = {{"1,2", "1", "với luật\n\t- Sâm Giàu Nghèo\n"},
                 {"1", "1", "với luật\n\t- Sâm Giàu Nghèo\n"},
                 {"2", "", "với luật\n"},
                 {"", "", ""}};
    for (const auto& c : cases) {
        panel.setRule(c.set);
        EXPECT_EQ(panel.Rule(), c.rule) << c.set;
        EXPECT_EQ(panel.getInviteString(c.set), c.invite) << c.set;
    }
    EXPECT_EQ(panel.defaultRule(), "");
    EXPECT_TRUE(panel.getMoreData().is_null());
    panel.showEnable(false);
    EXPECT_FALSE(panel.luat().chk_SamGiauSamNgheo->enabled());
    // In the lobby a rule set shows the solo box.
    panel.hideOptionSolo();
    host->goToLobbyScreen();
    panel.setRule("1");
    EXPECT_TRUE(panel.luat().solo.chk_Solo->visible());
}

TEST_F(RulesPanelTest, SoloIsRefusedOnAFullerBoardAndTheTextFades) {
    auto shown = std::make_shared<CompoLuatSam>(host->gameServices().screen);
    stage->addChild(shown);
    auto& panel = *shown;
    panel.countPlayersOn(host->gameServices().board);
    // A tap on a board of four is refused, and the red text fades in 1.5 s.
    click(*panel.luat().solo.chk_Solo);
    EXPECT_FALSE(panel.isSolo());
    EXPECT_DOUBLE_EQ(panel.luat().solo.error_txt->alpha(), 1);
    loop.advance(1500);
    EXPECT_DOUBLE_EQ(panel.luat().solo.error_txt->alpha(), 0);
    // The host setting it is refused the same way; on a board of two it stays.
    panel.setIsSolo(true);
    EXPECT_FALSE(panel.isSolo());
    room->setVariable("ttp", 2);
    panel.setIsSolo(true);
    EXPECT_TRUE(panel.isSolo());
    panel.hideOptionSolo();
    EXPECT_FALSE(panel.isSolo());
}

}  // namespace
