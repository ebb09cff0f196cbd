// One frame of a six-seat Liêng table on the software renderer while six seats' bets of 75 chips
// each sweep into five pot piles (the dealt trios, six seat panels and the piles around them), and
// the program's resident memory then. Each frame moves the clock on by one frame; a sweep that
// has landed is followed by the next six bets, made outside the timing.
#include "TableBench.h"
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/module/Lieng.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/betting/Chips.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "runtime/display/MovieClip.h"

namespace {

using nlohmann::json;

constexpr int SEATS = 6, PILES = 5;
constexpr double BET = 1000;
// The most chips one bet draws (fifteen of ten bets, then one of five, four of one, one half and
// four tenths): a seat that called and raised twice holds three of them, 75 chips.
constexpr double BET_OF_25_CHIPS = (15 * 10 + 5 + 4 + 0.5 + 0.4) * BET;
constexpr int BETS_A_SEAT = 3;
constexpr double FRAME_MS = 1000.0 / 60;

// The six bets at their seats' spots, one pile each and the sixth with the fifth, swept at once.
void betAndSweep(lieng::Lieng& game) {
    auto& chips = *game.table().huPhinh;
    for (int pn = 1; pn <= SEATS; ++pn) {
        auto seat = game.table().getUserSeatByPlayerNo(pn);
        if (!seat) continue;
        const double s = game.table().appScaleSize();
        const auto spot = game.table().layerUserSeat()->localToGlobal(
            {seat->x() + s * seat->vitriPhinhTo->x(), seat->y() + s * seat->vitriPhinhTo->y()});
        const auto local = chips.globalToLocal(spot);
        bettingview::PhinhPosition at;
        at.x = local.x;
        at.y = local.y;
        at.width = at.height = 10;
        for (int b = 0; b < BETS_A_SEAT; ++b)
            chips.createAndMove(at, BET_OF_25_CHIPS, std::min(pn, PILES), false);
    }
    chips.moveInBoard();
}

void BM_LiengFrameWhileSixBetsSweepIntoFivePiles(benchmark::State& state) {
    double sweepMs = 0;
    tablebench::tableFrame<lieng::Lieng>(
        state, 200, [](const host::GameServices& s) { return std::make_shared<lieng::Lieng>(s); },
        [](lieng::Lieng& game) {
            if (!game.table().initialised()) game.initialise();
        },
        [&](lieng::Lieng& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            json upi = json::array(), lc = json::array(), gdt = json::array();
            for (int pn = 1; pn <= SEATS; ++pn) {
                upi.push_back({{"uid", 1000 + pn},
                               {"pn", pn},
                               {"pos", pn},
                               {"c", 2000000},
                               {"cfl", 0},
                               {"pst", 0},
                               {"plv", 0}});
                lc.push_back(pn == 1 ? json::array({48, 44, 40}) : json::array({52, 52, 52}));
            }
            game.playMove({{"cmd", 0}, {"dp", 1}, {"upi", upi}, {"c", BET}});
            loop.advance(100 * (SEATS + 1) + 800);
            game.playMove({{"cmd", 1},
                           {"lc", lc},
                           {"fprc", 2},
                           {"cp", 2},
                           {"stm", 1},
                           {"st", "1700000000123"},
                           {"ty", 1},
                           {"p", 7},
                           {"nac", 90},
                           {"dto", 20},
                           {"abc", 0}});
            loop.advance(3000);
            for (int k = 1; k <= PILES; ++k)
                gdt.push_back({{"gci", k}, {"c", 10 * BET}, {"lpn", {1, 2, 3, 4, 5, 6}}});
            game.playMove({{"cmd", 23}, {"gdt", gdt}});
            loop.advance(1000);
            const auto& s = game.table().huPhinh->settings;
            sweepMs = 1000 * s.sweepTotal;
            betAndSweep(game);
            loop.advance(1000 * s.sweepWait);  // the chips take off
        },
        state.range(0) == 1, SEATS,
        [&, flown = 0.0](lieng::Lieng& game, runtime::Loop& loop) mutable {
            loop.advance(FRAME_MS);
            flown += FRAME_MS;
            if (flown < sweepMs) return;
            state.PauseTiming();
            loop.advance(1000);  // landed and faded
            betAndSweep(game);
            loop.advance(1000 * game.table().huPhinh->settings.sweepWait);
            flown = 1000 * game.table().huPhinh->settings.sweepWait;
            state.ResumeTiming();
        });
    state.counters["chips_a_seat"] =
        BETS_A_SEAT *
        betting::Chips::decompose(BET_OF_25_CHIPS, BET, betting::Chips::liengBet()).total();
}
// whole 1: each frame drawn whole; 0: only what moved.
BENCHMARK(BM_LiengFrameWhileSixBetsSweepIntoFivePiles)
    ->ArgName("whole")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
