// The host's entry object: scaling, installing games, switching screens and connecting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/api/GameModule.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/HeaderLobbyInfo.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/events/CustomEvent.h"
#include "kit/events/HeaderEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/ModuleLoader.h"
#include "host/util/DebugLogArea.h"
#include "support/TcpServer.h"

using hosttest::HostFixture;

namespace {

class HostAt1080 : public HostFixture {
  protected:
    HostAt1080() : HostFixture(1920, 1080) {}
};

TEST_F(HostFixture, ScalesToTheDesignGrid) {
    EXPECT_TRUE(host->initialised());
    EXPECT_EQ(host->appScaleSize, 1);
    EXPECT_EQ(host->headerHeight, 80);
    EXPECT_EQ(host->getScaleHorizontal(260), 260);
    EXPECT_EQ(host->getScaleVertical(85), 85);
    EXPECT_EQ(host->currentScreen(), 0);
}

// The scale is 1080 / 720 = 1.5, so the header grows from 80 to 120 and 260 to 390. Scaled lengths
// are not rounded: 85 gives 127.5.
TEST_F(HostAt1080, ScalesToTheDesignGrid) {
    EXPECT_EQ(host->appScaleSize, 1.5);
    EXPECT_EQ(host->headerHeight, 120);
    EXPECT_EQ(host->getScaleHorizontal(260), 390);
    EXPECT_EQ(host->getScaleVertical(85), 127.5);
}

class HostInDebugMode : public HostFixture {
  protected:
    // The third argument turns debug mode on; the size is the one at which the scale is 1.
    HostInDebugMode() : HostFixture(1280, 720, true) {}
};

// The socket client's log: over the host in a developer build's debug mode, never otherwise.
TEST_F(HostInDebugMode, TheSocketClientsLogShowsOverTheHost) {
    ASSERT_NE(sorv::SF::logView, nullptr) << "the host shows the log";
    // The line goes in through the socket client, not through SF, so the test covers the whole way
    // from the client to the area.
    sorv::SorvClient::getInstance().trace("messageID: 7");
    auto log = stage->getChildByName<host::DebugLogArea>(host::DebugLogArea::NAME);
    // kDebugBuild is fixed when the host is built, so a given build runs just one half of this
    // test. Without it, debug mode leaves the flag off even though the view is set.
    if (!host::GameLoader::kDebugBuild) {
        EXPECT_FALSE(sorv::SF::isShowLog);
        EXPECT_EQ(log, nullptr);
        return;
    }
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(stage->getChildIndex(log.get()), stage->numChildren() - 1);
    EXPECT_EQ(log->x(), 0);
    EXPECT_EQ(log->y(), 400);
    EXPECT_EQ(log->componentWidth(), 250);
    EXPECT_EQ(log->componentHeight(), 150);
    EXPECT_NE(log->text().find(": messageID: 7"), std::string::npos) << log->text();
    // The host gone, the log is off again.
    stage->removeChild(host);
    // The stage and the fixture both own the host. Its destructor can run only after the stage has
    // let go above and the fixture lets go here, and that is what must clear the flag.
    host.reset();
    EXPECT_FALSE(sorv::SF::isShowLog);
    // Leaves the fixture with a host again, so that its pointer is not null when the test ends.
    host = std::make_shared<host::GameLoader>();
}

TEST_F(HostFixture, OutsideDebugModeTheSocketClientsLogStaysOff) {
    // The view is set outside debug mode too; the flag alone keeps the log off.
    ASSERT_NE(sorv::SF::logView, nullptr) << "the host shows the log";
    EXPECT_FALSE(sorv::SF::isShowLog);
    sorv::SorvClient::getInstance().trace("messageID: 7");
    EXPECT_EQ(stage->getChildByName(host::DebugLogArea::NAME), nullptr);
}

TEST_F(HostFixture, CentresWithATruncatingShift) {
    struct Case {
        double width, height, x, y;
    } cases[] = {
        {400, 300, 440, 210},    // (1280 - 400) >> 1, (720 - 300) >> 1
        {401, 301, 439, 209},    // 879 >> 1 = 439
        {400.6, 300, 439, 210},  // 879.4 cut to 879 first
        {1281.5, 720, -1, 0},    // -1.5 cut to -1, then -1 >> 1 = -1
        {1290, 730, -5, -5},
    };
    for (const auto& c : cases) {
        auto box = std::make_shared<runtime::Sprite>();
        // A sprite has no size until something is drawn, so the rectangle gives the box its width
        // and height.
        box->graphics().beginFill(0);
        box->graphics().drawRect(0, 0, c.width, c.height);
        // Each axis is cut toward zero and then shifted, and the shift rounds down: 720 - 301 =
        // 419 gives 209, and -1 stays -1 where a division by 2 would give 0.
        host->setToCenterPoint(*box);
        EXPECT_EQ(box->x(), c.x) << c.width;
        EXPECT_EQ(box->y(), c.y) << c.height;
    }
    // Off the surface nothing moves, and scaling falls back to the surface it was placed on.
    stage->removeChild(host);
    auto box = std::make_shared<runtime::Sprite>();
    // An x that centring would change, so finding 7 afterwards proves that the box was left alone.
    box->setX(7);
    host->setToCenterPoint(*box);
    EXPECT_EQ(box->x(), 7);
    EXPECT_EQ(host->getScaleHorizontal(640), 640);
    stage->addChild(host);
}

TEST_F(HostFixture, InitialisesOnceWhateverIsMadeLater) {
    // Kept to compare identity: leaving the stage and coming back must not build the state anew.
    auto* first = host->global.get();
    stage->removeChild(host);
    stage->addChild(host);
    EXPECT_EQ(host->global.get(), first);
    auto second = std::make_shared<host::GameLoader>();
    stage->addChild(second);
    // The second host is alive and on the stage here, yet the first stays the instance and the
    // second gets no state.
    EXPECT_EQ(host::GameLoader::getInstance(), host.get());
    EXPECT_FALSE(second->initialised());
    EXPECT_EQ(second->global, nullptr);
    stage->removeChild(second);
    // The screens and the state refuse a second instance while the host's live.
    EXPECT_THROW(host::GameScreen{*host}, std::logic_error);
    EXPECT_THROW(host::LobbyScreen{*host}, std::logic_error);
    EXPECT_THROW(host::Global{}, std::logic_error);
    EXPECT_THROW(host::GlobalComponents{*host}, std::logic_error);
}

TEST_F(HostFixture, InstallsAGameAndShowsTheLobbyLoading) {
    // The argument is the game's own configuration, which must arrive unchanged in its
    // setGameConfig call.
    auto game = install({{"rules", "tlmn"}});
    EXPECT_EQ(host->currentScreen(), 1);
    EXPECT_TRUE(host->isLobby());
    EXPECT_EQ(host->getChildAt(0), host->lobbyScreen);
    EXPECT_TRUE(host->lobbyScreen->listBoard->isLoading());
    EXPECT_EQ(host->global->currency(), "Gold");
    // The first install: its settings, then its board emptied before it was ever shown.
    ASSERT_EQ(game->operations(), (std::vector<std::string>{"setGameConfig", "clearUI"}));
    EXPECT_EQ(game->calls[0].args, (nlohmann::json{{"rules", "tlmn"}}));
    EXPECT_EQ(host->gameScreen->gameObject(), game);
    EXPECT_EQ(game->parent(), host->gameScreen.get());
}

TEST_F(HostFixture, GamesAreInstalledReplacedAndInstalledAgain) {
    auto first = install();
    auto second = install();
    // Installing a second game takes the first off the game screen, which holds one game at a
    // time.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), host->gameScreen.get());
    // Already in the lobby: no clearing this time.
    EXPECT_EQ(second->operations(), std::vector<std::string>{"setGameConfig"});
    // Forgets the calls of the first install, so the list below shows only what installing the
    // same object again does.
    first->calls.clear();
    host->createResources(first, hosttest::hostSettings(), {{"again", true}});
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(first->parent(), host->gameScreen.get());
    EXPECT_EQ(first->operations(), std::vector<std::string>{"setGameConfig"});
    // One round trip adds a single clearUI: the board is cleared on the way back to the lobby, not
    // on entering the game.
    host->goToGameScreen();
    host->goToLobbyScreen();
    EXPECT_EQ(first->operations(), (std::vector<std::string>{"setGameConfig", "clearUI"}));
}

TEST_F(HostFixture, ScreensSwitchWithEveryRootChildHidden) {
    auto game = install();
    auto notify = host->globalComponents->compoNotify();
    // Shown on purpose, so that finding it hidden after the switch proves the switch did it.
    notify->setVisible(true);
    host->goToGameScreen();
    EXPECT_TRUE(host->isGame());
    EXPECT_EQ(host->getChildAt(0), host->gameScreen);
    EXPECT_EQ(host->lobbyScreen->parent(), nullptr);
    EXPECT_FALSE(notify->visible());
    EXPECT_TRUE(host->gameScreen->visible());
    EXPECT_TRUE(host->gameScreen->built());
    // Starts at 1 because child 0 is the screen itself, the only root child that stays visible.
    for (int i = 1; i < host->numChildren(); ++i)
        EXPECT_FALSE(host->getChildAt(i)->visible()) << host->getChildAt(i)->name();

    // With the record emptied, any call to the game by the repeated switch would show up.
    game->calls.clear();
    host->goToGameScreen();  // again: nothing at all
    EXPECT_TRUE(game->calls.empty());

    notify->setVisible(true);
    host->goToLobbyScreen();
    EXPECT_TRUE(host->isLobby());
    EXPECT_EQ(host->getChildAt(0), host->lobbyScreen);
    EXPECT_EQ(host->gameScreen->parent(), nullptr);
    EXPECT_FALSE(notify->visible());
    EXPECT_TRUE(host->lobbyScreen->compoBottomBarInGame()->visible());
    EXPECT_EQ(game->operations(), std::vector<std::string>{"clearUI"});
    // In the lobby already: only the switcher's scrolling is switched on again.
    game->calls.clear();
    // A marker value: it must survive, since asking for the lobby while in it is not a real
    // switch.
    host->global->inviteBetCoin = 5;
    host->goToLobbyScreen();
    EXPECT_TRUE(game->calls.empty());
    EXPECT_EQ(host->global->inviteBetCoin, 5);
}

TEST_F(HostFixture, BackKeyLeavesTheLobbyOrAsksTheBoard) {
    std::vector<std::string> seen;
    // The two events are caught at different places, one on the stage and one on the host, but go
    // into one list so that their order can be checked too.
    stage->addEventListener(kit::CustomEvent::REMOVE_GAME,
                            [&](runtime::Event& e) { seen.push_back(e.type()); });
    host->addEventListener(kit::HeaderEvent::GO_BACK_TO_PHONGCHO,
                           [&](runtime::Event& e) { seen.push_back(e.type()); });
    host->onBack();  // before the first screen: nothing
    EXPECT_TRUE(seen.empty());
    install();
    host->goToGameScreen();
    host->onBack();
    host->goToLobbyScreen();
    host->onBack();
    // The board's event comes first, as the game screen was showing at the first press that
    // counted; the second press, in the lobby, asks for the game's removal.
    EXPECT_EQ(seen, (std::vector<std::string>{"BackToPhongCho_Event", "REMOVE_GAME"}));
}

class HostConnecting : public HostFixture {
  protected:
    support::TcpServer server;
    // The same "address:port" form that the socket client uses to name a connection, so it can be
    // compared with defaultSocket.
    std::string key() const { return "127.0.0.1:" + std::to_string(server.port()); }
};

TEST_F(HostConnecting, ConnectsHalfASecondAfterTheWebConfiguration) {
    install();
    host->setWebConfig(hosttest::webConfig(40, key()));
    EXPECT_EQ(host->lobbyScreen->headerLobbyInfo->GameName(), "TLMN");
    // One millisecond short of the half second nothing has been chosen; the next one fires the
    // timer.
    loop.advance(499);
    EXPECT_EQ(sorv::SorvClient::getInstance().defaultSocket, "");
    loop.advance(1);
    EXPECT_EQ(sorv::SorvClient::getInstance().defaultSocket, key());
    // The timer only begins the connection. Setting it up takes further turns of the loop, so the
    // test waits first for the server to see it and then for the client to report it.
    ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 1; }));
    ASSERT_TRUE(loop.runUntil([&] { return sorv::SorvClient::getInstance().isConnected(key()); }));
    // Connected already: the list's overlay ends and nothing else is opened.
    host->global->isJoinAnotherGameInLobby = true;
    // The overlay and the flag above are both set by hand, so that the second configuration has
    // something to end.
    host->lobbyScreen->listBoard->showLoading();
    host->setWebConfig(hosttest::webConfig(40, key()));
    EXPECT_FALSE(host->lobbyScreen->listBoard->isLoading());
    EXPECT_FALSE(host->global->isJoinAnotherGameInLobby);
    // Waits well past the half second, so a second connection, had one been scheduled, would have
    // been started by now.
    loop.advance(1000);
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(HostConnecting, TwoConfigurationsInHalfASecondConnectOnce) {
    install();
    support::TcpServer other;
    const std::string otherKey = "127.0.0.1:" + std::to_string(other.port());
    host->setWebConfig(hosttest::webConfig(40, otherKey));
    // Still inside the first wait, which would have ended at 500 ms.
    loop.advance(300);
    host->setWebConfig(hosttest::webConfig(42, key()));
    // The second configuration starts the wait afresh: at 300 + 499 = 799 ms there is still no
    // socket, though the first wait would have been over long before.
    loop.advance(499);
    EXPECT_EQ(sorv::SorvClient::getInstance().defaultSocket, "");
    loop.advance(1);
    EXPECT_EQ(sorv::SorvClient::getInstance().defaultSocket, key());
    ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 1; }));
    loop.advance(1000);
    // The first address is dropped and not merely delayed: its server sees no connection even a
    // second later.
    EXPECT_EQ(other.connectionCount(), 0u);
    EXPECT_EQ(host->global->gameID, 42);
}

}  // namespace

namespace {

// The shell finds the host as the program's modules/GameLoader4.so and drives it through its
// contract alone.
TEST_F(HostFixture, TheModuleIsTheHostTheShellInstallsThrough) {
    const runtime::ModuleLoader modules;
    const auto loaded = modules.load("GameLoader4");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // Loading yields the fixture's own host, not a new one, so what follows acts on the same
    // object.
    EXPECT_EQ(loaded.main, host.get());
    // The loader returns a more general type, so the contract has to be asked for with a cast,
    // which gives null if the host does not implement it.
    auto* contract = dynamic_cast<shell::IGameLoader*>(loaded.main);
    ASSERT_NE(contract, nullptr);
    // A game module's entry gives its maker; the host makes the game with its services once.
    struct Module : host::GameModule {
        // Counts calls of create, to tell a reused game from one made again.
        int made = 0;
        std::shared_ptr<hosttest::TestGame> game;
        std::shared_ptr<runtime::DisplayObject> create(const host::GameServices&) override {
            ++made;
            game = std::make_shared<hosttest::TestGame>();
            return game;
        }
    } module;
    contract->createResources(module, hosttest::hostSettings(), {{"v", 1}});
    ASSERT_NE(module.game, nullptr);
    EXPECT_TRUE(host->isLobby());
    EXPECT_EQ(module.game->operations(), (std::vector<std::string>{"setGameConfig", "clearUI"}));
    // The same module again: its game is found and installed once more, so create is not called a
    // second time.
    contract->createResources(module, hosttest::hostSettings(), {{"v", 1}});
    EXPECT_EQ(module.made, 1);
    // What is no game module installs nothing.
    runtime::EventDispatcher stranger;
    contract->createResources(stranger, hosttest::hostSettings(), {{"v", 1}});
    // The game from before stays in place. The cast is needed because game() gives the IGame side
    // of the object, while the module holds it as a TestGame.
    EXPECT_EQ(host->gameScreen->game(), dynamic_cast<host::IGame*>(module.game.get()));
    // Only the game number is checked: the connection would wait half a second, and the loop is
    // not advanced here.
    contract->setWebConfig(hosttest::webConfig(40, "127.0.0.1:1"));
    EXPECT_EQ(host->global->gameID, 40);
    // Loading once more gives the same object, so the shell may load the module repeatedly without
    // getting a second host.
    EXPECT_EQ(modules.load("GameLoader4").main, loaded.main);
}

}  // namespace
