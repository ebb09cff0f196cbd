// The lobby: how it is built, how it leaves the host, and the group's bet range.
#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "Pointer.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/CompoListGame.h"
#include "host/lobby/HeaderLobbyInfo.h"
#include "host/lobby/ItemGame.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/ThongTinScreen.h"
#include "host/util/ShellLink.h"
#include "kit/events/CustomEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "support/TcpServer.h"
#include "support/TempDir.h"

using hosttest::HostFixture;

namespace {

// Exercises the lobby screen as a whole: the layout of list and game column, the ways out of it,
// and the bet range and avatar it passes on. The tests in Leaving hold a real connection to a
// local server, because what matters there is whether the socket closes and what the shell is
// told. Leaving the host raises REMOVE_GAME, switching the game goes through the shell's hook, and
// a drag or a missing module must do neither. The remaining tests use the plain fixture and need
// no connection.
TEST_F(HostFixture, TheFirstLobbyHasTheSwitcherCollapsedAndTheListWide) {
    auto& lobby = *host->lobbyScreen;
    EXPECT_TRUE(lobby.compoListGame->isHide);
    EXPECT_EQ(lobby.listBoard->x(), 65);
    EXPECT_EQ(lobby.listBoard->listWidth(), host::ListBoardNew::WIDE);
    EXPECT_EQ(lobby.listBoard->y(), 80);
    // The bar rests on the lower edge of a stage 720 high, whatever its own height is.
    EXPECT_EQ(lobby.compoBottomControlBar->y(), 720 - lobby.compoBottomControlBar->height());
    EXPECT_EQ(lobby.title(), "");
    // The arrow shows the column: the list narrows and the column is drawn above it; again,
    // and the list is wide and above the column.
    const auto above = [&](const runtime::DisplayObject& a, const runtime::DisplayObject& b) {
        // A higher child index is drawn later and so lies on top.
        return lobby.getChildIndex(&a) > lobby.getChildIndex(&b);
    };
    install();
    hosttest::Pointer pointer{*stage};
    pointer.tap(*lobby.compoListGame->extendListGame_mc);
    EXPECT_FALSE(lobby.compoListGame->isHide);
    EXPECT_EQ(lobby.listBoard->x(), 260);
    EXPECT_EQ(lobby.listBoard->listWidth(), host::ListBoardNew::NARROW);
    EXPECT_TRUE(above(*lobby.compoListGame, *lobby.listBoard));
    // The column rises above the list but must stay below the header.
    EXPECT_TRUE(above(*lobby.header_mc, *lobby.compoListGame));
    EXPECT_EQ(lobby.compoListGame->extendListGame_mc->rotation(), 0);
    pointer.tap(*lobby.compoListGame->extendListGame_mc);
    EXPECT_TRUE(lobby.compoListGame->isHide);
    EXPECT_EQ(lobby.listBoard->x(), 65);
    EXPECT_EQ(lobby.listBoard->listWidth(), host::ListBoardNew::WIDE);
    EXPECT_TRUE(above(*lobby.listBoard, *lobby.compoListGame));
    EXPECT_EQ(lobby.compoListGame->extendListGame_mc->rotation(), 180);
    EXPECT_EQ(lobby.compoListGame->extendListGame_mc->x(), 30);
}

class Leaving : public HostFixture {
  protected:
    // Installs the host and listens in the constructor, so both are ready before a test body
    // starts. A REMOVE_GAME without a message is recorded as "?", which keeps it apart from one
    // with an empty message.
    Leaving() {
        install();
        stage->addEventListener(kit::CustomEvent::REMOVE_GAME, [this](runtime::Event& e) {
            messages.push_back(static_cast<kit::DataEvent&>(e).data().value("message", "?"));
        });
    }
    // The host's key and the client's default key must both name the server before connecting,
    // since the lobby closes the socket it finds through them. The connection completes only while
    // the loop runs, hence the wait.
    void connect() {
        auto& socket = sorv::SorvClient::getInstance();
        host->global->socketKey = key();
        socket.defaultSocket = key();
        socket.connectSocket(key());
        ASSERT_TRUE(loop.runUntil([&] { return socket.isConnected(key()); }));
    }
    // The port comes from the running server, so the key is built on request instead of being
    // fixed.
    std::string key() const { return "127.0.0.1:" + std::to_string(server.port()); }
    support::TcpServer server;
    std::vector<std::string> messages;
};

TEST_F(Leaving, BackRaisesRemoveGameAndClosesTheSocket) {
    host->lobbyScreen->onBack();  // not connected: the shell is told, nothing is closed
    // Without an argument, onBack still announces the leaving, with an empty message.
    EXPECT_EQ(messages, std::vector<std::string>{""});
    EXPECT_FALSE(host->global->isLeaving);
    connect();
    host->lobbyScreen->onBack("Đăng nhập thất bại");
    EXPECT_EQ(messages, (std::vector<std::string>{"", "Đăng nhập thất bại"}));
    // The close it announced has come and taken the flag; nothing was shown for it.
    EXPECT_FALSE(host->global->isLeaving);
    EXPECT_FALSE(host->globalComponents->waitingShown());
    EXPECT_FALSE(sorv::SorvClient::getInstance().isConnected(key()));
    // The list is left in its loading state after the close.
    EXPECT_TRUE(host->lobbyScreen->listBoard->isLoading());
}

TEST_F(Leaving, AGameSwitchClosesTheSocketWithoutLeavingTheHost) {
    std::vector<int> entered;
    // The hook is shared by the whole program and refers to the local vector entered, so it has to
    // be cleared before the test returns.
    host::ShellLink::loadGameHook = [&](int id) { entered.push_back(id); };
    connect();
    host->global->gameID = 40;
    auto& switcher = *host->lobbyScreen->compoListGame;
    switcher.Load({{40, nullptr, true}, {42, nullptr, true}});
    host->lobbyScreen->updateListGame();
    // The current game, 40, is left out of the column, so 42 is the only icon.
    EXPECT_EQ(switcher.shownGames(), std::vector<int>{42});
    hosttest::Pointer pointer{*stage};
    // The column starts collapsed and has to be opened before an icon can be tapped.
    pointer.tap(*switcher.extendListGame_mc);
    pointer.tap(*switcher.iconContainer()->getChildByName("game_42"));
    host::ShellLink::loadGameHook = nullptr;
    EXPECT_EQ(entered, std::vector<int>{42});
    // No REMOVE_GAME was raised: the socket closes for the switch, but the host is not being left.
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(sorv::SorvClient::getInstance().isConnected(key()));
    EXPECT_TRUE(host->global->isJoinAnotherGameInLobby);
    // The column takes no more taps once a switch has begun, so a second game cannot be chosen
    // meanwhile.
    EXPECT_FALSE(host->lobbyScreen->compoListGame->mouseChildren());
}

// A drag of the column let go over an icon is no tap: it enters nothing, and the lobby stays.
TEST_F(Leaving, ADragOfTheColumnEntersNoGame) {
    std::vector<int> entered;
    host::ShellLink::loadGameHook = [&](int id) { entered.push_back(id); };
    connect();
    host->global->gameID = 40;
    auto& switcher = *host->lobbyScreen->compoListGame;
    switcher.Load({{40, nullptr, true},
                   {42, nullptr, true},
                   {43, nullptr, true},
                   {44, nullptr, true},
                   {45, nullptr, true}});
    host->lobbyScreen->updateListGame();
    hosttest::Pointer pointer{*stage};
    pointer.tap(*switcher.extendListGame_mc);
    const auto icon = switcher.iconContainer()->getChildByName("game_43");
    const auto from = hosttest::Pointer::centreOf(*icon);
    struct Case {
        const char* what;
        double dy;
        int steps;
    };
    // Each case defeats a simpler tap test. The first moves 40 per step and the second only 5, so
    // a limit on single moves would miss the second; the third ends where it began, so comparing
    // press and release would miss that.
    for (const auto& c :
         {Case{"a long drag in a few moves", -120, 3}, Case{"a drag in many small moves", -60, 12},
          Case{"down and back to where it started", 0, 8}}) {
        SCOPED_TRACE(c.what);
        pointer.press(from);
        for (int i = 1; i <= c.steps; ++i) {
            // For dy 0 the path goes out and back: with 8 steps the offsets are 10, 20, 30, 40,
            // 30, 20, 10, 0. Otherwise it is an even share per step, such as -40, -80, -120.
            const double dy = c.dy == 0 ? (i <= c.steps / 2 ? 10.0 * i : 10.0 * (c.steps - i))
                                        : c.dy * i / c.steps;
            pointer.move({from.x, from.y + dy});
            loop.advance(16);
        }
        pointer.release({from.x, from.y + c.dy});
        // Gives the column time to come to rest before the next press.
        loop.advance(2000);
    }
    EXPECT_TRUE(entered.empty()) << ::testing::PrintToString(entered);
    EXPECT_TRUE(sorv::SorvClient::getInstance().isConnected(key()));
    EXPECT_FALSE(host->global->isJoinAnotherGameInLobby);
    // A tap on an icon in view still enters.
    std::shared_ptr<host::ItemGame> inView;
    // The drags may have moved the column, so the icon is chosen by where it is now. An icon
    // without a parent is not shown, and the height limits keep the tap well inside the column;
    // the last match is used.
    for (const auto& item : switcher.listItem) {
        const auto at = hosttest::Pointer::centreOf(*item);
        if (item->parent() && at.y > 200 && at.y < 600) inView = item;
    }
    ASSERT_TRUE(inView);
    pointer.tap(*inView);
    host::ShellLink::loadGameHook = nullptr;
    EXPECT_EQ(entered, std::vector<int>{inView->gameId});
}

// The shell's own check of a game's module decides: the icon says at once that the game is not
// there yet, and a tap has the shell say so while this game's lobby stays connected.
TEST_F(Leaving, AGameWhoseModuleIsNotThereSaysSoOnItsIconAndStays) {
    std::vector<std::string> notices;
    preLoader->onNotify = [&](const std::string& text) { notices.push_back(text); };
    support::TempDir empty;
    // A copy of the real loader, put back after the tap so that the change stays within this test.
    const auto modules = preLoader->gameLoading().moduleLoader;
    // The loader looks in an empty directory, so it finds no module for any game. This comes
    // before loadListGame because the icons show what the shell's check says.
    preLoader->gameLoading().moduleLoader = runtime::ModuleLoader(empty.path());
    connect();
    host->global->gameID = 40;
    auto& lobby = *host->lobbyScreen;
    lobby.loadListGame();
    hosttest::Pointer pointer{*stage};
    pointer.tap(*lobby.compoListGame->extendListGame_mc);
    const auto icon =
        lobby.compoListGame->iconContainer()->getChildByName<host::ItemGame>("game_42");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->available());
    auto text = icon->getChildByName<runtime::DisplayObjectContainer>("notAvailable")
                    ->getChildByName<runtime::TextField>("notAvailableText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), host::ShellLink::notAvailableLabel());
    stage->render();
    snapshot("lobby-game-not-available");
    // The module stays missing while the player taps it (every game may have one built).
    pointer.tap(*icon);
    preLoader->gameLoading().moduleLoader = modules;
    // Exactly one notice: building the icons reports nothing, only the tap does.
    EXPECT_EQ(notices, std::vector<std::string>{shell::PreLoader::GAME_NOT_AVAILABLE});
    EXPECT_TRUE(sorv::SorvClient::getInstance().isConnected(key()));
    EXPECT_FALSE(host->global->isJoinAnotherGameInLobby);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HostFixture, GroupBetRangeComesFromTheLastMatchingRow) {
    auto& lobby = *host->lobbyScreen;
    auto& g = *host->global;
    // Id 3 appears twice on purpose, and the later row wins: the range becomes 2000 to 80000, not
    // 1000 to 50000.
    lobby.listGroupRoom = {{3, "B1", 10, "s:1", 100, 0, "1000:50000", 1},
                           {9007199254740993LL, "VIP", 1, "s:1", 100, 0, "5000:900000", 3},
                           {3, "B1bis", 10, "s:1", 100, 0, "2000:80000", 1}};
    // Group 77 has no row, so both limits keep the values they had before.
    lobby.updateCompMenuListRoom(lobbyRoom(1, {{"rid", 77}}));
    EXPECT_EQ(g.minBet, 1000);  // no row: unchanged
    EXPECT_EQ(g.maxBet, 0);
    lobby.updateCompMenuListRoom(lobbyRoom(2, {{"rid", 3}}));
    EXPECT_EQ(g.minBet, 2000);
    EXPECT_EQ(g.maxBet, 80000);
    // The id is 2^53 + 1, which a double cannot hold exactly. Passing it through one would give
    // ...992 and miss the row, so it must stay a 64-bit integer all the way.
    lobby.updateCompMenuListRoom(lobbyRoom(4, {{"rid", 9007199254740993LL}}));
    EXPECT_EQ(g.maxBet, 900000);  // a group id beyond 32 bits
}

TEST_F(HostFixture, AvatarGoesToTheBarAndToTheInformationScreenOnceMade) {
    auto& lobby = *host->lobbyScreen;
    // The information screen does not exist yet, so the avatar reaches only the bar and the call
    // must cope with the missing screen.
    lobby.updateAvatar("http://img.test/a.png");
    EXPECT_EQ(lobby.compoBottomControlBar->Avatar(), "http://img.test/a.png");
    EXPECT_EQ(lobby.thongTinScreen(), nullptr);
    // Creates the information screen and shows it; from here on updateAvatar reaches it as well.
    lobby.loadDataThongTinScreen();
    lobby.updateAvatar("http://img.test/b.png");
    EXPECT_EQ(lobby.thongTinScreen()->Avatar(), "http://img.test/b.png");
    EXPECT_TRUE(lobby.thongTinScreen()->visible());
}

TEST_F(HostFixture, APersonSeesTheLobby) {
    // Stops here if the shared atlases cannot be loaded, as the picture taken below needs them.
    ASSERT_TRUE(loadSharedAtlases());
    install();
    host->setWebConfig(hosttest::webConfig(40, "127.0.0.1:1"));
    host->lobbyScreen->listGroupRoom = {{3, "Bình dân", 10, "s:1", 100, 0, "1000:50000", 1},
                                        {4, "Cao thủ", 10, "s:1", 100, 0, "10000:500000", 2},
                                        {5, "VIP", 10, "s:1", 100, 0, "50000:5000000", 3}};
    host->lobbyScreen->loadHeaderListRoom();
    host->lobbyScreen->headerLobbyInfo->SelectionRoom(3);
    board(101, "Bàn 1", {{"bc", 1000}, {"rules", "1"}, {"arn", R"([{"uid":7,"nn":"Minh"}])"}}, 7);
    board(102, "Bàn 2", {{"bc", 5000}, {"lb", 1}});
    board(103, "Bàn 3", {{"bc", 20000}, {"isolo", true}});
    // Called once the three boards exist, which gives the three rows counted below.
    host->lobbyScreen->loadDataForCompoListBoard();
    auto me = enter(lobbyRoom(1), 1001, -1, {{"nn", "Nguyễn Văn An"}, {"c", 1250000}}, true);
    host->lobbyScreen->compoBottomControlBar->setNickName("Nguyễn Văn An");
    host->lobbyScreen->compoBottomControlBar->setCurrency("Gold");
    host->lobbyScreen->compoBottomControlBar->setCoin(1250000);
    EXPECT_EQ(host->lobbyScreen->listBoard->rows().size(), 3u);
    // Lets the changes be drawn before the picture is taken.
    frames(2);
    snapshot("host-lobby");
}

}  // namespace
