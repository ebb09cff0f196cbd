// The create-board and invitation dialog: what a create reports, its bet checks, the committed
// time, the shared rules panel, Poker's seat count and the shared pot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/board/MyCompoBox.h"
#include "host/board/Setting_mc.h"
#include "kit/events/DataEvent.h"
#include "kit/events/MenuInviteEvent.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

using host::CompoBetDialogM;

namespace {

// Drives the create-board dialog by taps and typing and checks the data it dispatches on the host.
// The constructor installs the host, picks game 41 and gives the dialog its panel, three times, a
// committed time of 20 and bets from 1000 to 500000; a listener then gathers the dispatched data
// in events. A creating test sets UserId, calls Show, whose argument comes back as Type, and
// presses Create_btn. The outcome is read from events, the text fields or the controls.
class CompoBetDialogMTest : public hosttest::HostFixture {
  protected:
    CompoBetDialogMTest() {
        install();
        host->global->gameID = 41;
        dialog = host->globalComponents->compoBETDialog();
        panel = std::make_shared<hosttest::TestRulePanel>();
        dialog->setCompoLuatGame(panel);
        dialog->setTimeOut("15,Nhanh;20,Vừa;30,Chậm");
        dialog->BetTime = 20;
        dialog->setMinBet(1000);
        dialog->setMaxBet(500000);
        dialog->setDefaultBetCoin(1000);
        // The data is stored by value because the tests read it after the dispatch is over. The
        // cast is unchecked, so whatever is dispatched under this type must derive from DataEvent.
        host->addEventListener(kit::MenuInviteEvent::INVITE_DIALOG, [this](runtime::Event& e) {
            events.push_back(static_cast<kit::DataEvent&>(e).data());
        });
    }
    void press(const char* name) { tap(*dialog->mainMovie->getChildByName(name)); }
    std::string field() const {
        return dialog->mainMovie->getChildByName<runtime::TextField>("coin_txt")->text();
    }
    std::string error() const {
        return dialog->mainMovie->getChildByName<runtime::TextField>("Error_txt")->text();
    }
    // One tap opens the list, a second one takes the row, counted from 0. A failed ASSERT leaves
    // just this helper, and the calling test runs on.
    void pick(host::MyCompoBox& list, int row) {
        tap(list);
        ASSERT_TRUE(list.isOpen());
        tap(*list.dropdown().getChildAt(row));
    }

    std::shared_ptr<CompoBetDialogM> dialog;
    std::shared_ptr<hosttest::TestRulePanel> panel;
    std::vector<nlohmann::json> events;
};

TEST_F(CompoBetDialogMTest, OwnBoardReportsItsSettings) {
    dialog->UserId = "1001";
    panel->rule = "1,4";
    panel->solo = true;
    dialog->Show(2);
    EXPECT_EQ(panel->calls.back(), "showEnable true");
    // The fixture never places the panel, so this position comes from the dialog.
    EXPECT_EQ(panel->x(), 53);
    EXPECT_EQ(panel->y(), 266);
    EXPECT_EQ(dialog->controls().cboTimeOut->selectedLabel(), "Vừa");
    snapshot("compo_bet_dialog");
    press("Create_btn");
    ASSERT_EQ(events.size(), 1u);
    // The whole object is compared, so an extra key fails too: outside Poker there must be no
    // maxPlayer.
    EXPECT_EQ(events[0], (nlohmann::json{{"UserId", "1001"},
                                         {"NickName", ""},
                                         {"BetCoin", 1000},
                                         {"TimeOut", 20},
                                         {"Type", 2},
                                         {"Rule", "1,4"},
                                         {"Solo", true},
                                         {"GopGa", false}}));
    EXPECT_FALSE(dialog->visible());
}

TEST_F(CompoBetDialogMTest, InvitationCarriesTheIdsAsTheyCame) {
    dialog->UserId = "0";
    dialog->Show(1);
    press("Create_btn");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(dialog->visible());
    // Changed while the dialog is open and without a second Show, so the ids are read at the
    // press. The comma list travels as one string and is not split.
    dialog->UserId = "12,13";
    dialog->NickName = "An,Bình";
    press("Create_btn");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["UserId"], "12,13");
    EXPECT_EQ(events[0]["NickName"], "An,Bình");
    EXPECT_EQ(events[0]["Type"], 1);
}

TEST_F(CompoBetDialogMTest, RefusedCreateKeepsItsTimeAndCorrectsTheBet) {
    dialog->UserId = "1001";
    // The default bet stays at 1000, so raising the minimum to 5000 makes the first create fail.
    dialog->setMinBet(5000);
    dialog->Show(2);
    pick(*dialog->controls().cboTimeOut, 2);
    press("Create_btn");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(error(), "Tiền cược ít nhất là 5.000 !");
    EXPECT_EQ(field(), "5.000");
    EXPECT_EQ(dialog->BetTime, 30);  // committed before the check
    press("Cancel_btn");
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->controls().cboTimeOut->selectedLabel(), "Chậm");

    dialog->Show(2);
    // 7500 passes the minimum of 5000 and fails on the multiple; it is cut down to 7000, not
    // rounded up. The second press then succeeds with the corrected bet.
    dialog->setDefaultBetCoin(7500);
    press("Create_btn");
    EXPECT_EQ(error(), "Tiền cược phải là bội số của 1000 !");
    EXPECT_EQ(field(), "7.000");
    press("Create_btn");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["BetCoin"], 7000);
    EXPECT_EQ(events[0]["TimeOut"], 30);
}

TEST_F(CompoBetDialogMTest, TypingAboveTheMaximumGivesTheMaximum) {
    dialog->UserId = "1001";
    dialog->Show(2);
    typeInto(*dialog->mainMovie->getChildByName("coin_txt"), "9999999");
    EXPECT_EQ(field(), "500.000");
    EXPECT_EQ(dialog->currBetCoinChoiced(), 500000);
    // At the ceiling a chip changes nothing.
    press("phinh_100");
    EXPECT_EQ(field(), "500.000");
}

TEST_F(CompoBetDialogMTest, OnlyThePanelItHoldsCounts) {
    dialog->UserId = "1001";
    panel->rule = "2";
    panel->solo = true;
    dialog->Show(2);
    // The settings dialog takes the shared panel away.
    auto setting = host->globalComponents->compoSetting();
    setting->setCompoLuatGame(panel);
    // The panel still holds rule "2" and solo, but it now sits in the other dialog. Creating still
    // works and reports an empty rule and no solo.
    press("Create_btn");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["Rule"], "");
    EXPECT_EQ(events[0]["Solo"], false);
    // The next showing takes it back.
    dialog->Show(2);
    EXPECT_EQ(dialog->mainMovie->getChildByName("compoLuatGame"), panel);
    EXPECT_EQ(setting->mainMovie->getChildByName("compoLuatGame"), nullptr);
}

TEST_F(CompoBetDialogMTest, PokerSendsTheSeatCountNineUntouched) {
    host->global->gameID = 43;
    dialog->UserId = "1001";
    dialog->Show(2);
    EXPECT_TRUE(dialog->controls().cboMaxPlayer->visible());
    EXPECT_TRUE(dialog->mainMovie->getChildByName("maxPlayer_tf")->visible());
    press("Create_btn");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["maxPlayer"], 9);
    // The seat list follows the game at the next Show, so the game is changed first.
    host->global->gameID = 42;
    dialog->Show(2);
    EXPECT_FALSE(dialog->controls().cboMaxPlayer->visible());
}

TEST_F(CompoBetDialogMTest, SharedPotOfferedInTienLenAndSamOutsideGroupB) {
    auto& box = *dialog->controls().chk_gopGa;
    host->global->gameID = 40;
    enter(lobbyRoom(3, {{"rti", 2}}), 1001, -1, {}, true);
    dialog->Show(2);
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(box.enabled());
    EXPECT_FALSE(box.selected());
    EXPECT_EQ(box.y(), 266 + panel->height() + 10);
    // A tick made by hand does not outlive Hide and Show, since Show sets the box anew from the
    // board.
    box.setSelected(true);
    dialog->Hide();
    dialog->Show(2);
    EXPECT_FALSE(box.selected());  // ticked only on a default board
    enter(board(4, "tlmn_default_3", {{"rti", 2}}), 1001, 1, {}, true);
    dialog->Show(2);
    EXPECT_TRUE(box.selected());
    enter(lobbyRoom(5, {{"rti", 1}}), 1001, -1, {}, true);
    dialog->Show(2);
    EXPECT_FALSE(box.visible());
    EXPECT_FALSE(box.enabled());
    // The room has rti 2 again, so here it is the game that hides the box; above, in game 40, it
    // was rti 1.
    host->global->gameID = 42;
    enter(lobbyRoom(3, {{"rti", 2}}), 1001, -1, {}, true);
    dialog->Show(2);
    EXPECT_FALSE(box.visible());
}

}  // namespace
