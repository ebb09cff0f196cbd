// Entering a game through the test game host: what the host is handed, the caches, a second
// game, overlapping entries, modules that fail and a server address that does not come.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/events/CustomEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/net/URLLoader.h"
#include "support/TempDir.h"

#include <fstream>

using shell::PreLoader;

namespace {

struct GameLoading : shelltest::ShellFlow {
    GameLoading() { EXPECT_TRUE(signIn()); }

    // The calls the host got since the start-up's preload.
    nlohmann::json handedOver() const {
        auto calls = hostCalls();
        nlohmann::json out = nlohmann::json::array();
        for (auto& c : calls)
            if (c.at("call") != "added") out.push_back(c);
        return out;
    }
    void leaveGame(const std::string& message = "") {
        kit::CustomEvent leave(kit::CustomEvent::REMOVE_GAME, {{"message", message}}, true);
        preloader->gameLoading().gameLoaderView->dispatchEvent(leave);
    }
    static size_t sessions() {
        size_t n = 0;
        for (auto& c : hostCalls())
            n += c.at("call") == "setWebConfig";
        return n;
    }
    bool sessionHandedOver(size_t n) {
        return until([&] { return sessions() >= n; });
    }
};

TEST_F(GameLoading, AnEntryHandsTheHostItsGameSettingsAndServer) {
    ASSERT_EQ(screenName(), "menuGame");
    sounds.clear();
    preloader->loadGame(40);
    EXPECT_EQ(sounds, (std::vector<std::string>{"click"}));
    ASSERT_TRUE(until([&] {
        return preloader->screens().currentScreen == preloader->gameLoading().gameLoaderView ||
               preloader->screens().nextScreen == preloader->gameLoading().gameLoaderView;
    }));
    ASSERT_TRUE(sessionHandedOver(1));
    // The game's own text, deciphered; the host settings object; the game module's object.
    const auto calls = handedOver();
    ASSERT_EQ(calls.size(), 2u) << calls.dump();
    EXPECT_EQ(calls[0].at("call"), "createResources");
    EXPECT_EQ(calls[0].at("game"), "tlmn");
    EXPECT_EQ(calls[0].at("hostSettings"), true);
    EXPECT_EQ(calls[0].at("gameConfig").at("name"), "Tiến lên miền Nam");
    EXPECT_EQ(calls[1].at("webConfig"), nlohmann::json({{"userId", 42},
                                                        {"email", "tester@example.com"},
                                                        {"pass", "srv-pass"},
                                                        {"gameId", 40},
                                                        {"serverAndPort", GAME_SERVER}}));
    const auto rooms = server->requests();
    const auto room = *std::find_if(rooms.begin(), rooms.end(),
                                    [](const auto& r) { return r.apiName == "roomgame"; });
    EXPECT_EQ(room.field("uid"), "42");
    EXPECT_EQ(room.field("gid"), "40");
    // The slide brings the host in from the right; the menu leaves.
    advance(250);
    EXPECT_GT(preloader->gameLoading().gameLoaderView->x(), 0);
    EXPECT_LT(preloader->gameLoading().gameLoaderView->x(), 1280);
    advance(300);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_DOUBLE_EQ(preloader->gameLoading().gameLoaderView->x(), 0);
    EXPECT_FALSE(preloader->menuGame()->parent());
    EXPECT_EQ(preloader->gameLoading().gameDic.size(), 1u);
    EXPECT_EQ(preloader->gameLoading().serverPortDict.at(40), GAME_SERVER);
    EXPECT_FALSE(preloader->isLoadingGame());
}

TEST_F(GameLoading, ASecondGameReplacesTheFirstAndAGameEnteredAgainComesFromTheCaches) {
    preloader->loadGame(40);
    ASSERT_TRUE(sessionHandedOver(1));
    advance(600);
    // The lobby's game switcher: the host stays on screen, the other game is handed over.
    preloader->loadGame(201);
    ASSERT_TRUE(sessionHandedOver(2));
    auto calls = handedOver();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].at("game"), "SamLoc");
    EXPECT_EQ(calls[2].at("gameConfig").at("gameId"), 201);
    EXPECT_EQ(calls[3].at("webConfig").at("gameId"), 201);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_EQ(preloader->screens().nextScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_EQ(count("roomgame"), 2u);

    // Back to the menu and into the first game again: no file, no request, same objects.
    leaveGame();
    advance(600);
    EXPECT_EQ(screenName(), "menuGame");
    preloader->loadGame(40);
    ASSERT_TRUE(sessionHandedOver(3));
    calls = handedOver();
    EXPECT_EQ(calls[4].at("game"), "tlmn");
    EXPECT_EQ(calls[5].at("webConfig").at("serverAndPort"), GAME_SERVER);
    EXPECT_EQ(count("roomgame"), 2u);
    EXPECT_EQ(preloader->gameLoading().gameDic.size(), 2u);
}

// A second entry while one is under way is refused, so nothing is filed under the wrong id.
TEST_F(GameLoading, AnEntryWhileOneRunsIsRefused) {
    preloader->loadGame(40);
    preloader->loadGame(201);
    EXPECT_EQ(preloader->gameId, 40);
    ASSERT_TRUE(sessionHandedOver(1));
    advance(600);
    const auto calls = handedOver();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].at("game"), "tlmn");
    EXPECT_EQ(calls[1].at("webConfig").at("gameId"), 40);
    EXPECT_EQ(preloader->gameLoading().gameConfigDic.count(201), 0u);
    EXPECT_EQ(preloader->gameLoading().gameDic.count(201), 0u);
    EXPECT_EQ(preloader->gameLoading().serverPortDict.count(201), 0u);
    EXPECT_EQ(preloader->gameId, 40);
    EXPECT_EQ(count("roomgame"), 1u);
}

// Game 42's module is not built: the player is told at once, with no loading bar; another game
// still enters.
TEST_F(GameLoading, AGameWhoseModuleIsNotThereIsRefusedAtOnce) {
    struct Case {
        const char* what;
        bool hostToo;
        int game;
    };
    for (const Case c : {Case{"the game's module", false, 42}, Case{"the host's", true, 40}}) {
        SCOPED_TRACE(c.what);
        support::TempDir empty;
        const auto modules = preloader->gameLoading().moduleLoader;
        if (c.hostToo) {
            preloader->gameLoading().gameLoader.reset();
            preloader->gameLoading().gameLoaderView.reset();
            preloader->gameLoading().gameDic.clear();
            preloader->gameLoading().moduleLoader = runtime::ModuleLoader(empty.path());
        }
        preloader->compoNotify()->Hide();
        preloader->loadGame(c.game);
        EXPECT_EQ(notice(), PreLoader::GAME_NOT_AVAILABLE);
        EXPECT_FALSE(preloader->isLoadingGame());
        EXPECT_FALSE(preloader->isLoading());
        EXPECT_EQ(screenName(), "menuGame");
        EXPECT_TRUE(handedOver().empty());
        preloader->gameLoading().moduleLoader = modules;
    }
    preloader->loadGame(40);
    ASSERT_TRUE(sessionHandedOver(1));
}

// A module file that is there but does not load: the notice after the attempt, the menu stays.
TEST_F(GameLoading, AModuleThatCannotBeLoadedTellsThePlayerAndTheMenuStays) {
    support::TempDir modules;
    for (const char* name : {"GameLoader4.so", "tlmn.so"})
        std::filesystem::create_symlink(std::filesystem::path(VTOLA_SHELL_TEST_MODULES_DIR) / name,
                                        modules / name);
    std::ofstream(modules / "xito.so") << "not a module";
    preloader->gameLoading().moduleLoader = runtime::ModuleLoader(modules.path());
    EXPECT_TRUE(preloader->isGameAvailable(42));
    preloader->loadGame(42);
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), PreLoader::LOAD_DATA_PROBLEM);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_EQ(preloader->screens().nextScreen, nullptr);
    EXPECT_FALSE(preloader->isLoadingGame());
    EXPECT_TRUE(handedOver().empty());
    // Nothing was kept for the failed step: another game still enters.
    preloader->loadGame(40);
    ASSERT_TRUE(sessionHandedOver(1));
}

// A game text that is missing, or that does not decipher to JSON: the notice, no slide.
TEST_F(GameLoading, AGameTextThatCannotBeUsedTellsThePlayer) {
    for (const char* content : {"", "00ff17"}) {
        SCOPED_TRACE(content);
        support::TempDir packaged;
        if (*content) std::ofstream(packaged / "tlmn.txt") << content;
        runtime::URLLoader::setPackagedFolder(packaged.path());
        preloader->gameLoading().gameConfigDic.clear();
        preloader->compoNotify()->Hide();
        preloader->loadGame(40);
        const bool told = until([&] { return !notice().empty(); });
        runtime::URLLoader::setPackagedFolder({});
        ASSERT_TRUE(told);
        EXPECT_EQ(notice(), PreLoader::LOAD_DATA_PROBLEM);
        EXPECT_EQ(preloader->screens().nextScreen, nullptr);
        EXPECT_FALSE(preloader->isLoadingGame());
        EXPECT_TRUE(handedOver().empty());
    }
}

// No server address: the message is shown and the lobby's own 15 s wait takes the player back
// to the menu with the plain notice.
TEST_F(GameLoading, NoServerAddressEndsWithTheLobbysWaitAndTheMenu) {
    server->queueReply("roomgame", R"({"status":0,"message":"Hệ thống đang bảo trì.","data":[]})");
    preloader->loadGame(40);
    ASSERT_TRUE(until([&] { return notice() == "Hệ thống đang bảo trì."; }));
    advance(600);
    EXPECT_EQ(preloader->screens().currentScreen, preloader->gameLoading().gameLoaderView);
    EXPECT_FALSE(preloader->isLoadingGame());
    EXPECT_EQ(hostCallNames().back(), "createResources");
    advance(15000);
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
    advance(600);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_FALSE(preloader->gameLoading().gameLoaderView->parent());
}

// The player leaves the lobby before the server address comes: the entry ends there.
TEST_F(GameLoading, ALeaveBeforeTheServerAddressEndsTheEntry) {
    server->holdReplies("roomgame");
    preloader->loadGame(40);
    ASSERT_TRUE(until([&] { return count("roomgame") == 1; }));
    advance(600);
    leaveGame();
    advance(600);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_FALSE(preloader->isLoadingGame());
    // The reply comes late: it says where the game is, and enters nothing.
    server->releaseHeld("roomgame");
    ASSERT_TRUE(until([&] { return preloader->gameLoading().serverPortDict.count(40) > 0; }));
    advance(600);
    EXPECT_EQ(screenName(), "menuGame");
    EXPECT_EQ(sessions(), 0u);
    EXPECT_TRUE(notice().empty()) << notice();
    // A tap on a tile enters at once.
    preloader->loadGame(201);
    ASSERT_TRUE(sessionHandedOver(1));
    EXPECT_EQ(sessions(), 1u);
    EXPECT_EQ(handedOver().back().at("webConfig").at("gameId"), 201);
}

TEST_F(GameLoading, APendingForcedPasswordChangeOnlyClicks) {
    preloader->loginInfo->isShowForcePassword = true;
    sounds.clear();
    preloader->loadGame(40);
    EXPECT_EQ(sounds, (std::vector<std::string>{"click"}));
    EXPECT_FALSE(preloader->isLoadingGame());
    EXPECT_TRUE(preloader->gameLoading().gameConfigDic.empty());
}

}  // namespace

TEST_F(GameLoading, TheHostHoldsTheShellsServicesUntilTheShellEnds) {
    preloader->loadGame(40);
    ASSERT_TRUE(sessionHandedOver(1));
    EXPECT_EQ(hostCall("holdsShell"), "true");
    // The module keeps the host for the run: it must not keep what the shell let go of.
    stage->removeChild(preloader);
    preloader.reset();
    EXPECT_EQ(hostCall("holdsShell"), "false");
}
