// Soak: matches (or dice rounds) of one game in a row, played through the program's real screens
// in a real window (Xvfb, pointer clicks and screenshots, as the end-to-end tests play them),
// against the stand-ins. VTOLA_SOAK_GAME names the game (a row of kGames below; tienlen by
// default). Reports the program's resident memory after the game's reference match and after
// the last, how much it grew between them, the CPU time it took (with its child processes,
// every thread) as a share of one core up to the reference match, and the error lines of its
// log. VTOLA_SOAK_MATCHES sets the number of matches (the game's own count by default, at
// least its reference match).
#include <benchmark/benchmark.h>

#include <algorithm>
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

// One game of the soak: how the person reaches its table and plays one match there.
struct SoakGame {
    const char* name;
    const e2e::GameScreens& (*screens)();
    int matches;    // in a run
    int reference;  // the memory after the last is compared with the memory after this one
    // Makes any settings of the stand-ins the run needs.
    void (*settings)(nlohmann::json&);
    bool (*enter)(e2e::Player&);
    // The index'th match (from 0), true once it came to its end; after a match that did not
    // end the next one is waited for longer.
    bool (*play)(e2e::Player&, int index, bool afterStuck);
};

void noSettings(nlohmann::json&) {}

bool cardMatch(e2e::Player& person, int index, bool afterStuck) {
    if (index > 0 && !person.waitNextDeal(afterStuck ? 600s : 60s)) return false;
    return person.playMatch(300s);
}

bool mauBinhMatch(e2e::Player& person, int, bool afterStuck) {
    return person.arrangeMauBinh(afterStuck ? 600s : 120s) && person.watchMauBinhReveal(120s);
}

bool liengMatch(e2e::Player& person, int, bool afterStuck) {
    return person.callThroughLiengMatch(afterStuck ? 600s : 180s);
}

// A Chắn match is played on into the next deal.
bool chanMatch(e2e::Player& person, int, bool afterStuck) {
    return person.playChanTurns(afterStuck ? 900s : 600s, nullptr, 0);
}

// Shorter betting than the boards' own 25 seconds, so that 200 rounds fit some 80 minutes: the
// round is the same otherwise.
void diceSettings(nlohmann::json& settings) {
    settings["standins"]["diceBetSeconds"] = 10;
}

// A Xì tố match (with the top-up the last end asked for, if it did).
bool xiToMatch(e2e::Player& person, int, bool afterStuck) {
    e2e::XiToTurns turns;
    return person.playXiToMatch(afterStuck ? 600s : 180s, turns);
}

bool phomMatch(e2e::Player& person, int index, bool afterStuck) {
    if (index > 0 && !person.waitNextDeal(afterStuck ? 600s : 60s)) return false;
    return person.playPhomMatch(240s);
}

// Quicker computer players than the stand-in's own 1.2 seconds a move, so that a hundred Chắn
// matches fit some ninety minutes: the match is the same otherwise.
void quickComputers(nlohmann::json& settings) {
    settings["standins"]["computerDelayMs"] = 300;
}

bool diceRound(e2e::Player& person, int, bool) {
    return person.betOnTai() && person.watchShakeAndResult();
}

const SoakGame kGames[] = {
    {"tienlen", e2e::GameScreens::tienLen, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinAndSit(); }, cardMatch},
    {"samloc", e2e::GameScreens::samLoc, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinAndSit(); }, cardMatch},
    {"maubinh", e2e::GameScreens::mauBinh, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinAndSit(); }, mauBinhMatch},
    {"lieng", e2e::GameScreens::lieng, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinLiengBoard(); }, liengMatch},
    {"chan", e2e::GameScreens::chan, 100, 10, quickComputers,
     [](e2e::Player& p) { return p.joinAndSit(); }, chanMatch},
    {"xito", e2e::GameScreens::xiTo, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinAndSit() && p.topUpStack(); }, xiToMatch},
    {"phom", e2e::GameScreens::phom, 100, 10, noSettings,
     [](e2e::Player& p) { return p.joinAndSit(); }, phomMatch},
    {"taixiu", e2e::GameScreens::taiXiu, 200, 20, diceSettings,
     [](e2e::Player& p) { return p.joinDiceBoard(); }, diceRound},
};

// The matches the game stand-in's log says ended so far: a match the screen never showed to its
// end was missed by the client when the server ended it meanwhile.
int serverEnds(const std::string& logPrefix) {
    std::ifstream in(e2e::outputDir() / (logPrefix + "vtola-standin-game.log"));
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(" ends") != std::string::npos) ++n;
    return n;
}

int errorLines(const std::string& log) {
    int n = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("[vtola error]") != std::string::npos) ++n;
    return n;
}

void BM_SoakMatches(benchmark::State& state) {
    const char* asked = std::getenv("VTOLA_SOAK_GAME");
    const std::string name = asked ? asked : "tienlen";
    const SoakGame* game = nullptr;
    std::string names;
    for (const auto& g : kGames) {
        if (name == g.name) game = &g;
        names += std::string(names.empty() ? "" : ", ") + g.name;
    }
    if (!game) {
        state.SkipWithError(("VTOLA_SOAK_GAME is one of " + names).c_str());
        return;
    }
    const char* wanted = std::getenv("VTOLA_SOAK_MATCHES");
    const int matches = std::max(game->reference, wanted ? std::atoi(wanted) : game->matches);
    for (auto _ : state) {
        e2e::VirtualDisplay display;
        e2e::Installation install(display, std::string("soak-") + game->name + "-", game->settings);
        if (!display.ready() || !install.startStandins()) {
            state.SkipWithError("Xvfb or a stand-in did not start");
            return;
        }
        e2e::Process& client = install.startClient();
        const std::string window = display.findWindow("VTola", 60000ms);
        e2e::Player person(display, window, std::string("soak-") + game->name + "-",
                           game->screens());
        if (window.empty() || !person.logIn("tester", "123456") || !person.openGame() ||
            !game->enter(person)) {
            state.SkipWithError("the person did not reach the table");
            return;
        }
        double rssReference = 0, rssLast = 0, cpuReference = 0;
        const double cpuStart = support::treeCpuSeconds(client.pid());
        const auto wallStart = std::chrono::steady_clock::now();
        int played = 0, stuck = 0, missed = 0;
        bool afterStuck = false;
        const std::string logPrefix = std::string("soak-") + game->name + "-";
        for (; played < matches; ++played) {
            const int endsBefore = serverEnds(logPrefix);
            const bool ended = game->play(person, played, afterStuck);
            if (!ended) {
                // Its picture is kept, and the next one is played, so that one match that does
                // not end neither hides the memory figures nor ends the run.
                display.saveScreenshot(std::string("soak-") + game->name + "-stuck-" +
                                       std::to_string(played + 1) + ".png");
                const bool serverEnded = serverEnds(logPrefix) > endsBefore;
                if (serverEnded) ++missed;
                std::fprintf(stderr, "%s: match %d did not come to its end on the screen (%s)\n",
                             game->name, played + 1,
                             serverEnded ? "the game server ended it: the client missed it"
                                         : "the game server did not end it");
                if (++stuck > 3) break;
            }
            afterStuck = !ended;
            if (played + 1 == game->reference) {
                rssReference = support::residentMB(client.pid());
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart)
                        .count();
                cpuReference = (support::treeCpuSeconds(client.pid()) - cpuStart) / wall * 100;
            }
            rssLast = support::residentMB(client.pid());
            // Every tenth and the half of the run, so that a run of ten says its middle too.
            if ((played + 1) % 10 == 0 || played + 1 == matches / 2) {
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart)
                        .count();
                std::fprintf(stderr, "%s: %d played, rss %.1f MB, CPU so far %.1f %% of a core\n",
                             game->name, played + 1, rssLast,
                             (support::treeCpuSeconds(client.pid()) - cpuStart) / wall * 100);
            }
        }
        const int errors = errorLines(install.clientLog());
        std::fprintf(stderr,
                     "%s: matches %d, not ended %d (missed by the client %d), rss after %d: "
                     "%.1f MB, after last %.1f MB, CPU up to match %d %.1f %% of a core, log "
                     "errors %d\n",
                     game->name, played, stuck, missed, game->reference, rssReference, rssLast,
                     game->reference, cpuReference, errors);
        state.counters["matches"] = played;
        state.counters["not_ended"] = stuck;
        state.counters["missed"] = missed;
        state.counters["rss_ref_MB"] = rssReference;
        state.counters["rss_last_MB"] = rssLast;
        state.counters["cpu_ref_pct"] = cpuReference;
        state.counters["growth_pct"] =
            rssReference > 0 ? (rssLast - rssReference) * 100 / rssReference : 0;
        state.counters["log_errors"] = errors;
        if (played < matches || stuck > 0) state.SkipWithError("a match did not come to its end");
    }
}
BENCHMARK(BM_SoakMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
