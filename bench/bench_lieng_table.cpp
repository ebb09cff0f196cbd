// Frames of a six-seat Liêng table on the software renderer, and the program's resident memory
// then: a frame of each state a player meets (the deal, the own turn with the raise panel, the end
// with every hand turned and the result open), unchanged, whole and after a change; and a frame
// while six seats' bets of 75 chips each sweep into five pot piles (the dealt trios, six seat
// panels and the piles around them). There each frame moves the clock on by one frame; a sweep
// that has landed is followed by the next six bets, made outside the timing.
#include "TableBench.h"
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/module/Lieng.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/betting/Chips.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "host/messages/MatchFlowHandlers.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace {

using nlohmann::json;

constexpr int SEATS = 6, PILES = 5;
constexpr double BET = 1000;
// The most chips one bet draws (fifteen of ten bets, then one of five, four of one, one half and
// four tenths): a seat that called and raised twice holds three of them, 75 chips.
constexpr double BET_OF_25_CHIPS = (15 * 10 + 5 + 4 + 0.5 + 0.4) * BET;
constexpr int BETS_A_SEAT = 3;
constexpr double FRAME_MS = 1000.0 / 60;

json players() {
    json upi = json::array();
    for (int pn = 1; pn <= SEATS; ++pn)
        upi.push_back({{"uid", 1000 + pn},
                       {"pn", pn},
                       {"pos", pn},
                       {"c", 2000000},
                       {"cfl", 0},
                       {"pst", 0},
                       {"plv", 0}});
    return upi;
}

// The ante taken and the trios dealt: the own cards (the others' backs) on their way out.
void startAndDeal(lieng::Lieng& game, runtime::Loop& loop) {
    json lc = json::array();
    for (int pn = 1; pn <= SEATS; ++pn)
        lc.push_back(pn == 1 ? json::array({48, 44, 40}) : json::array({52, 52, 52}));
    game.playMove({{"cmd", 0}, {"dp", 1}, {"upi", players()}, {"c", BET}});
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
}

// A raise, calls and folds round to the own turn, the raise panel open and the clock running.
void toOwnTurn(lieng::Lieng& game, runtime::Loop& loop) {
    startAndDeal(game, loop);
    loop.advance(3000);
    game.playMove(
        {{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 3}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    game.playMove({{"cmd", 2}, {"pn", 3}, {"cc", 3000}, {"np", 4}, {"nac", 91}, {"ccn", 3000}});
    game.playMove({{"cmd", 2}, {"pn", 4}, {"cc", 3000}, {"np", 5}, {"nac", 91}, {"ccn", 3000}});
    game.playMove({{"cmd", 6}, {"pn", 5}, {"np", 6}, {"nac", 91}});
    game.playMove({{"cmd", 6}, {"pn", 6}, {"np", 1}, {"nac", 91}});
    loop.advance(1200);
}

// The showdown played out (every hand turned, the pots flown to their winner) and the result
// dialog opened by its button.
void atTheEnd(lieng::Lieng& game, runtime::Loop& loop) {
    toOwnTurn(game, loop);
    game.playMove({{"cmd", 23},
                   {"gdt", json::array({{{"gci", 0}, {"c", 6000}, {"lpn", {1, 2, 3, 5, 6}}},
                                        {{"gci", 1}, {"c", 3000}, {"lpn", {2, 3}}}})}});
    loop.advance(1500);
    game.playMove({{"cmd", 30},
                   {"lpn", "1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6"},
                   {"lc", "48,44,40,0,1,2,12,16,20,5,9,13,24,28,33,6,10,14"},
                   {"ubh", false},
                   {"lt", true}});
    host::EndMatchHandler().handleMessage(
        {{"suc", true},
         {"rd",
          {"1001,-1000,0,0,0,u1001", "1002,6000,0,0,0,u1002", "1003,-4000,0,0,0,u1003",
           "1004,-1000,0,0,0,u1004", "1005,-1000,0,0,0,u1005", "1006,-1000,0,0,0,u1006"}},
         {"rmi",
          "1001,1,19000,1,48^44^40,7|1002,2,26000,5,0^1^2,0|1003,3,16000,1,12^16^20,8|"
          "1004,4,19000,1,5^9^13,0|1005,5,19000,6,24^28^33,4|1006,6,19000,6,6^10^14,6#1002#0#"
          "6000_3000${\"pn\":2,\"dgw\":[{\"gci\":0,\"c\":6000},{\"gci\":1,\"c\":3000}]}"},
         {"du", 0}});
    loop.advance(10 + 4 * 1000 + 1000 + 1000 + 1000);
    runtime::MouseEvent click(runtime::MouseEvent::CLICK);
    game.table().displayController->ketQuanVanTruoc_btn()->dispatchEvent(click);
    loop.advance(1500);
}

std::shared_ptr<lieng::Lieng> make(const host::GameServices& s) {
    return std::make_shared<lieng::Lieng>(s);
}

void start(lieng::Lieng& game) {
    if (!game.table().initialised()) game.initialise();
}

void dealStep(lieng::Lieng&, runtime::Loop& loop) {
    loop.advance(16);
}

void clockTick(lieng::Lieng&, runtime::Loop& loop) {
    tablebench::clockTick(loop);
}

// range(1): 0 the deal (a change: its next step), 1 the own turn, 2 the end with the result open
// (a change: a clock tick).
void BM_TableFrame(benchmark::State& state) {
    using SetUp = void (*)(lieng::Lieng&, runtime::Loop&);
    static const SetUp states[] = {
        [](lieng::Lieng& game, runtime::Loop& loop) {
            startAndDeal(game, loop);
            loop.advance(700);
        },
        toOwnTurn, atTheEnd};
    const auto setUp = states[state.range(1)];
    tablebench::tableFrames<lieng::Lieng>(
        state, 200, make, start,
        [&](lieng::Lieng& game, runtime::Loop& loop, const sorv::RoomPtr&) { setUp(game, loop); },
        state.range(1) == 0 ? dealStep : clockTick, SEATS);
}
BENCHMARK(BM_TableFrame)
    ->ArgNames({"frame", "state"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// The six bets at their seats' spots, one pile each and the sixth with the fifth, swept at once.
void betAndSweep(lieng::Lieng& game) {
    auto& chips = *game.table().bets.huPhinh;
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
        state, 200, make, start,
        [&](lieng::Lieng& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            json gdt = json::array();
            startAndDeal(game, loop);
            loop.advance(3000);
            for (int k = 1; k <= PILES; ++k)
                gdt.push_back({{"gci", k}, {"c", 10 * BET}, {"lpn", {1, 2, 3, 4, 5, 6}}});
            game.playMove({{"cmd", 23}, {"gdt", gdt}});
            loop.advance(1000);
            const auto& s = game.table().bets.huPhinh->settings;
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
            loop.advance(1000 * game.table().bets.huPhinh->settings.sweepWait);
            flown = 1000 * game.table().bets.huPhinh->settings.sweepWait;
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
