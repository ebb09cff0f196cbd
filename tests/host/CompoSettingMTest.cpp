// The board settings dialog as the owner uses it: bet by chips and typing with its checks, the
// time list both ways, the shared pot, Poker's seat count and the "Setup" report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoSettingM.h"
#include "host/board/MyCompoBox.h"
#include "host/board/Setting_mc.h"
#include "kit/events/DataEvent.h"
#include "kit/events/SettingEvent.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

using host::CompoSettingM;

namespace {

// Works the board settings dialog as its owner does and checks what a press on btnSetup reports.
// The constructor installs the host, picks game 40, hands the dialog a rules panel placed at y 266
// and gathers the data of SETUP events in setups. Tests set the limits, bet and times, enable the
// controls and call Show before they tap. Those that depend on the room first seat an owner with
// sitAtBoard, since Show reads the game and the board. A refused setup adds nothing to setups and
// leaves its message in the error field.
class CompoSettingMTest : public hosttest::HostFixture {
  protected:
    CompoSettingMTest() {
        install();
        host->global->gameID = 40;
        dialog = host->globalComponents->compoSetting();
        panel = std::make_shared<hosttest::TestRulePanel>();
        panel->setY(266);
        dialog->setCompoLuatGame(panel);
        host->addEventListener(kit::SettingEvent::SETUP, [this](runtime::Event& e) {
            setups.push_back(static_cast<kit::DataEvent&>(e).data());
        });
    }
    // Looks among the children of settingResource, where the buttons and chips sit. The bet field,
    // radios, lists and check box are reached through members of mainMovie, and the rules panel is
    // a child of mainMovie itself.
    std::shared_ptr<runtime::DisplayObject> part(const char* name) const {
        return dialog->mainMovie->settingResource->getChildByName(name);
    }
    void press(const char* name) { tap(*part(name)); }
    std::string field() const { return dialog->mainMovie->txtBetCoin->text(); }
    std::string error() const {
        return dialog->mainMovie->settingResource->getChildByName<runtime::TextField>("Error_txt")
            ->text();
    }
    // Opens the list and picks the row, as the player does.
    void pick(host::MyCompoBox& list, int row) {
        // A closed list is expected: the first tap opens it, the second takes the row, counted
        // from 0.
        tap(list);
        ASSERT_TRUE(list.isOpen());
        tap(*list.dropdown().getChildAt(row));
    }
    // An owner seated at a board of the joined group.
    void sitAtBoard(const std::string& name, const nlohmann::json& variables = {}) {
        nlohmann::json vars = {{"bc", 5000}, {"to", 20}, {"rti", 2}};
        // The argument wins over the defaults: {"rti", 1} replaces the 2, while {"cmp", 5} is
        // added beside the others.
        vars.update(variables);
        // The board's owner and the entering player share the id 1001, which makes this player the
        // owner. The player enters before the game screen opens.
        auto b = board(6, name, vars, 1001);
        enter(b, 1001, 1, {{"c", 1000000}}, true);
        host->goToGameScreen();
    }

    std::shared_ptr<CompoSettingM> dialog;
    std::shared_ptr<hosttest::TestRulePanel> panel;
    std::vector<nlohmann::json> setups;
};

TEST_F(CompoSettingMTest, SetupRefusesABetBelowTheMinimumOrNotInThousands) {
    dialog->setMinBet(1000);
    dialog->setMaxBet(1000000);
    dialog->setBetTime(20);
    dialog->enableButtons(true);
    dialog->enableBetCoin(true);
    dialog->Show();
    // No bet was set, so it is below 1000. The refusal writes the minimum into the field and keeps
    // the dialog open.
    press("btnSetup");
    EXPECT_TRUE(setups.empty());
    EXPECT_EQ(field(), "1.000");
    EXPECT_EQ(error(), "Tiền cược ít nhất là 1.000 !");
    EXPECT_TRUE(dialog->visible());

    typeInto(*dialog->mainMovie->txtBetCoin, "");
    // 12500 lies within the limits and fails just on the multiple. It is cut to 12000, and the
    // next press reports that.
    dialog->setBetCoin(12500);
    press("btnSetup");
    EXPECT_TRUE(setups.empty());
    EXPECT_EQ(error(), "Tiền cược phải là bội số của 1000 !");
    EXPECT_EQ(field(), "12.000");
    press("btnSetup");
    ASSERT_EQ(setups.size(), 1u);
    // Comparing the whole object also proves that no maxPlayer is sent outside Poker.
    EXPECT_EQ(setups[0], (nlohmann::json{{"BetCoin", 12000},
                                         {"BetTime", 20},
                                         {"Rules", ""},
                                         {"Status", ""},
                                         {"Password", ""},
                                         {"Solo", false},
                                         {"GopGa", false}}));
    EXPECT_FALSE(dialog->visible());
}

TEST_F(CompoSettingMTest, ChipsAndTypingStopAtTheMaximum) {
    // The maximum itself is cut to whole thousands, 1234567 to 1234000, so a bet stopped by it
    // still passes the multiple check.
    dialog->setMaxBet(1234567);
    EXPECT_EQ(dialog->MaxBet(), 1234000);
    dialog->enableButtons(true);
    dialog->enableBetCoin(true);
    dialog->Show();
    // In the starting unit a chip counts thousands: 5000 + 10000 = 15000.
    press("phinh_5");
    press("phinh_10");
    EXPECT_EQ(field(), "15.000");
    // Changing the unit keeps the bet and changes what the next chips add: 15000 + 1000000 =
    // 1015000. One more would make 2015000, which stops at 1234000.
    tap(*dialog->mainMovie->radioTrieuGold);
    EXPECT_EQ(dialog->currUnit, CompoSettingM::TRIEU);
    press("phinh_1");
    EXPECT_EQ(field(), "1.015.000");
    press("phinh_1");
    EXPECT_EQ(field(), "1.234.000");
    press("clearBetcoin_btn");
    EXPECT_EQ(dialog->BetCoin(), 0);
    dialog->setMinBet(2000);
    press("phinh_min");
    EXPECT_EQ(field(), "2.000");

    // Typing: the separators come back at every change, and the maximum holds.
    dialog->setBetCoin(0);
    typeInto(*dialog->mainMovie->txtBetCoin, "5");
    EXPECT_EQ(field(), "5");
    // The separators are taken out before the number is read: "5" and "0000" give 50000. Three
    // more zeros would make 50000000, so the maximum steps in.
    stage->textInput("0000");
    EXPECT_EQ(field(), "50.000");
    EXPECT_EQ(dialog->BetCoin(), 50000);
    stage->textInput("000");
    EXPECT_EQ(field(), "1.234.000");
    stage->textInput("x");  // digits only
    EXPECT_EQ(field(), "1.234.000");

    // However high the maximum, at most fifteen digits are read.
    dialog->setMaxBet(1e18);
    dialog->setBetCoin(0);
    typeInto(*dialog->mainMovie->txtBetCoin, "");
    // Eighteen nines are still below 1e18, so it is the digit limit and not the maximum that stops
    // the bet here.
    for (int i = 0; i < 18; ++i)
        stage->textInput("9");
    EXPECT_EQ(dialog->BetCoin(), 999999999999999);
    EXPECT_EQ(field(), "999.999.999.999.999");
}

TEST_F(CompoSettingMTest, TimeListBindsBothWays) {
    auto& times = *dialog->mainMovie->cboTimeOut;
    // The time is set before there is a list; filling the list then selects the matching entry.
    dialog->setBetTime(20);
    dialog->setTimeOut("10,nhanh;20,vừa;30,chậm");
    EXPECT_EQ(times.length(), 3);
    EXPECT_EQ(times.selectedIndex(), 1);  // the entry of the committed time
    dialog->setBetTime(30);
    EXPECT_EQ(times.selectedIndex(), 2);
    dialog->setBetTime(45);  // no such entry: the selection stays
    EXPECT_EQ(times.selectedIndex(), 2);
    EXPECT_EQ(dialog->BetTime(), 45);
    dialog->setTimeOut("15,a;25,b");  // nothing matches 45
    EXPECT_EQ(times.selectedIndex(), -1);
    // Binding takes the first pair of a value, setting the time the last.
    dialog->setBetTime(30);
    dialog->setTimeOut("30,x;20,y;30,z");
    EXPECT_EQ(times.selectedIndex(), 0);
    // The time is already 30, yet setting it again moves the selection from the first pair to the
    // last, so the setter may not return early on an equal value.
    dialog->setBetTime(30);
    EXPECT_EQ(times.selectedIndex(), 2);

    // A time chosen and closed without setup is dropped.
    dialog->setTimeOut("10,nhanh;20,vừa;30,chậm");
    dialog->setBetTime(20);
    dialog->setMinBet(1000);
    dialog->setMaxBet(100000);
    dialog->setBetCoin(5000);
    dialog->enableButtons(true);
    dialog->Show();
    // Row 2 is the time 30, but the pick alone does not commit it. Closing puts the list back on
    // the entry of 20.
    pick(times, 2);
    EXPECT_EQ(times.selectedIndex(), 2);
    press("btn_Close");
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->BetTime(), 20);
    EXPECT_EQ(times.selectedIndex(), 1);
    // Chosen and confirmed, it is committed.
    dialog->Show();
    pick(times, 0);
    press("btnSetup");
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0]["BetTime"], 10);
    EXPECT_EQ(dialog->BetTime(), 10);

    // No entry chosen: setup does nothing.
    dialog->setBetTime(99);
    dialog->setTimeOut("10,nhanh");
    dialog->Show();
    press("btnSetup");
    EXPECT_EQ(setups.size(), 1u);
}

TEST_F(CompoSettingMTest, SharedPotLocksTheBetAndOnAFirstSetupTheRules) {
    sitAtBoard("Ban 1", {{"isSetupFT", 1}});
    dialog->setIsGopGa(true);
    dialog->enableButtons(true);
    // The bet is enabled before Show on purpose: with the shared pot on, Show must take that away
    // again.
    dialog->enableBetCoin(true);
    dialog->Show();
    auto& box = *dialog->mainMovie->chk_gopGa;
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(box.selected());
    EXPECT_FALSE(box.enabled());
    // The box hangs 10 below the lower edge of the panel, which the fixture put at 266.
    EXPECT_EQ(box.y(), 266 + panel->height() + 10);
    EXPECT_FALSE(dialog->betCoinEnabled());
    EXPECT_EQ(part("phinh_10")->alpha(), 0.3);
    EXPECT_EQ(dialog->mainMovie->radioTrieuGold->alpha(), 0.3);
    EXPECT_FALSE(panel->enabled);
    snapshot("compo_setting_gopga");

    // Unticked and enabled it stays so; Phỏm does not offer it; a B group neither.
    dialog->setIsGopGa(false);
    // The panel and the bet are enabled by hand after the lock, so this checks that Show leaves
    // them alone, not that it enables them.
    panel->enabled = true;
    dialog->enableBetCoin(true);
    dialog->Show();
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(box.enabled());
    EXPECT_TRUE(dialog->betCoinEnabled());
    EXPECT_TRUE(panel->enabled);
    host->global->gameID = 41;
    dialog->Show();
    EXPECT_FALSE(box.visible());
    host->global->gameID = 201;
    sitAtBoard("Ban 1", {{"rti", 1}});
    dialog->Show();
    EXPECT_FALSE(box.visible());
}

TEST_F(CompoSettingMTest, ReadOnlyForPlayersWhoDoNotOwnTheBoard) {
    dialog->enableButtons(false);
    dialog->enableBetCoin(false);
    dialog->Show();
    EXPECT_FALSE(part("btnSetup")->visible());
    EXPECT_EQ(dialog->mainMovie->txtBetCoin->type(), runtime::TextFieldType::Dynamic);
    EXPECT_EQ(dialog->mainMovie->cboTimeOut->alpha(), 0.6);
    EXPECT_FALSE(panel->enabled);
    EXPECT_FALSE(panel->soloEnabled);
    // This call alone brings the button, the input field and the panel back; enableBetCoin(true)
    // is not called again.
    dialog->enableButtons(true);
    EXPECT_TRUE(part("btnSetup")->visible());
    EXPECT_EQ(dialog->mainMovie->txtBetCoin->type(), runtime::TextFieldType::Input);
    EXPECT_TRUE(panel->enabled);
}

TEST_F(CompoSettingMTest, PokerOwnerChoosesTheSeatCount) {
    host->global->gameID = 43;
    sitAtBoard("Ban 1", {{"cmp", 5}});
    // Four players join the owner, which makes five at the board.
    for (int id = 2; id <= 5; ++id)
        enter(host->global->joinedRoom(), id, id);
    dialog->setMinBet(1000);
    dialog->setMaxBet(100000);
    dialog->setBetCoin(5000);
    dialog->enableButtons(true);
    dialog->Show();
    auto& seats = *dialog->mainMovie->cboMaxPlayer;
    ASSERT_TRUE(seats.visible());
    EXPECT_TRUE(part("maxPlayer_tf")->visible());
    // The list runs downwards from 9 to 2, so a row holds 9 minus its index. The board's cmp of 5
    // selects the fifth row, and row 2, picked below, is 7 seats.
    ASSERT_EQ(seats.length(), 8);
    EXPECT_EQ(seats.getItemAt(0).label, "9");
    EXPECT_EQ(seats.getItemAt(7).label, "2");
    EXPECT_EQ(seats.selectedLabel(), "5");
    snapshot("compo_setting_poker");
    pick(seats, 2);
    press("btnSetup");
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0]["maxPlayer"], 7);

    // On a default board the list stays hidden and the board state's count is sent, and the
    // solo option is cleared.
    host->global->maxPlayer = 6;
    // Solo is switched on in the panel beforehand, so the false in the report can't be a mere
    // default.
    panel->solo = true;
    sitAtBoard("poker_default_1", {{"cmp", 5}});
    dialog->Show();
    EXPECT_FALSE(seats.visible());
    EXPECT_FALSE(panel->soloShown);
    press("btnSetup");
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[1]["maxPlayer"], 6);
    EXPECT_EQ(setups[1]["Solo"], false);
}

TEST_F(CompoSettingMTest, ShowForNextMatchKeepsTheMessageAndTheCloseButtonFollowsTheArgument) {
    dialog->setMinBet(1000);
    dialog->setMaxBet(100000);
    dialog->enableButtons(true);
    dialog->Show(false);
    EXPECT_FALSE(part("btn_Close")->visible());
    EXPECT_FALSE(dialog->isShowCloseButton());
    // The bet is still below the minimum, so this press leaves an error message for the next two
    // calls to keep or clear.
    press("btnSetup");
    EXPECT_FALSE(error().empty());
    dialog->ShowForNextMatch(true);
    EXPECT_TRUE(part("btn_Close")->visible());
    EXPECT_FALSE(error().empty());
    dialog->Show(true);
    EXPECT_TRUE(error().empty());
}

TEST_F(CompoSettingMTest, RulesGoThroughThePanelAndNoneWithoutOne) {
    dialog->SetRule("2,9");
    // The dialog passes rules on to the panel and reads them back from it.
    EXPECT_EQ(dialog->GetRules(), "2,9");
    EXPECT_EQ(dialog->GetRuleString("2,9"), "luật 2,9");
    EXPECT_EQ(dialog->GetDefaultRule(), "1");
    dialog->setIsSolo(true);
    EXPECT_TRUE(panel->solo);
    EXPECT_EQ(dialog->mainMovie->getChildByName("compoLuatGame"), panel);
    dialog->setCompoLuatGame(nullptr);
    EXPECT_EQ(dialog->mainMovie->getChildByName("compoLuatGame"), nullptr);
    // With no panel to take it the rule is dropped, and the getters answer with empty strings
    // instead of failing on null.
    dialog->SetRule("3");
    EXPECT_EQ(dialog->GetRules(), "");
    EXPECT_EQ(dialog->GetRuleString("3"), "");
    EXPECT_EQ(dialog->GetDefaultRule(), "");
}

}  // namespace
