// Frames of a four-player Mậu binh table on the software renderer: the busiest moment of the
// deal (52 cards on the way, four seat panels), and the program's resident memory then.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "host/board/GameScreen.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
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

namespace {

using nlohmann::json;

double residentMiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

json vars(const json& object) {
    json triples = json::array();
    for (const auto& [k, v] : object.items()) triples.push_back({k, 0, v});
    return triples;
}

// A four-seat table in the game host on a headless stage; `setUp` brings it to the moment to
// draw, and the frame is drawn again and again.
void tableFrame(benchmark::State& state,
                const std::function<void(binh::BinhXapXam&, runtime::Loop&)>& setUp) {
    const auto dir = std::filesystem::temp_directory_path() / "vtola-bench-binh";
    std::filesystem::create_directories(dir);
    runtime::Loop loop(runtime::Loop::ClockMode::Manual);
    auto stage = runtime::Stage::createHeadless(1280, 720);
    runtime::Settings settings;
    settings.set("socket.payloadKey", "TestKey123456");
    runtime::Settings::setCurrent(settings);
    runtime::LocalStorage::openCurrent(dir / "store.db");
    runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
    {
        auto preLoader = std::make_unique<shell::PreLoader>();
        auto host = std::make_shared<host::GameLoader>();
        stage->addChild(host);
        std::ifstream glconfig(std::filesystem::path(VTOLA_BENCH_SOURCE_DIR) /
                               "tools/standin/data/web/glconfig.txt");
        shell::DynamicAssetsManager::initialize(
            json::parse(glconfig).at("config").at("DynamicListResource"));
        loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }, 10000);
        shell::DynamicAssetsManager::loadResourceByGameID("34");
        loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }, 10000);
        host->global->gameID = 34;
        host->global->maxPlayer = 4;
        host->global->betTime = 60;
        auto game = std::make_shared<binh::BinhXapXam>();
        host->createResources(game, {{"config", json::object()}}, json::object());
        host->goToGameScreen();
        if (!game->initialised()) game->initialise();
        auto room = sorv::Room::fromJSON({7, "Ban 7", "g1", true, false, false, 0, 9,
                                          vars({{"bc", 1000}, {"ttp", 4}}), 0, 5, 1001});
        for (int p = 1; p <= 4; ++p) {
            auto user = std::make_shared<sorv::User>(1000 + p, "u" + std::to_string(1000 + p), p == 1);
            user->setPlayerId(p);
            user->setVariables(vars({{"c", 50000}}));
            if (p == 1) sorv::SorvClient::getInstance().setME(user);
            room->addUser(user);
        }
        host->gameScreen->updatePosition(room, false);
        setUp(*game, loop);
        stage->render();
        for (auto _ : state) stage->render();
        state.counters["resident_MiB"] = residentMiB();
        stage->removeChild(host);
        game.reset();
        host.reset();
        preLoader.reset();
    }
    shell::DynamicAssetsManager::reset();
    sorv::SorvClient::destroyInstanceForTests();
    sorv::SF::socket = nullptr;
    runtime::LocalStorage::openCurrent({});
}

void BM_DealFrameAllCardsOut(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        auto& deal = game.compoChiaBai();
        deal->LoadData(
            "306,0,0,0,1,1,153,172|150,370,-90,3,1,1,0,10|515,105,0,2,1,1,10,0|937,370,-90,1,1,1,0,10");
        deal->Style = 1;
        deal->setVisible(true);
        deal->NumCards(13);
        deal->DealCards();
        // Every card has started; the last ones are still on their way.
        loop.advance(1440);
    });
}
BENCHMARK(BM_DealFrameAllCardsOut)->Unit(benchmark::kMillisecond);

// Four hands of thirteen cards, each in arranged order.
const json kHands = {{0, 5, 10, 12, 13, 22, 27, 28, 44, 45, 46, 35, 39},
                     {1, 6, 11, 16, 17, 23, 24, 29, 48, 49, 50, 32, 36},
                     {2, 7, 14, 18, 19, 20, 30, 31, 40, 41, 42, 33, 37},
                     {3, 4, 8, 9, 15, 21, 26, 25, 43, 47, 51, 34, 38}};

json dealMessage() {
    json upi = json::array();
    for (int p = 1; p <= 4; ++p) upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    return {{"cmd", 0}, {"upi", upi}, {"lc", kHands[0]}, {"mbt", 0}};
}

// The own hand in three rows to arrange, the countdown running, backs at the other seats.
void BM_ClassicArrangingFrame(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        game.playMove(dealMessage());
        loop.advance(3000);
    });
}
BENCHMARK(BM_ClassicArrangingFrame)->Unit(benchmark::kMillisecond);

// The third chi of a four-seat reveal: every hand face up with its labels and notices.
void BM_RevealFrame(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        game.playMove(dealMessage());
        loop.advance(3000);
        json rs = json::array();
        for (int p = 0; p < 4; ++p) rs.push_back({0, 0, 0, 0, 0, 0, p - 1, 1 - p, p % 2 ? 1 : -1});
        game.playMove({{"cmd", 4}, {"lc", kHands}, {"rul", {true, true, true, true}}, {"rs", rs}});
        loop.advance(11100);
    });
}
BENCHMARK(BM_RevealFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
