// Soak: matches of one game in a row, played through the program's real screens in a real
// window (Xvfb, pointer clicks and screenshots, as the end-to-end test plays one), against the
// stand-ins. VTOLA_SOAK_GAME names the game: tienlen (the default), samloc or chan. Reports the program's resident memory after the tenth and after the last
// match, how much it grew between them, the CPU time it took (with its child processes, every
// thread) as a share of one core over the first ten matches, and the error lines of its log.
// VTOLA_SOAK_MATCHES sets the number of matches (100 by default, at least 10).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/Desktop.h"
#include "e2e/Player.h"
#include "support/ProcessStats.h"

namespace {

using namespace std::chrono_literals;

int errorLines(const std::string& log) {
    int n = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("[vtola error]") != std::string::npos) ++n;
    return n;
}

void BM_SoakMatches(benchmark::State& state) {
    const char* wanted = std::getenv("VTOLA_SOAK_MATCHES");
    const int matches = std::max(10, wanted ? std::atoi(wanted) : 100);
    const char* game = std::getenv("VTOLA_SOAK_GAME");
    const bool samLoc = game && std::string(game) == "samloc";
    const bool chan = game && std::string(game) == "chan";
    if (game && !samLoc && !chan && std::string(game) != "tienlen") {
        state.SkipWithError("VTOLA_SOAK_GAME is tienlen, samloc or chan");
        return;
    }
    for (auto _ : state) {
        e2e::VirtualDisplay display;
        e2e::Installation install(display, "soak-");
        if (!display.ready() || !install.startStandins()) {
            state.SkipWithError("Xvfb or a stand-in did not start");
            return;
        }
        e2e::Process& client = install.startClient();
        const std::string window = display.findWindow("VTola", 60000ms);
        e2e::Player person(display, window, "soak-",
                           samLoc ? e2e::GameScreens::samLoc()
                           : chan ? e2e::GameScreens::chan()
                                  : e2e::GameScreens::tienLen());
        if (window.empty() || !person.logIn("tester", "123456") || !person.openGame() ||
            !person.joinAndSit()) {
            state.SkipWithError("the person did not reach a seat");
            return;
        }
        double rssTenth = 0, rssLast = 0, cpuTenth = 0;
        const double cpuStart = support::treeCpuSeconds(client.pid());
        const auto wallStart = std::chrono::steady_clock::now();
        int played = 0, stuck = 0;
        bool afterStuck = false;
        for (; played < matches; ++played) {
            if (played > 0 && !chan && !person.waitNextDeal(afterStuck ? 600s : 60s))
                break;
            afterStuck = false;
            // A Chắn match is played on into the next deal.
            if (!(chan ? person.playChanTurns(600s, nullptr, 0) : person.playMatch(300s))) {
                // Its picture is kept, and the next deal is played, so that one match that
                // does not end neither hides the memory figures nor ends the run.
                display.saveScreenshot("soak-stuck-" + std::to_string(played + 1) + ".png");
                std::fprintf(stderr, "match %d did not end within 300 s\n", played + 1);
                afterStuck = true;
                if (++stuck > 3) break;
            }
            if (played + 1 == 10) {
                rssTenth = support::residentMB(client.pid());
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart)
                        .count();
                cpuTenth = (support::treeCpuSeconds(client.pid()) - cpuStart) / wall * 100;
            }
            rssLast = support::residentMB(client.pid());
        }
        std::fprintf(stderr,
                     "matches %d, not ended %d, rss after 10th %.1f MB, after last %.1f MB, "
                     "CPU over the first ten %.1f %% of a core\n",
                     played, stuck, rssTenth, rssLast, cpuTenth);
        state.counters["matches"] = played;
        state.counters["not_ended"] = stuck;
        state.counters["rss_10th_MB"] = rssTenth;
        state.counters["rss_last_MB"] = rssLast;
        state.counters["cpu_10_pct"] = cpuTenth;
        state.counters["growth_pct"] = rssTenth > 0 ? (rssLast - rssTenth) * 100 / rssTenth : 0;
        state.counters["log_errors"] = errorLines(install.clientLog());
        if (played < matches || stuck > 0) state.SkipWithError("a match did not come to its end");
    }
}
BENCHMARK(BM_SoakMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
