// vtola-standin-game: the loopback game server for `make run`, a test and demo server. Listens
// on the address of the setting standins.gameServer (the one the web stand-in's room reply
// names) and, for the games of standins.gameServers, on theirs; its accounts are
// the web stand-in's as they stand, which it writes to the file of standins.accountsFile; the
// accounts' coins, won or lost at any game's server, go to the file of standins.coinsFile,
// where the web stand-in and the other games' servers read them.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <asio.hpp>

#include "GameStandin.h"
#include "ProgramMain.h"
#include "runtime/core/Loop.h"

namespace {

const char* const kUsage =
    "A test and demo server, not a game server to play for money: the loopback game server of\n"
    "the client for `make run` and the tests. It listens on the address of the setting\n"
    "standins.gameServer and on those of standins.gameServers, one for each game it plays,\n"
    "seats computer players in the free seats when a board's owner starts, and keeps the\n"
    "accounts' coins in the file of standins.coinsFile, until SIGINT or SIGTERM.\n"
    "Its dice boards bet for standins.diceBetSeconds seconds a round; standins.dealSeed makes the\n"
    "deals and the dice the same in every run.\n";

// Runs the server until SIGINT or SIGTERM.
void serve(const runtime::Settings& settings) {
    const std::string address = settings.text("standins.gameServer", "127.0.0.1:18090");
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw std::runtime_error("standins.gameServer has no host and port");
    runtime::Loop loop;
    // One server for the boards of each game: the first game's at standins.gameServer, every
    // other of standins.gameServers ({"<game id>": "host:port"}) at its own address. All
    // keep the accounts' coins in the one file the web stand-in reads.
    std::vector<std::pair<int, std::string>> games = {{40, address}};
    if (const auto more = settings.value("standins.gameServers"); more.is_object())
        for (const auto& [gameId, at] : more.items())
            if (at.is_string()) games.push_back({std::stoi(gameId), at.get<std::string>()});
    std::vector<std::unique_ptr<standin::GameStandin>> servers;
    for (const auto& [gameId, at] : games) {
        const size_t colon = at.rfind(':');
        if (colon == std::string::npos || colon == 0)
            throw std::runtime_error(at + " has no host and port");
        standin::GameStandin::Options options;
        options.gameId = gameId;
        options.host = at.substr(0, colon);
        options.port = std::stoi(at.substr(colon + 1));
        options.accountsFile = settings.path("standins.accountsFile", "standin-accounts.json");
        // Dice boards: bettors enough to see chips fly, and the betting time of a round.
        if (gameId == 45)
            for (auto& b : options.boards) {
                b.computerPlayers = 3;
                b.timeOut = static_cast<int>(settings.integer("standins.diceBetSeconds", 25));
            }
        // The other boards' time for a turn: a player that reads the screen slowly (a test's
        // person on a busy machine) may lengthen it.
        else if (settings.has("standins.turnSeconds"))
            for (auto& b : options.boards)
                b.timeOut = static_cast<int>(settings.integer("standins.turnSeconds"));
        options.sharedCoinsFile = settings.path("standins.coinsFile", "standin-coins.json");
        // A computer player's thinking time: long runs (the soak) may shorten it.
        const auto delay = static_cast<int64_t>(options.computerDelayMs);
        options.computerDelayMs =
            static_cast<double>(settings.integer("standins.computerDelayMs", delay));
        // Without one, each run deals from a seed of its own.
        if (settings.has("standins.dealSeed"))
            options.seed = static_cast<uint32_t>(settings.integer("standins.dealSeed"));
        const std::string tag = "vtola-standin-game (" + std::to_string(gameId) + "): ";
        options.log = [tag](const std::string& line) {
            std::fprintf(stderr, "%s%s\n", tag.c_str(), line.c_str());
        };
        servers.push_back(std::make_unique<standin::GameStandin>(options));
    }
    asio::signal_set stop(loop.io(), SIGINT, SIGTERM);
    stop.async_wait([&loop](const std::error_code&, int) { loop.quit(); });
    for (const auto& server : servers)
        std::fprintf(stderr, "vtola-standin-game: serving %s\n", server->socketKey().c_str());
    loop.run();
}

}  // namespace

int main(int argc, char** argv) {
    return standin::programMain(argc, argv, "vtola-standin-game", kUsage, serve);
}
