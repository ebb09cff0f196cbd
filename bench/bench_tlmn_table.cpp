// One frame of a four-player Tiến lên table in play (a 13-card hand, a pile, four seat panels
// with a running clock) on the software renderer, and the program's resident memory then.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/table/CardPool.h"
#include "games/tienlen/module/TienLenMN.h"
#include "games/tienlen/protocol/TLMNMessages.h"
#include "games/tienlen/match/GUIProcess.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/board/GameScreen.h"
#include "runtime/core/Log.h"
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

void BM_TableFrameInPlay(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "vtola-bench-tlmn";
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
        host->global->gameID = 40;
        host->global->maxPlayer = 4;
        auto game = std::make_shared<tlmn::TienLenMN>();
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
        json upi = json::array();
        for (int pn = 1; pn <= 4; ++pn) upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}});
        game->playMove({{"cmd", 0}, {"upi", upi}, {"lc", {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48}},
                        {"pgf", 2}, {"stm", 1}, {"st", "1"}});
        loop.advance(2500);
        game->playMove({{"cmd", 2}, {"pn", 2}, {"lc", {4, 7}}});
        game->playMove({{"cmd", 10}, {"pn", 3}, {"li", {1, 2, 3, 4}}});
        game->playMove({{"cmd", 2}, {"pn", 3}, {"lc", {24, 27}}});
        game->playMove({{"cmd", 10}, {"pn", 1}, {"li", {1, 2, 3, 4}}});
        loop.advance(1000);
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
BENCHMARK(BM_TableFrameInPlay)->Unit(benchmark::kMillisecond);

int asBack(int) {
    return 52;
}

// A card taken from and given back to a pool that holds range(0) cards in use: the same time
// whatever the pool holds.
void BM_CardPoolTakeAmongHeld(benchmark::State& state) {
    games::CardPool pool{&asBack};
    std::vector<std::shared_ptr<games::Card_mc>> held;
    for (int64_t i = 0; i < state.range(0); ++i) held.push_back(pool.createCardById(53));
    auto card = pool.createCardById(53);
    for (auto _ : state) {
        card->reset();
        card = pool.createCardById(53);
        benchmark::DoNotOptimize(card.get());
    }
    pool.clearUI();
}
BENCHMARK(BM_CardPoolTakeAmongHeld)->Arg(13)->Arg(1000)->Arg(10000);

// A deal that names 6,000 cards (30 KB on the wire), read as a hand.
void BM_ReadDealOfThousandsOfIds(benchmark::State& state) {
    const json deal = {{"cmd", 0}, {"lc", std::vector<int>(6000, 7)}, {"pgf", 1}};
    const auto level = runtime::log::level();
    runtime::log::setLevel(runtime::log::Level::Error);  // the trace of each drop
    for (auto _ : state) benchmark::DoNotOptimize(tlmn::readRandCard(deal).cards.size());
    runtime::log::setLevel(level);
}
BENCHMARK(BM_ReadDealOfThousandsOfIds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
