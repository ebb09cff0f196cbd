// The dice table during the shake on the software renderer, every pile at its cap (15 chips on
// each ordinary cell, 101 on each even-money cell), the dice rolling in the box and the dealer;
// each frame follows one step of the dice. The result shown over those piles, its frame
// unchanged, whole and after a clock tick. And one step of the dice with its three overlap tests.
#include <random>

#include "TableBench.h"
#include "games/taixiu/module/TaiXiu.h"
#include "games/taixiu/rules/Chips.h"
#include "games/taixiu/rules/DiceMotion.h"

namespace {

using taixiu::TaiXiu;

std::shared_ptr<TaiXiu> make(const host::GameServices& s) {
    return std::make_shared<TaiXiu>(s);
}

void start(TaiXiu&) {}

// Every pile at its cap and the betting closed: the box shows and the dice roll.
void shaking(TaiXiu& game, runtime::Loop& loop) {
    game.playMove({{"cmd", 2}, {"wbt", 25}, {"oid", 0}});
    for (int id = 1; id <= 52; ++id) {
        if (taixiu::Chips::isEvenMoney(id)) {
            game.table->betGroup->addTotal(id, 1e13);
            game.table->phinhAnimation->addBetCoin(id, 1e13);
        } else {
            for (int k = 0; k < 15; ++k)
                game.table->phinhAnimation->addBetCoin(id, 5e6);
        }
    }
    game.playMove({{"cmd", 3}, {"or", "3,5,6"}, {"ek", "k"}});
    loop.advance(4300);
}

void BM_ShakeFrameWithFullPiles(benchmark::State& state) {
    tablebench::tableFrame<TaiXiu>(
        state, 45, make, start,
        [](TaiXiu& game, runtime::Loop& loop, const sorv::RoomPtr&) { shaking(game, loop); },
        state.range(0) == 1, 4, [](TaiXiu&, runtime::Loop& loop) { loop.advance(25); });
}
// whole 1: each frame drawn whole; 0: only what moved.
BENCHMARK(BM_ShakeFrameWithFullPiles)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The round's end: the dice shown as the result, the winning cells lit, the own win.
void BM_ResultFrame(benchmark::State& state) {
    tablebench::tableFrames<TaiXiu>(
        state, 45, make, start,
        [](TaiXiu& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            shaking(game, loop);
            loop.advance(1200);
            game.updateInterfaceWhenEndMatchAndGetResultString(
                nlohmann::json::array(), "1001,u1001,3000000,0,49:3000000#49,24,11#3,5,6#31");
            loop.advance(2500);
        },
        [](TaiXiu&, runtime::Loop& loop) { tablebench::clockTick(loop); });
}
BENCHMARK(BM_ResultFrame)->Apply(tablebench::everyFrame);

void BM_DiceStep(benchmark::State& state) {
    std::mt19937_64 rng(45);
    taixiu::dice::Box box([&] { return std::uniform_real_distribution<double>(0, 1)(rng); });
    box.shake({{{50, 100}, {40, 90}, {60, 110}}}, {3, 5, 6}, 0);
    for (auto _ : state) {
        box.step();
        benchmark::DoNotOptimize(box.dice()[0].x);
    }
}
BENCHMARK(BM_DiceStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
