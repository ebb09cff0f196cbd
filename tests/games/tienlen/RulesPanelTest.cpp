// The rules panel the host shows in its settings and bet dialogs.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/tienlen/view/CompoLuatTienLen.h"
#include "kit/events/LuatGameEvent.h"
#include "runtime/storage/LocalStorage.h"

namespace {

using namespace tlmntest;
using tlmn::CompoLuatTienLen;

class RulesPanelTest : public TableFixture {};

TEST_F(RulesPanelTest, RuleCodesAndInvitations) {
    CompoLuatTienLen panel{host->gameServices().screen};
    struct Case {
        const char* set;
        const char* rule;
        const char* invite;
    } cases[] = {{"1", "1", "với luật Miền Nam\n"},
                 {"2", "2", "với luật Đếm lá\n"},
                 {"3", "3", "với luật Miền Bắc\n"},
                 {"2,1", "1", ""},
                 {"", "1", ""}};
    for (const auto& c : cases) {
        panel.setRule(c.set);
        EXPECT_EQ(panel.Rule(), c.rule) << c.set;
        EXPECT_EQ(panel.getInviteString(c.set), c.invite) << c.set;
    }
    panel.setRule("3");
    EXPECT_FALSE(panel.luat().rdb_LuatMienNam->selected());
    EXPECT_FALSE(panel.luat().rdb_LuatDemLa->selected());
    // Rule 3 is held without a button on display: the other two are off and this one has no
    // parent.
    EXPECT_EQ(panel.luat().rdb_LuatMienBac->parent(), nullptr);
    EXPECT_EQ(panel.defaultRule(), "1");
    // In the game screen the smart-selection box shows; in the lobby the solo box instead.
    panel.hideOptionAutoChooseCard();
    // Setting a rule works out the visible boxes again, so the smart-selection box returns after
    // being hidden. That is also why the rule is set once more after the move to the lobby.
    panel.setRule("2");
    EXPECT_TRUE(panel.luat().chk_ChonBaiThongMinh->visible());
    host->goToLobbyScreen();
    panel.setRule("2");
    EXPECT_FALSE(panel.luat().chk_ChonBaiThongMinh->visible());
    EXPECT_TRUE(panel.luat().chk_Solo->visible());
}

TEST_F(RulesPanelTest, TheSmartSelectionPreferenceIsKept) {
    auto store = runtime::SharedObject::getLocal("InterfaceStyle");
    // A value left in the store would hide the default of true that a new panel writes.
    store.remove("autoChooseCard");
    {
        // The inner scope destroys this panel before the next one is built, so the false found
        // there comes from the store. Changing the box writes to the store at once, with no
        // separate save call.
        CompoLuatTienLen panel{host->gameServices().screen};
        EXPECT_EQ(store.get("autoChooseCard"), json(true));
        panel.luat().chk_ChonBaiThongMinh->setSelected(false);
        EXPECT_EQ(store.get("autoChooseCard"), json(false));
        EXPECT_EQ(panel.getMoreData()["isCheckAutoChooseCard"], false);
    }
    CompoLuatTienLen again{host->gameServices().screen};
    EXPECT_FALSE(again.luat().chk_ChonBaiThongMinh->selected());
}

TEST_F(RulesPanelTest, SoloIsRefusedOnAFullerBoardAndTheTextFades) {
    CompoLuatTienLen panel{host->gameServices().screen};
    panel.countPlayersOn(host->gameServices().board);
    panel.setIsSolo(true);  // four at the board
    EXPECT_FALSE(panel.isSolo());
    EXPECT_DOUBLE_EQ(panel.luat().error_txt->alpha(), 1);
    loop.advance(1500);
    EXPECT_DOUBLE_EQ(panel.luat().error_txt->alpha(), 0);
    // The panel is not handed the board again, so the number of players is read when solo is asked
    // for. With four the request is refused and the error text shown; with two it is accepted.
    room->setVariable("ttp", 2);
    panel.setIsSolo(true);
    EXPECT_TRUE(panel.isSolo());
    panel.hideOptionSolo();
    EXPECT_FALSE(panel.isSolo());
    // Hiding the option clears the choice, and showing it again does not bring it back.
    panel.showOptionSolo();
    EXPECT_FALSE(panel.isSolo());
}

TEST_F(RulesPanelTest, TheGameHandsItsPanelToTheHost) {
    std::shared_ptr<runtime::DisplayObject> handed;
    host->addEventListener<kit::LuatGameEvent>(kit::LuatGameEvent::CHANGE_RULE,
                                               [&](kit::LuatGameEvent& e) { handed = e.luatgame; });
    // The listener must be in place before this call, which sends the event carrying the game's
    // own panel, not a copy.
    game->setGameConfig(gameConfig());
    EXPECT_EQ(handed, game->compoLuat());
}

}  // namespace
