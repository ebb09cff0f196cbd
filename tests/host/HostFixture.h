#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TestGame.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/board/GameScreen.h"
#include "host/session/GlobalComponents.h"
#include "host/lobby/LobbyScreen.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"
#include "support/TempDir.h"

namespace hosttest {

// The host settings a game install hands over ("config" of glconfig.txt), with the keys the
// tests read.
inline nlohmann::json hostSettings() {
    return {{"config",
             {{"TimeToUpdateTimePlay", 5},
              {"TimeDisplayEmotion", 4},
              {"currency", "Gold"},
              {"AvatarPath", "http://img.test/avatar/"},
              {"LoginFailedMessage", "Đăng nhập thất bại"},
              {"CannotConnectMessage", "Không thể kết nối"},
              {"EndMatchErrorMessage", "Lỗi kết thúc ván"},
              {"UnAutoJoinMessage", "Không tìm được bàn"},
              {"AutoJoinMessage", "Đang tìm bàn"},
              {"MaintainDialog", "Bảo trì"},
              {"CannotSitDownMessage", "Bạn cần {0} lần tiền cược"},
              {"ConfirmStartMatchMessage", "Thời gian {0}, cược {1}"},
              {"ConfirmStartMatchMessageWithRules", "Thời gian {0}, cược {1}, luật {2}"},
              {"TimeOutTextDefault", "10,10 giây;20,20 giây;30,30 giây"},
              {"TimeOutTextBinh", "60,1 phút;90,1.5 phút"},
              {"TimeOutTextCoCaNgua", "15,15 giây"},
              {"HuongDanChoiGameURL",
               {{"40", "http://guide.test/tlmn"}, {"42", "http://guide.test/xito"}}},
              {"ListEmotionList", {"cuoi.anim", "khoc.anim"}},
              {"APIServiceTemplate", {{"NAP_TIEN", "naptien&uid={0}"}}}}}};
}

inline nlohmann::json webConfig(int gameId, const std::string& server, double userId = 1001) {
    return {{"userId", userId},
            {"email", "an@test.vn"},
            {"pass", "hash-of-pass"},
            {"gameId", gameId},
            {"serverAndPort", server}};
}

// The shell's entry object, a headless stage of the given size on the manual clock, and the
// host placed on it (which initialises it).
class HostFixture : public ::testing::Test {
  protected:
    explicit HostFixture(int width = 1280, int height = 720, bool debugMode = false)
        : stage(runtime::Stage::createHeadless(width, height)) {
        runtime::Settings settings;
        settings.set(host::GameLoader::DEBUG_SETTING, debugMode);
        settings.set("socket.payloadKey", "TestKey123456");
        settings.set("configHost.baseUrl", "http://127.0.0.1:1/cfg");
        settings.set("imageServer.baseUrl", "http://img.test/");
        settings.set("portal.webUrl", "http://web.test");
        settings.set("support.liveChatUrl", "http://chat.test/live");
        runtime::Settings::setCurrent(settings);
        runtime::LocalStorage::openCurrent(dir / "store.db");
        runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
        sorv::SorvClient::destroyInstanceForTests();
        preLoader = std::make_unique<shell::PreLoader>();
        host = std::make_shared<host::GameLoader>();
        // As the shell does when it loads the host.
        host->useShell(&preLoader->services());
        stage->addChild(host);
    }
    ~HostFixture() override {
        if (host->parent()) host->parent()->removeChild(host);
        host.reset();
        preLoader.reset();
        shell::DynamicAssetsManager::reset();
        sorv::SorvClient::destroyInstanceForTests();
        sorv::SF::socket = nullptr;
        runtime::LocalStorage::openCurrent({});
    }

    // Installs a game as the shell does: the host settings, the game's own settings.
    std::shared_ptr<TestGame> install(nlohmann::json gameConfig = {{"name", "test"}}) {
        auto game = std::make_shared<TestGame>();
        host->createResources(game, hostSettings(), gameConfig);
        return game;
    }

    // The shared atlases the shell loads at start-up (cards, menu icons, boards).
    bool loadSharedAtlases() {
        shell::DynamicAssetsManager::reset();
        std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                         "tools/standin/data/web/glconfig.txt");
        shell::DynamicAssetsManager::initialize(
            nlohmann::json::parse(in).at("config").at("DynamicListResource"));
        return loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); });
    }
    // The stage drawn into test-output/<name>.png, for a person to look at.
    void snapshot(const std::string& name) {
        std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
        ASSERT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/" + name + ".png"));
    }

    void frames(int n) { loop.advance(n * 1000.0 / loop.frameRate() + 0.5); }

    // A press and release in the middle of what the player sees of the object.
    void tap(const runtime::DisplayObject& object) {
        const auto bounds = object.getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }
    // The object given the keyboard as the player's press would, then the text typed.
    void typeInto(const runtime::DisplayObject& field, const std::string& text) {
        tap(field);
        stage->textInput(text);
    }

    // Variables as the server sends them: [name, flag, value].
    static nlohmann::json vars(const nlohmann::json& object) {
        nlohmann::json triples = nlohmann::json::array();
        for (const auto& [k, v] : object.items())
            triples.push_back({k, 0, v});
        return triples;
    }
    // A board or a lobby room the socket client holds.
    static sorv::RoomPtr board(double id, const std::string& name,
                               const nlohmann::json& variables = nlohmann::json::object(),
                               double owner = 0) {
        return sorv::Room::fromJSON(
            {id, name, "g1", true, false, false, 0, 9, vars(variables), 0, 5, owner});
    }
    static sorv::RoomPtr lobbyRoom(double id,
                                   const nlohmann::json& variables = nlohmann::json::object()) {
        return sorv::Room::fromJSON(
            {id, "lobby", "g1", false, false, false, 0, 500, vars(variables)});
    }
    // A user in the room; with me true the socket client's own user.
    static sorv::UserPtr enter(const sorv::RoomPtr& room, double id, int playerId,
                               const nlohmann::json& variables = nlohmann::json::object(),
                               bool me = false) {
        auto user =
            std::make_shared<sorv::User>(id, "u" + std::to_string(static_cast<long long>(id)), me);
        user->setPlayerId(playerId);
        user->setVariables(vars(variables));
        if (me) sorv::SorvClient::getInstance().setME(user);
        room->addUser(user);
        return user;
    }

    support::TempDir dir;
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<runtime::Stage> stage;
    std::unique_ptr<shell::PreLoader> preLoader;
    std::shared_ptr<host::GameLoader> host;
};

}  // namespace hosttest
