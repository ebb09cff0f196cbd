// Global's board settings: turn-time labels, the settings comparison, the bet condition, the
// largest bet of the local user, the Binh stand-up cost, the owner's settings dialog, and the
// chat filter and tournament guard.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HostFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoSettingM.h"
#include "host/social/CompoChat.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

using host::Global;
using hosttest::HostFixture;

namespace {

// Installs a TestGame for each test and keeps it, so that a test can say which players are in a
// running match through game->playing.
class GlobalRules : public HostFixture {
  protected:
    GlobalRules() { game = install(); }
    std::shared_ptr<hosttest::TestGame> game;
};

TEST_F(GlobalRules, TurnTimeLabelsComeFromTheGamesList) {
    // A time found in the game's list takes the label written there: 90 in game 34 reads "1.5
    // phút". A time that is not listed falls back to the number with "giây", as 25 does in game
    // 40, and 0 gives an empty text.
    struct Case {
        int game, seconds;
        const char* label;
    } cases[] = {{40, 20, "20 giây"}, {40, 25, "25 giây"}, {34, 90, "1.5 phút"},
                 {34, 20, "20 giây"}, {202, 15, "15 giây"}, {202, 0, ""}};
    for (const auto& c : cases) {
        host->global->gameID = c.game;
        EXPECT_EQ(host->global->timeOutToText(c.seconds), c.label) << c.game << " " << c.seconds;
    }
}

TEST_F(GlobalRules, SettingsDifferWhereTheBoardStateDoes) {
    auto& g = *host->global;
    g.betCoin = 5000;
    g.betTime = 20;
    g.rules = "1,2";
    // Each row is compared with the board state set above: bet 5000, time 20, rules "1,2". The two
    // last columns hold the answer before and after a rules panel is attached. A trailing comma
    // makes no difference, and rules that are not given are left out of the comparison.
    struct Case {
        const char* name;
        double bet;
        int time;
        std::optional<std::string> rules;
        bool solo, gopGa;
        bool withoutPanel, withPanel;
    } cases[] = {
        {"the same", 5000, 20, "1,2", false, false, false, false},
        {"a trailing comma", 5000, 20, "1,2,", false, false, false, false},
        {"rules not given", 5000, 20, std::nullopt, false, false, false, false},
        {"bet", 6000, 20, "1,2", false, false, true, true},
        {"time", 5000, 30, "1,2", false, false, true, true},
        {"rules", 5000, 20, "1", false, false, true, true},
        {"shared pot", 5000, 20, "1,2", false, true, true, true},
        {"solo counts only with a rules panel", 5000, 20, "1,2", true, false, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.isDifferenceSetting(c.bet, c.time, c.rules, c.solo, c.gopGa), c.withoutPanel)
            << c.name;
    // The panel stays once it is set, so the rows without it must run first. The second pass
    // repeats the same rows, and the solo row alone changes its answer.
    host->globalComponents->compoSetting()->setCompoLuatGame(
        std::make_shared<hosttest::TestRulePanel>());
    for (const auto& c : cases)
        EXPECT_EQ(g.isDifferenceSetting(c.bet, c.time, c.rules, c.solo, c.gopGa), c.withPanel)
            << c.name << " with a panel";
}

TEST_F(GlobalRules, BetConditionAndWhetherThePlayerCanAffordTheBoard) {
    auto& g = *host->global;
    auto b = board(6, "Ban 1", {{"rti", 1}, {"bc", 1000}, {"rules", "1"}});
    enter(b, 1001, 1, {{"bt", 10}, {"c", 9000}}, true);
    // The user's "bt" is 10 and game 40 returns it as it is. Game 251 asks for 5, unless the rules
    // contain 9, which brings it back to 10.
    struct Case {
        int game;
        const char* rules;
        double condition;
    } cases[] = {{251, "1", 5}, {251, "1,9", 10}, {40, "1", 10}};
    for (const auto& c : cases) {
        g.gameID = c.game;
        EXPECT_EQ(g.getBetCondition(c.rules), c.condition) << c.game << " " << c.rules;
    }
    g.gameID = 251;  // 9000 coins against five times 1000
    // The board's own rules are "1", so game 251 needs 5 * 1000 = 5000 and the 9000 coins are
    // enough. Game 40 needs 10 * 1000 = 10000, and they are not.
    EXPECT_TRUE(g.checkUserCoinWithBetCoin());
    g.gameID = 40;  // against ten times
    EXPECT_FALSE(g.checkUserCoinWithBetCoin());
}

TEST_F(GlobalRules, LargestBetReadsThePlayerTheGroupAndTheGrants) {
    auto& g = *host->global;
    g.gameID = 42;
    g.minBet = 1000;
    g.maxBet = 10000;
    auto lobby = lobbyRoom(3, {{"rti", 2}});
    enter(lobby, 1001, -1, {{"c", 1000000}, {"lvn", 3}, {"iao", 1}, {"la", 3}}, true);
    // NaN stands for a grant without a share of the coins. The larger of the owner's factor 5 and
    // the granted factor counts, and for this user each step is worth 30000: 5 gives 150000, 6
    // gives 180000.
    g.updateMaxBet(2, runtime::wire::NaN);
    EXPECT_EQ(g.getMaxBet(), 150000);  // the owner's factor 5 over the grant 2
    g.updateMaxBet(6, runtime::wire::NaN);
    EXPECT_EQ(g.getMaxBet(), 180000);
    g.updateMaxBet(6, 0.1);  // a tenth of a million is below the product
    EXPECT_EQ(g.getMaxBet(), 180000);
    // Half of 1000000 coins is 500000, which is more than the product of 180000, so here the share
    // decides.
    g.updateMaxBet(6, 0.5);
    EXPECT_EQ(g.getMaxBet(), 500000);
    // The room's own maximum stays at the configured 10000, whatever has been granted.
    EXPECT_EQ(g.getMaxBetRoomFromDataBase(), 10000);
    auto tour = lobbyRoom(4, {{"rti", 5}});
    enter(tour, 1001, -1, {{"c", 1000000}}, true);
    // In a tournament room (type 5) the configured maximum holds, although the grants of 6 and 0.5
    // are still in force and the coins would allow more.
    EXPECT_EQ(g.getMaxBet(), 10000);
    // Nobody known: no coin to bet.
    sorv::SorvClient::getInstance().setME(nullptr);
    g.gameID = 40;
    // The answer falls back to minBet, not to 0.
    EXPECT_EQ(g.getMaxBet(), 1000);
}

TEST_F(GlobalRules, DiceMaximumOfTheBoard) {
    auto& g = *host->global;
    // The board's maximum may arrive as a string and must still be read as a number.
    enter(board(6, "Ban 1", {{"mb", "5000000"}}), 1001, 1, {}, true);
    EXPECT_EQ(g.getMaxBetTaiXiu(), 5000000);
    enter(board(7, "taixiu_default_1", {{"mb", 5000000}}), 1001, 1, {}, true);
    // A board whose name begins with "taixiu_default_" has a fixed maximum, and its own "mb" of
    // 5000000 is passed over.
    EXPECT_EQ(g.getMaxBetTaiXiu(), 2000000000);
}

TEST_F(GlobalRules, BinhStandUpCostsFortyEightBetsAPlayerAndFour) {
    auto& g = *host->global;
    auto settings = hosttest::hostSettings();
    // The amount takes the place of {0}. The settings are changed before updateConfig so that the
    // text is there when the message is built.
    settings["config"]["StandUpImmediatelyMessageBinh"] = "Bạn sẽ bị trừ {0} Gold";
    g.updateConfig(settings);
    auto b = board(6, "Ban 1", {{"bc", 2000}});
    enter(b, 1001, 1, {}, true);
    for (int id = 2; id <= 4; ++id)
        enter(b, id, id);
    // The cost depends on who is playing, so all four players are marked as in the match.
    for (double id : {1001.0, 2.0, 3.0, 4.0})
        game->playing[id] = true;
    g.gameID = 40;
    EXPECT_EQ(g.getMessageCoinWillLose(), "");
    g.gameID = 34;
    // Three opponents at 48 bets make 144, and 4 more make 148; 148 * 2000 = 296000. The minus
    // sign belongs to the amount and the thousands are parted by dots. Other games, as game 40
    // above, give an empty text.
    EXPECT_EQ(g.getMessageCoinWillLose(), "Bạn sẽ bị trừ -296.000 Gold");
}

TEST_F(GlobalRules, OwnerWhoCannotAffordTheBoardIsOfferedTheSettings) {
    auto& g = *host->global;
    g.minBet = 1000;
    auto dialog = host->globalComponents->compoSetting();
    auto panel = std::make_shared<hosttest::TestRulePanel>();
    dialog->setCompoLuatGame(panel);
    // The last column is the bet found in the dialog after the call, where 0 means it was left
    // untouched. With 800000 coins an eighth is 100000, well over the board's 10000, so nothing is
    // offered. In Xì tố the condition is 1 * 10000: 40000 coins cover it, 9000 do not.
    struct Case {
        const char* name;
        int game;
        const char* boardName;
        int roomType;
        double coin;
        bool shown;
        double bet;
    } cases[] = {
        // Tiến lên: an eighth of 40000 is 5000, below the board's 10000.
        {"cannot afford", 40, "Ban 1", 2, 40000, true, 5000},
        {"can afford", 40, "Ban 1", 2, 800000, false, 0},
        {"default board", 40, "tlmn_default_2", 2, 40000, false, 10000},
        {"tournament", 40, "Ban 1", 5, 40000, false, 0},
        {"dice game", 45, "Ban 1", 2, 40000, false, 0},
        // Xì tố hides it while the coin still covers the bet condition.
        {"Xì tố covered", 42, "Ban 1", 2, 40000, false, 1000},
        {"Xì tố short", 42, "Ban 1", 2, 9000, true, 1000},
    };
    for (const auto& c : cases) {
        g.gameID = c.game;
        g.maxBet = c.game == 42 ? 1000 : 0;
        // Dialog and panel are shared by all rows, so they are put back first. A bet of 0 after
        // the call then shows that this row filled in nothing.
        dialog->Hide();
        dialog->setBetCoin(0);
        panel->rule = "";
        auto b = board(6, c.boardName, {{"bc", 10000}, {"rules", "3"}, {"rti", c.roomType}});
        enter(b, 1001, 1, {{"c", c.coin}, {"bt", 1}, {"lvn", 1}}, true);
        g.ShowCompoSettingForRoomowner();
        EXPECT_EQ(dialog->visible(), c.shown) << c.name;
        EXPECT_EQ(dialog->BetCoin(), c.bet) << c.name;
        // A bet above 0 marks the rows in which the dialog was filled, even if it is not shown, as
        // on the default board. In those the board's rules must have reached the panel as well.
        if (c.bet > 0) {
            EXPECT_EQ(panel->rule, "3") << c.name;
            EXPECT_TRUE(dialog->buttonsEnabled()) << c.name;
        }
        if (c.shown) {
            EXPECT_TRUE(dialog->isShowCloseButton()) << c.name;
        }
    }
}

TEST(ChatFilter, RefusesLinksAndPrizeWordsInAnyCase) {
    // Case is ignored for Vietnamese letters too: "Đăng Nhập" and "HỒSƠ" are caught, which folding
    // plain ASCII letters would miss. Accents and blanks do matter: "đang nhập", "hồ sơ" and "web
    // site" pass. "H0S0" is written with zeros and is refused as well.
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"vào WEBSITE này đi", true},
        {"web site", false},
        {"nhận quà ở shop.COM.vn", true},
        {"HTTP://x", true},
        {"bạn Đăng Nhập lại nhé", true},
        {"đang nhập", false},
        {"HỒSƠ nhé", true},
        {"hồ sơ", false},
        {"H0S0", true},
        {"Xe Máy mới", true},
        {"chào cả nhà", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Global::hasInvalidText(c.text), c.refused) << c.text;
}

TEST_F(GlobalRules, TournamentGuardShowsItsTextOnlyInATournament) {
    auto& g = *host->global;
    enter(board(6, "Ban 1", {{"rti", 2}}), 1001, 1, {}, true);
    EXPECT_FALSE(g.isTourRoomAndShowMessage());
    // Outside a tournament the guard must not even make the dialog. The getter with the underscore
    // is needed to see this, because compoNotify() would make one.
    EXPECT_EQ(host->globalComponents->_compoNotify(), nullptr);
    enter(board(7, "Giai 1", {{"rti", 5}}), 1001, 1, {}, true);
    EXPECT_TRUE(g.isTourRoomAndShowMessage());
    auto notify = host->globalComponents->compoNotify();
    EXPECT_TRUE(notify->visible());
    // The sentence is searched for inside the field's text, so other words around it do no harm.
    EXPECT_NE(notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify")
                  ->text()
                  .find("Tính năng này không có tác dụng tại Giải Đấu"),
              std::string::npos);
}

TEST_F(GlobalRules, NoticeIsASystemLineOfTheChatBox) {
    host->global->Notice("Chọn bài trước đã", true);
    const auto& entries = host->globalComponents->compoChat()->entries();
    // The count is asserted first, because entries[0] may not be read from an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].system);
    EXPECT_EQ(entries[0].text, "Chọn bài trước đã");
}

}  // namespace
