#pragma once

// A board in the game host on a headless stage, for the frame benchmarks of the game tables:
// the host loads the game's atlases, installs the game and seats four players (or as many as
// the game asks for); the caller brings the table to the moment to draw, and the frame is drawn
// again and again (after beforeEachFrame, when given: a table that moves by itself moves on
// between frames).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/api/IGame.h"
#include "host/board/GameScreen.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Memory.h"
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

namespace tablebench {

inline double residentMiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

inline nlohmann::json vars(const nlohmann::json& object) {
    nlohmann::json triples = nlohmann::json::array();
    for (const auto& [k, v] : object.items())
        triples.push_back({k, 0, v});
    return triples;
}

// What a frame benchmark draws, its argument "frame": the same frame again (only what changed
// is drawn, here nothing), the whole frame (as a state's first frame is, and a GL window's every
// frame), or the frame after a typical change made before each (a card played, a chip moved,
// a clock tick).
enum class Frame { Unchanged = 0, Whole = 1, Changed = 2 };

inline Frame frameOf(const benchmark::State& state) {
    return Frame(state.range(0));
}

// The three kinds of frame of one state.
inline void everyFrame(benchmark::internal::Benchmark* b) {
    b->ArgName("frame")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
}

// The typical change every table has: a step of the seat clocks (and of whatever else runs).
inline void clockTick(runtime::Loop& loop) {
    loop.advance(100);
}

// Game is the game's main object (a display object with the host's game contract); start runs
// once it is on the game screen, before the seats; setUp after them. A frame that does not
// differ from the last draws only what changed; with whole, the table moves by a pixel between
// frames, so each is drawn whole, as a first frame is.
template <class Game>
void tableFrame(benchmark::State& state, int gameId,
                const std::function<std::shared_ptr<Game>(const host::GameServices&)>& make,
                const std::function<void(Game&)>& start,
                const std::function<void(Game&, runtime::Loop&, const sorv::RoomPtr&)>& setUp,
                bool whole = false, int seats = 4,
                const std::function<void(Game&, runtime::Loop&)>& beforeEachFrame = {}) {
    using nlohmann::json;
    // As the program does.
    runtime::memory::giveBackLargeBlocks();
    const auto dir =
        std::filesystem::temp_directory_path() / ("vtola-bench-table-" + std::to_string(gameId));
    std::filesystem::create_directories(dir);
    runtime::Loop loop(runtime::Loop::ClockMode::Manual);
    auto stage = runtime::Stage::createHeadless(1280, 720);
    runtime::Settings settings;
    settings.set("socket.payloadKey", "TestKey123456");
    runtime::Settings::setCurrent(settings);
    runtime::LocalStorage::openCurrent(dir / "store.db");
    runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
    // No game server: what a game sends on its own (a report of its hand) goes nowhere.
    sorv::SorvClient::getInstance().defaultSocket = "127.0.0.1:1";
    {
        auto preLoader = std::make_unique<shell::PreLoader>();
        auto host = std::make_shared<host::GameLoader>();
        stage->addChild(host);
        std::ifstream glconfig(std::filesystem::path(VTOLA_BENCH_SOURCE_DIR) /
                               "tools/standin/data/web/glconfig.txt");
        shell::DynamicAssetsManager::initialize(
            json::parse(glconfig).at("config").at("DynamicListResource"));
        loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }, 10000);
        shell::DynamicAssetsManager::loadResourceByGameID(std::to_string(gameId));
        loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }, 10000);
        host->global->gameID = gameId;
        host->global->maxPlayer = seats;
        host->global->betTime = 60;
        auto game = make(host->gameServices());
        host->createResources(game, {{"config", json::object()}}, json::object());
        host->goToGameScreen();
        start(*game);
        auto room = sorv::Room::fromJSON({7, "Ban 7", "g1", true, false, false, 0, 9,
                                          vars({{"bc", 1000}, {"ttp", seats}}), 0, 5, 1001});
        for (int p = 1; p <= seats; ++p) {
            auto user =
                std::make_shared<sorv::User>(1000 + p, "u" + std::to_string(1000 + p), p == 1);
            user->setPlayerId(p);
            user->setVariables(vars({{"c", 50000}}));
            if (p == 1) sorv::SorvClient::getInstance().setME(user);
            room->addUser(user);
        }
        host->gameScreen->updatePosition(room, false);
        setUp(*game, loop, room);
        stage->render();
        for (auto _ : state) {
            if (whole) host->setX(host->x() == 0 ? 1 : 0);
            if (beforeEachFrame) beforeEachFrame(*game, loop);
            stage->render();
        }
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

// One state's frame of the kind the benchmark's argument names (everyFrame): change makes the
// typical change before each frame of the third kind.
template <class Game>
void tableFrames(benchmark::State& state, int gameId,
                 const std::function<std::shared_ptr<Game>(const host::GameServices&)>& make,
                 const std::function<void(Game&)>& start,
                 const std::function<void(Game&, runtime::Loop&, const sorv::RoomPtr&)>& setUp,
                 const std::function<void(Game&, runtime::Loop&)>& change, int seats = 4) {
    const Frame kind = frameOf(state);
    state.SetLabel(kind == Frame::Unchanged ? "unchanged" : kind == Frame::Whole ? "whole" : "changed");
    tableFrame<Game>(state, gameId, make, start, setUp, kind == Frame::Whole, seats,
                     kind == Frame::Changed ? change : std::function<void(Game&, runtime::Loop&)>{});
}

}  // namespace tablebench
