// The lobby of a busy room group: 500 boards loaded, sorted and drawn in the first frame, and
// one frame while the list is dragged, on the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/TestGame.h"
#include "host/lobby/LobbyScreen.h"
#include "host/lobby/CustomScrollPane.h"
#include "host/lobby/ListBoardNew.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"
#include "sorv/managers/RoomManager.h"

namespace {

// Turns each key of the object into a [key, 0, value] triple, so {"lb": 1} becomes [["lb", 0, 1]].
// This is the form in which boards() hands its variables to Room::fromJSON.
nlohmann::json vars(const nlohmann::json& object) {
    nlohmann::json triples = nlohmann::json::array();
    for (const auto& [k, v] : object.items()) triples.push_back({k, 0, v});
    return triples;
}

// Builds the same rooms on every call, with ids from 1000 up, so runs can be compared.
std::vector<sorv::RoomPtr> boards(int count) {
    std::vector<sorv::RoomPtr> rooms;
    for (int i = 0; i < count; ++i) {
        nlohmann::json people = nlohmann::json::array();
        // Zero to four people, cycling with i; as u stays below 10, i * 10 + u never repeats a uid
        // across rooms.
        for (int u = 0; u < i % 5; ++u) people.push_back({{"uid", i * 10 + u}, {"nn", "u" + std::to_string(u)}});
        // Spreads the bets out of order to give the sort work: rooms 0, 1 and 2 get 1000, 420000
        // and 339000. 7919 shares no factor with 500, so up to 500 rooms have no two bets alike;
        // beyond that they repeat.
        const double bet = 1000.0 * (1 + (i * 7919) % 500);
        rooms.push_back(sorv::Room::fromJSON(
            {1000 + i, "Bàn " + std::to_string(i + 1), "g1", true, false, false, 0, 9,
             vars({{"bc", bet}, {"rules", std::to_string(1 + i % 3)}, {"arn", people.dump()},
                   {"lb", i % 11 == 0 ? 1 : 0}}),
             0, 4, 0}));
    }
    return rooms;
}

// The host on a headless stage with a game installed, as the program has it in a lobby.
struct Lobby {
    // Settings, store and device info are process-wide, so they are put in place before the loader
    // and host are built. The client singleton is dropped too, so that rooms added by an earlier
    // benchmark don't stay in its manager.
    Lobby() : stage(runtime::Stage::createHeadless(1280, 720)) {
        runtime::Settings settings;
        settings.set("socket.payloadKey", "BenchKey123456");
        settings.set("configHost.baseUrl", "http://127.0.0.1:1/cfg");
        runtime::Settings::setCurrent(settings);
        const auto dir = std::filesystem::temp_directory_path() / "vtola-bench-lobby";
        std::filesystem::create_directories(dir);
        runtime::LocalStorage::openCurrent(dir / "store.db");
        runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
        sorv::SorvClient::destroyInstanceForTests();
        preLoader = std::make_unique<shell::PreLoader>();
        host = std::make_shared<host::GameLoader>();
        stage->addChild(host);
        auto game = std::make_shared<hosttest::TestGame>();
        host->createResources(game, {{"config", {{"currency", "Gold"}}}}, {{"name", "bench"}});
        host->global->gameID = 40;
        host->goToLobbyScreen();
    }
    // Takes the host off its parent before letting go of it, then resets the shared client, socket
    // and store for the next Lobby in this process.
    ~Lobby() {
        if (host->parent()) host->parent()->removeChild(host);
        host.reset();
        preLoader.reset();
        sorv::SorvClient::destroyInstanceForTests();
        sorv::SF::socket = nullptr;
        runtime::LocalStorage::openCurrent({});
    }
    host::ListBoardNew& list() { return *host->lobbyScreen->listBoard; }

    // Time moves only through advance(). Declared first, the loop is built before the stage and
    // host and destroyed after them.
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<runtime::Stage> stage;
    std::unique_ptr<shell::PreLoader> preLoader;
    std::shared_ptr<host::GameLoader> host;
};

void BM_LobbyLoadSortFirstFrame(benchmark::State& state) {
    Lobby lobby;
    const auto rooms = boards(500);
    // Fetched only after Lobby is built, because its constructor destroys the client instance.
    auto& manager = *sorv::SorvClient::getInstance().getRoomManager();
    for (const auto& r : rooms) manager.addRoom(r);
    lobby.list().endLoad();
    // One untimed render, so the timed loop holds only loading the list and drawing it.
    lobby.stage->render();
    for (auto _ : state) {
        lobby.list().LoadListBoard(rooms);
        lobby.stage->render();
    }
    state.counters["boards"] = double(lobby.list().listBoardData.size());
}
BENCHMARK(BM_LobbyLoadSortFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LobbyScrollFrame(benchmark::State& state) {
    Lobby lobby;
    const auto rooms = boards(500);
    auto& manager = *sorv::SorvClient::getInstance().getRoomManager();
    for (const auto& r : rooms) manager.addRoom(r);
    lobby.list().endLoad();
    lobby.list().LoadListBoard(rooms);
    lobby.stage->render();
    auto& pane = *lobby.list().scrollPane();
    // The pane's view, not its bounds (which hold every row).
    const auto top = pane.localToGlobal({200, 40});
    const auto bottom = pane.localToGlobal({200, pane.viewHeight() - 20});
    const double x = top.x;
    double y = bottom.y;
    lobby.stage->pointerMove(x, y);
    lobby.stage->pointerPress(x, y);
    // Drags 48 px upwards before timing starts, so the first timed frame already belongs to a drag
    // in progress.
    for (int i = 0; i < 8; ++i) lobby.stage->pointerMove(x, y -= 6);
    double step = -9;
    double lowest = pane.itemY(), highest = pane.itemY();
    for (auto _ : state) {
        // One display frame of a drag: the pointer moves, the rows follow, the stage is drawn.
        y += step;
        // Turns back once the pointer has left the view, by less than one 9 px step; the next move
        // brings it inside again, so the drag can last for any number of iterations.
        if (y < top.y || y > bottom.y) step = -step;
        lobby.stage->pointerMove(x, y);
        // The clock is manual, so the frame's 16.7 ms must be advanced by hand between the move
        // and the render.
        lobby.loop.advance(1000.0 / 60);
        lobby.stage->render();
        lowest = std::min(lowest, pane.itemY());
        highest = std::max(highest, pane.itemY());
    }
    lobby.stage->pointerRelease(x, y);
    // How far the rows travelled: a drag that moved nothing would measure nothing.
    state.counters["travel"] = highest - lowest;
}
BENCHMARK(BM_LobbyScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
