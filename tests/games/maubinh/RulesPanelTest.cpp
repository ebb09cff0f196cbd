// The rules panel: no rule codes, the solo board refused in a room of more than two players.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/maubinh/view/CompoLuatBinh.h"

namespace {

using namespace binhtest;

// The room variable "ttp" that inRoomOf sets decides whether a request for the solo board is
// granted, so each test of such a request sets it first. The panel is the table's own, reached
// through the game.
class RulesPanelTest : public TableFixture {
  protected:
    binh::CompoLuatBinh& panel() { return *game->compoLuat; }
    void inRoomOf(int players) { room->setVariables(vars({{"ttp", players}})); }
};

TEST_F(RulesPanelTest, NoRuleCodesAndNoInvitationText) {
    EXPECT_EQ(panel().Rule(), "");
    EXPECT_EQ(panel().defaultRule(), "");
    EXPECT_EQ(panel().getInviteString("1"), "");
    EXPECT_TRUE(panel().getMoreData().is_null());
    EXPECT_DOUBLE_EQ(panel().Width(), panel().luat_mc->width());
    EXPECT_GT(panel().Height(), 0);
}

TEST_F(RulesPanelTest, TwoPlayersMayGoSolo) {
    inRoomOf(2);
    panel().setIsSolo(true);
    EXPECT_TRUE(panel().isSolo());
    // The refusal text is hidden by its alpha, not by its visible flag, so 0 means that no refusal
    // was raised.
    EXPECT_DOUBLE_EQ(panel().luat_mc->error_txt->alpha(), 0);
}

TEST_F(RulesPanelTest, ThreePlayersAreRefusedWithAMessageThatFadesInOneAndAHalfSeconds) {
    inRoomOf(3);
    // A tap reaches the check box only once the panel stands on the stage.
    stage->addChild(game->compoLuat);
    pointer.tap(*panel().luat_mc->chk_Solo);
    EXPECT_FALSE(panel().isSolo());
    auto& error = *panel().luat_mc->error_txt;
    EXPECT_DOUBLE_EQ(error.alpha(), 1);
    EXPECT_NE(error.text().find("nhiều hơn 2 người"), std::string::npos);
    // The fade is linear over 1500 ms: after 900 ms, 1 - 900 / 1500 = 0.4 is left, and the other
    // 600 ms bring it to 0.
    loop.advance(900);
    EXPECT_NEAR(error.alpha(), 0.4, 1e-9);
    loop.advance(600);
    EXPECT_NEAR(error.alpha(), 0, 1e-9);
    // The host setting it is refused the same way, and the fade starts again.
    panel().setIsSolo(true);
    EXPECT_FALSE(panel().isSolo());
    EXPECT_DOUBLE_EQ(error.alpha(), 1);
}

TEST_F(RulesPanelTest, HidingTheOptionClearsItSilently) {
    // With two players solo is really granted, so the hiding below has something to clear.
    inRoomOf(2);
    panel().setIsSolo(true);
    panel().hideOptionSolo();
    EXPECT_FALSE(panel().isSolo());
    EXPECT_FALSE(panel().luat_mc->chk_Solo->visible());
    EXPECT_DOUBLE_EQ(panel().luat_mc->error_txt->alpha(), 0);
}

TEST_F(RulesPanelTest, AnyRuleShowsTheOptionOnlyOnTheLobby) {
    // Hidden first, so that only setRule can bring the option back.
    panel().hideOptionSolo();
    panel().setRule("2");
    EXPECT_FALSE(panel().luat_mc->chk_Solo->visible());
    host->goToLobbyScreen();
    panel().setRule("");
    EXPECT_TRUE(panel().luat_mc->chk_Solo->visible());
}

}  // namespace
