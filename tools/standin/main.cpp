// vtola-standin-web: the loopback web service and configuration host for `make run`.
// Listens on the port of the setting configHost.baseUrl; data beside the program in standin/web.
// The accounts as they stand go to the file of the setting standins.accountsFile (in the
// user's data folder), where the game stand-in reads them.
#include <signal.h>

#include <cstdio>
#include <exception>
#include <regex>
#include <string>

#include "WebStandin.h"
#include "runtime/core/Paths.h"
#include "runtime/core/Settings.h"

namespace {

const char* const kUsage =
    "Usage: vtola-standin-web\n"
    "The loopback web service and configuration host of the client, for `make run`: it listens\n"
    "on the port of the setting configHost.baseUrl and answers from the data beside the\n"
    "program (standin/web) until SIGINT or SIGTERM. The accounts as they stand, registered and\n"
    "changed ones included, are written to the file of the setting standins.accountsFile for\n"
    "vtola-standin-game.\n"
    "  -h, --help  print this and end\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string arg = argv[1];
        const bool help = argc == 2 && (arg == "--help" || arg == "-h");
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    try {
        const auto& settings = runtime::Settings::current();
        const std::string base = settings.text("configHost.baseUrl", "http://127.0.0.1:18080");
        std::smatch m;
        const std::regex address(R"(^https?://([^/:]+):(\d+))");
        if (!std::regex_search(base, m, address)) {
            std::fprintf(stderr, "vtola-standin-web: configHost.baseUrl has no host and port\n");
            return 1;
        }
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // the server's threads inherit the mask

        standin::WebStandin::Options options;
        options.dataDir = runtime::paths::programDir() / "standin" / "web";
        options.sharedAccountsFile =
            settings.path("standins.accountsFile", "standin-accounts.json");
        options.sharedCoinsFile = settings.path("standins.coinsFile", "standin-coins.json");
        options.signSecret = settings.text("webService.signSecret");
        options.oauth.clientId = settings.text("google.clientId");
        options.oauth.clientSecret = settings.text("google.clientSecret");
        options.host = m[1];
        options.port = std::stoi(m[2]);
        options.gameServer = settings.text("standins.gameServer", options.gameServer);
        if (const auto games = settings.value("standins.gameServers"); games.is_object())
            for (const auto& [gameId, address] : games.items())
                if (address.is_string()) options.gameServers[gameId] = address.get<std::string>();
        standin::WebStandin server(options);
        std::fprintf(stderr, "vtola-standin-web: serving %s\n", server.baseUrl().c_str());
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vtola-standin-web: %s\n", e.what());
        return 1;
    }
}
