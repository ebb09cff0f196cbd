// vtola-standin-web: the loopback web service and configuration host for `make run`.
// Listens on the port of the setting configHost.baseUrl; data beside the program in standin/web.
// The accounts as they stand go to the file of the setting standins.accountsFile (in the
// user's data folder), where the game stand-in reads them.
#include <signal.h>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>

#include "ProgramMain.h"
#include "WebStandin.h"
#include "runtime/core/Paths.h"

namespace {

const char* const kUsage =
    "The loopback web service and configuration host of the client, for `make run`: it listens\n"
    "on the port of the setting configHost.baseUrl and answers from the data beside the\n"
    "program (standin/web) until SIGINT or SIGTERM. The accounts as they stand, registered and\n"
    "changed ones included, are written to the file of the setting standins.accountsFile for\n"
    "vtola-standin-game.\n";

// Runs the server until SIGINT or SIGTERM.
void serve(const runtime::Settings& settings) {
    const std::string base = settings.text("configHost.baseUrl", "http://127.0.0.1:18080");
    std::smatch m;
    const std::regex address(R"(^https?://([^/:]+):(\d+))");
    if (!std::regex_search(base, m, address))
        throw std::runtime_error("configHost.baseUrl has no host and port");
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
}

}  // namespace

int main(int argc, char** argv) {
    return standin::programMain(argc, argv, "vtola-standin-web", kUsage, serve);
}
