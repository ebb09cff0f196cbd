// vtola-standin-game: the loopback game server for `make run`. Listens on the address of the
// setting standins.gameServer (the one the web stand-in's room reply names); its accounts are
// the web stand-in's as they stand, which it writes to the file of standins.accountsFile; the
// accounts' coins go to the file of standins.coinsFile, where the web stand-in reads them.
#include <cstdio>
#include <exception>
#include <string>

#include <asio.hpp>

#include "GameStandin.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"

int main() {
    try {
        const auto& settings = runtime::Settings::current();
        const std::string address = settings.text("standins.gameServer", "127.0.0.1:18090");
        const size_t colon = address.rfind(':');
        if (colon == std::string::npos || colon == 0) {
            std::fprintf(stderr, "vtola-standin-game: standins.gameServer has no host and port\n");
            return 1;
        }
        runtime::Loop loop;
        standin::GameStandin::Options options;
        options.host = address.substr(0, colon);
        options.port = std::stoi(address.substr(colon + 1));
        options.accountsFile = settings.path("standins.accountsFile", "standin-accounts.json");
        options.sharedCoinsFile = settings.path("standins.coinsFile", "standin-coins.json");
        // Without one, each run deals from a seed of its own.
        if (settings.has("standins.dealSeed"))
            options.seed = static_cast<uint32_t>(settings.integer("standins.dealSeed"));
        options.log = [](const std::string& line) {
            std::fprintf(stderr, "vtola-standin-game: %s\n", line.c_str());
        };
        standin::GameStandin server(options);
        asio::signal_set stop(loop.io(), SIGINT, SIGTERM);
        stop.async_wait([&loop](const std::error_code&, int) { loop.quit(); });
        std::fprintf(stderr, "vtola-standin-game: serving %s\n", server.socketKey().c_str());
        loop.run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vtola-standin-game: %s\n", e.what());
        return 1;
    }
}
