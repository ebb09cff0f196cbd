// The board's screen: the host's widgets over the game and what it forwards to the game.
#include <gtest/gtest.h>

#include "GameScreenLayout.h"
#include "HostFixture.h"
#include "host/board/CompoSettingM.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoHeaderBarInGame.h"
#include "host/jackpot/Jackpot.h"
#include "host/star/Star_mc.h"
#include "support/LayoutCheck.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

using hosttest::HostFixture;

namespace {

// The constructor runs anew for each test, so each starts with a freshly installed TestGame and
// gameID 40. Tests that need another game set global->gameID themselves before they read a widget,
// since several widgets are placed or worded by the game id at the moment they are read. The kept
// game pointer lets a test look at seats, children and recorded calls on the game's side.
class GameScreenTest : public HostFixture {
  protected:
    GameScreenTest() {
        game = install();
        host->global->gameID = 40;
    }
    std::shared_ptr<hosttest::TestGame> game;
};

TEST_F(GameScreenTest, MatchIdInTheHeaderBar) {
    host->goToGameScreen();
    auto room = board(5, "Default_12", {{"bc", 50000}});
    enter(room, 1001, 1, {}, true);
    auto& screen = *host->gameScreen;
    // A default board shows the number between its first and second underscore, so "Default_7_x"
    // gives 7; another name stands whole after "Bàn". Match id 0 and NaN both leave out the
    // brackets. The literal 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is
    // rounded to the even neighbour 9007199254740992 and that is the text expected.
    struct Case {
        const char* room;
        double matchId;
        bool isDefault;
        const char* shown;
    } cases[] = {{"Default_12", 0, true, "Bàn 12"},
                 {"Default_12", 345, true, "Bàn 12 (345)"},
                 {"Default_7_x", 9, true, "Bàn 7 (9)"},
                 {"Ban Vui", 9007199254740993.0, false, "Bàn Ban Vui (9007199254740992)"},
                 {"Ban Vui", runtime::wire::NaN, false, "Bàn Ban Vui"}};
    for (const auto& c : cases) {
        screen.updateMatchId(c.room, c.matchId, c.isDefault);
        EXPECT_EQ(screen.compoHeaderBarInGame()->boardText(), c.shown) << c.room;
        // 50000 is the "bc" the board was made with. updateMatchId gets no bet, so the text must
        // survive each call unchanged.
        EXPECT_EQ(screen.compoHeaderBarInGame()->betText(), "50.000");
        EXPECT_FALSE(screen.txtMatchInfo()->parent()->visible());
    }
    // A board with a match id as long as the game server's, and its bet, show whole.
    screen.updateMatchId("Default_20", 100200001, true);
    // Both fields are measured on the same bar, found by their names in its container; a renamed
    // field stops the test at the ASSERT instead of being dereferenced as null.
    for (const char* name : {"txtBoardID", "txtBetCoin"}) {
        auto field =
            screen.compoHeaderBarInGame()->container()->getChildByName<runtime::TextField>(name);
        ASSERT_TRUE(field) << name;
        // textWidth is the width of the letters alone. The extra 4 leaves two pixels of margin on
        // either side, as Flash text fields have, and without them a text that just fits could
        // still be cut.
        EXPECT_LE(field->textWidth() + 4, field->width()) << field->text();
    }
    // The dice game shows its match id apart, also for no number.
    host->global->gameID = 45;
    screen.updateMatchId("Ban", runtime::wire::NaN, false);
    EXPECT_EQ(screen.txtMatchInfo()->text(), "ID: ");
    EXPECT_TRUE(screen.txtMatchInfo()->parent()->visible());
}

TEST_F(GameScreenTest, SettingsControlsByTheOwnRole) {
    // On a "Default_" board the owner in seat 2 keeps the buttons but may not change the bet,
    // while the same owner with seat -1 may do both. On a board with its own name the seated owner
    // may do both, and a player who is not the owner may do neither.
    struct Case {
        const char* name;
        bool owner;
        int seat;
        bool buttons, bet;
    } cases[] = {{"Default_1", true, 2, true, false},
                 {"Default_1", true, -1, true, true},
                 {"Ban 1", true, 2, true, true},
                 {"Ban 1", false, 2, false, false}};
    for (const auto& c : cases) {
        // The last argument is the owner's id: 1001 is the local player who enters below, 7 is
        // somebody else.
        auto room = board(6, c.name, {}, c.owner ? 1001 : 7);
        enter(room, 1001, c.seat, {}, true);
        // The argument is true in all rows, yet the last row expects everything disabled: the flag
        // does not override the role. The dialog is shared by the rows, so each call also has to
        // overwrite what the row before left.
        host->gameScreen->enableCompoSettings(true);
        auto dialog = host->globalComponents->compoSetting();
        EXPECT_EQ(dialog->buttonsEnabled(), c.buttons) << c.name << c.seat;
        EXPECT_EQ(dialog->betCoinEnabled(), c.bet) << c.name << c.seat;
    }
}

TEST_F(GameScreenTest, NoticeStaysThreeSecondsAfterTheLastText) {
    host->gameScreen->setNotice("before");  // not built yet: nothing
    host->goToGameScreen();
    auto& screen = *host->gameScreen;
    ASSERT_NE(screen.notice_MC(), nullptr);
    EXPECT_FALSE(screen.notice_MC()->visible());
    screen.setNotice("một");
    EXPECT_TRUE(screen.notice_MC()->visible());
    // The second text has to restart the countdown. The first came at 0 ms and would end at 3000;
    // the second comes at 2000, so the notice must still show at 4999 and be gone at 5000.
    loop.advance(2000);
    screen.setNotice("hai");
    auto text = screen.notice_MC()->getChildByName<runtime::TextField>("textInfo");
    EXPECT_EQ(text->text(), "hai");
    loop.advance(2999);
    EXPECT_TRUE(screen.notice_MC()->visible());
    loop.advance(1);
    EXPECT_FALSE(screen.notice_MC()->visible());
}

TEST_F(GameScreenTest, WidgetsKeepTheirPlaces) {
    auto& screen = *host->gameScreen;
    // The jackpot sits under the game in Mậu binh, above it elsewhere.
    host->global->gameID = 34;
    auto jackpot = screen.jackPot();
    // Index 0 is the back of the display list, so everything else on the screen is drawn over the
    // jackpot.
    EXPECT_EQ(screen.getChildIndex(jackpot.get()), 0);
    host->global->gameID = 40;
    // The result is dropped on purpose: reading jackPot() is what moves it to the depth for the
    // current gameID. The pointer taken earlier still names the same object, so its index can be
    // compared afterwards.
    screen.jackPot();
    EXPECT_EQ(screen.getChildIndex(jackpot.get()), screen.numChildren() - 1);
    EXPECT_GT(screen.getChildIndex(jackpot.get()), screen.getChildIndex(game.get()));

    struct Star {
        int game;
        double x;
    } stars[] = {{250, 948.6}, {34, 697},  {40, 705}, {201, 697},
                 {200, 700},   {41, 1028}, {42, 697}, {45, 350}};
    host->global->gameID = 40;
    host->goToGameScreen();
    // Entering the board: the back button on top, the header right below it, the star below
    // that; the bottom bar rises above all whenever it is read.
    const int top = screen.numChildren() - 1;
    // These three depths must be checked before the bottom bar is read, because that read lifts
    // the bar over them and would push the back button down to top - 1. The bar then ends at top
    // and not at top + 1, so it was already counted among the children.
    EXPECT_EQ(screen.getChildIndex(screen.backButton().get()), top);
    EXPECT_EQ(screen.getChildIndex(screen.compoHeaderBarInGame().get()), top - 1);
    EXPECT_EQ(screen.getChildIndex(screen.starMC().get()), top - 2);
    EXPECT_EQ(screen.getChildIndex(screen.compoBottomBarInGame().get()), top);
    // The bar stands on the lower edge of the stage, which is 720 high.
    EXPECT_EQ(screen.compoBottomBarInGame()->y(), 720 - screen.compoBottomBarInGame()->height());

    // Each game's star at its place, but that a star whose place lies under the header bar
    // stands right below the bar's end; its count shows with it, clear of the bar.
    const auto header = support::LayoutCheck::shownBox(*screen.compoHeaderBarInGame());
    for (const auto& s : stars) {
        // The game id has to be set before starMC(), which puts the star in its place for that
        // game when read.
        host->global->gameID = s.game;
        auto star = screen.starMC();
        // Count and visibility are set before measuring, since shownBox takes in what is showing
        // and the count belongs to the box that must stay clear of the bar.
        star->setCoinForToolTip(1250000);
        star->setVisible(true);
        const auto box = support::LayoutCheck::shownBox(*star);
        // The comparison is strict: a star whose right edge would just touch header.x keeps its
        // own x and y 0. One that reaches further goes flush with the stage's right edge at 1280
        // and starts at the bar's lower edge.
        const bool under = s.x + host::Star_mc::SIZE > header.x;
        EXPECT_TRUE(box.right() <= header.x || box.y >= header.bottom()) << s.game;
        EXPECT_LE(box.right(), 1280) << s.game;
        EXPECT_DOUBLE_EQ(star->x(), under ? 1280 - host::Star_mc::SIZE : s.x) << s.game;
        EXPECT_DOUBLE_EQ(star->y(), under ? header.bottom() : 0) << s.game;
    }
}

TEST_F(GameScreenTest, TestersSeeTheDealPanel) {
    auto panel = std::make_shared<runtime::Sprite>();
    // The panel is registered with the game before the screen is entered, so that the screen can
    // find it by this name.
    game->children["chiaBaiTest"] = panel;
    auto room = board(8, "Ban 8");
    // A number and a numeric string both count, so "3" shows the panel as 1 does, while 0 and a
    // missing value hide it.
    struct Case {
        nlohmann::json ulk;
        bool shown;
    } cases[] = {{0, false}, {nullptr, false}, {1, true}, {"3", true}};
    for (const auto& c : cases) {
        nlohmann::json v = nlohmann::json::object();
        // The null row stands for a user without the key, so nothing is sent for it.
        if (!c.ulk.is_null()) v["ulk"] = c.ulk;
        enter(room, 1001, 1, v, true);
        // Going by way of the lobby gives each row a new entry into the game screen, where the
        // panel has to follow the user data just entered.
        host->goToLobbyScreen();
        host->goToGameScreen();
        EXPECT_EQ(panel->visible(), c.shown) << c.ulk;
    }
}

TEST_F(GameScreenTest, SeatPanelsGetTheCurrencyAfterEverySeatChange) {
    auto seat1 = game->seat(1);
    auto seat3 = game->seat(3);
    auto room = board(9, "Ban 9");
    enter(room, 1001, 1, {{"utid", 44}}, true);
    enter(room, 1002, 3);
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(seat1->currency(), "Gold");
    // 44 is the "utid" of the local player 1001. Seat 3 belongs to 1002, who entered without one,
    // so the panels receive the local player's type and not that of the player sitting there.
    EXPECT_EQ(seat3->MyInfoUserType, 44);
    // The game itself gets the two players of the room and the flag exactly as it was passed to
    // the screen.
    const auto& args = game->last("updatePosition")->args;
    EXPECT_EQ(args[0].size(), 2u);
    EXPECT_EQ(args[1], false);
    host->global->maxPlayer = 2;
    // Clearing the old 44 makes a new write visible. With maxPlayer 2, seat 3 lies outside the
    // board and must keep the 0.
    seat3->MyInfoUserType = 0;
    host->gameScreen->addUserSit(1002);
    EXPECT_EQ(seat3->MyInfoUserType, 0);  // beyond the board's seats
}

TEST_F(GameScreenTest, OnlyTheOwnerOfAPlayersBoardLocksIt) {
    host->goToGameScreen();
    auto& g = *host->global;
    // Two conditions must hold together: the local player 1001 owns the board, and the board has a
    // name of its own. The second row breaks the first condition, the third breaks the other.
    struct Case {
        const char* name;
        double owner;
        bool flips;
    } cases[] = {{"Ban 1", 1001, true}, {"Ban 1", 7, false}, {"Default_1", 1001, false}};
    for (const auto& c : cases) {
        auto room = board(10, c.name, {}, c.owner);
        enter(room, 1001, 1, {}, true);
        // Starting unlocked in each row makes the flag after the click equal to "flips"; otherwise
        // the true left by the first row would carry over into the second.
        g.isLocked = false;
        host->gameScreen->OKhoa();
        host->gameScreen->onLockBoardClick();
        EXPECT_EQ(g.isLocked, c.flips) << c.name << c.owner;
    }
}

TEST_F(GameScreenTest, APersonSeesTheBoard) {
    // The picture is drawn with the shared atlases, so the test ends here if they cannot be
    // loaded.
    ASSERT_TRUE(loadSharedAtlases());
    auto room = board(11, "Default_4", {{"bc", 2000}, {"btyp", "1$2"}});
    enter(room, 1001, 1, {{"nn", "An"}, {"c", 125000}}, true);
    auto seat = game->seat(1);
    seat->setNickName("An");
    seat->setCoin(125000);
    // The background number is chosen before InitBg() paints; paintedBg() must report the same 1
    // at the end.
    host->global->IdBg = 1;
    host->goToGameScreen();
    host->gameScreen->InitBg();
    host->gameScreen->updateMatchId("Default_4", 871, true);
    host->gameScreen->setNotice("Bàn chơi đang được thiết lập");
    host->gameScreen->OKhoa()->gotoAndStop(2);
    host->gameScreen->OKhoa()->setVisible(true);
    frames(2);
    snapshot("host-game-screen");
    EXPECT_EQ(host->gameScreen->paintedBg(), 1);
}

// The screen's own pieces around a game lie apart inside the stage; the result dialog's controls
// are reached where they show.
TEST_F(GameScreenTest, TheScreensOwnPiecesLieApartAndTheResultIsReachable) {
    ASSERT_TRUE(loadSharedAtlases());
    auto room = board(11, "Default_20", {{"bc", 50000}});
    enter(room, 1001, 1, {{"nn", "An"}}, true);
    host->goToGameScreen();
    host->gameScreen->updateMatchId("Default_20", 100200001, true);
    auto result = host->globalComponents->compoMatchResult();
    // Rows are separated by semicolons and fields by commas: name, coins won or lost, note. The
    // first row gives "Máy An", 6000 and an empty note; the second gives "An", -6000 and the note
    // "Đền ".
    result->ResultData = "Máy An,6000,;An,-6000,Đền ";
    // The nickname equals the name in the second row, the player's own. Data and name are both set
    // before Show().
    result->NickName = "An";
    result->Show();
    frames(2);
    support::LayoutCheck check(*stage);
    // The checker first collects the pieces of the screen and of the dialog, and judges them
    // together in the last call, so both must be added before it.
    hosttest::addGameScreen(check, *host);
    hosttest::addMatchResult(check, *host);
    check.expectSound("host-game-screen-result");
}

}  // namespace
