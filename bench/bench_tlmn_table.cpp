// Frames of a four-player Tiến lên table on the software renderer, at the deal, in play (a
// 13-card hand, a pile, four seat panels with a running clock) and at the end (the hands left
// face up, the result open), each unchanged, whole and after a change, and the program's
// resident memory then.
#include <vector>

#include "TableBench.h"
#include "games/tienlen/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/module/TienLenMN.h"
#include "games/tienlen/protocol/TLMNMessages.h"
#include "games/tienlen/view/TienLenTable.h"
#include "host/messages/MatchFlowHandlers.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/core/Log.h"

namespace {

using nlohmann::json;

std::shared_ptr<tlmn::TienLenMN> make(const host::GameServices& s) {
    return std::make_shared<tlmn::TienLenMN>(s);
}

void start(tlmn::TienLenMN& game) {
    if (!game.initialised()) game.initialise();
}

void deal(tlmn::TienLenMN& game) {
    json upi = json::array();
    for (int pn = 1; pn <= 4; ++pn)
        upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}});
    game.playMove({{"cmd", 0},
                   {"upi", upi},
                   {"lc", {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48}},
                   {"pgf", 2},
                   {"stm", 1},
                   {"st", "1"}});
}

// The hand on its way out to the seats; a change is the deal's next step.
void BM_TableFrameAtTheDeal(benchmark::State& state) {
    tablebench::tableFrames<tlmn::TienLenMN>(
        state, 40, make, start,
        [](tlmn::TienLenMN& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            deal(game);
            loop.advance(300);
        },
        [](tlmn::TienLenMN&, runtime::Loop& loop) { loop.advance(16); });
}
BENCHMARK(BM_TableFrameAtTheDeal)->Apply(tablebench::everyFrame);

void BM_TableFrameInPlay(benchmark::State& state) {
    tablebench::tableFrames<tlmn::TienLenMN>(
        state, 40, make, start,
        [](tlmn::TienLenMN& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            deal(game);
            loop.advance(2500);
            game.playMove({{"cmd", 2}, {"pn", 2}, {"lc", {4, 7}}});
            game.playMove({{"cmd", 10}, {"pn", 3}, {"li", {1, 2, 3, 4}}});
            game.playMove({{"cmd", 2}, {"pn", 3}, {"lc", {24, 27}}});
            game.playMove({{"cmd", 10}, {"pn", 1}, {"li", {1, 2, 3, 4}}});
            loop.advance(1000);
        },
        [](tlmn::TienLenMN&, runtime::Loop& loop) { tablebench::clockTick(loop); });
}
BENCHMARK(BM_TableFrameInPlay)->Apply(tablebench::everyFrame);

// The right seat first out with the 2 of hearts, the own seat paying for all, the others second
// and third with cards left; the result opened by its button.
void BM_TableFrameAtTheEnd(benchmark::State& state) {
    using tlmntest::cards;
    tablebench::tableFrames<tlmn::TienLenMN>(
        state, 40, make, start,
        [](tlmn::TienLenMN& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            deal(game);
            loop.advance(2500);
            game.playMove({{"cmd", 2}, {"pn", 2}, {"lc", cards("2H")}});
            game.playMove({{"cmd", 5}, {"ty", 10}, {"fr", 1}, {"pn", 2}, {"lc", json::array()}});
            game.playMove({{"cmd", 5}, {"ty", -4}, {"fr", 4}, {"pn", 1}, {"lc", cards("2S AH")}});
            game.playMove({{"cmd", 6}, {"pn", {3, 4}}, {"ty", {10, 10}}, {"fr", {2, 3}}});
            game.playMove({{"cmd", 7},
                           {"lc",
                            {cards("4C 9D 10H JS QC KD AH 2S"), json::array(), cards("3C 5H 7D"),
                             cards("4D 6C 8H 10S JD QH KC 2D 3H 5C 7H 9C JC")}}});
            host::EndMatchHandler().handleMessage(
                {{"suc", true},
                 {"rd",
                  {{1002, 6000, 0, 0, 0, "u1002"},
                   {1003, 3000, 0, 0, 0, "u1003"},
                   {1004, -3000, 0, 0, 0, "u1004"},
                   {1001, -6000, 0, 0, 0, "u1001"}}},
                 {"rmi",
                  "1002,0,0,0,0,0,0,0,0,0,2,1,0,0|1003,0,0,0,0,0,0,0,0,0,3,2,0,0|"
                  "1004,0,0,0,0,0,0,0,0,0,4,3,0,0|1001,0,0,-2,0,0,1,0,0,0,1,4,8,0"},
                 {"du", 0}});
            loop.advance(1500);
            runtime::MouseEvent click(runtime::MouseEvent::CLICK);
            game.table().ketQua_btn()->dispatchEvent(click);
            loop.advance(1000);
        },
        [](tlmn::TienLenMN&, runtime::Loop& loop) { tablebench::clockTick(loop); });
}
BENCHMARK(BM_TableFrameAtTheEnd)->Apply(tablebench::everyFrame);

int asBack(int) {
    return 52;
}

// A card taken from and given back to a pool that holds range(0) cards in use: the same time
// whatever the pool holds.
void BM_CardPoolTakeAmongHeld(benchmark::State& state) {
    games::CardPool pool{&asBack};
    std::vector<std::shared_ptr<games::Card_mc>> held;
    for (int64_t i = 0; i < state.range(0); ++i)
        held.push_back(pool.createCardById(53));
    auto card = pool.createCardById(53);
    for (auto _ : state) {
        card->reset();
        card = pool.createCardById(53);
        benchmark::DoNotOptimize(card.get());
    }
    pool.clearUI();
}
BENCHMARK(BM_CardPoolTakeAmongHeld)->Arg(13)->Arg(1000)->Arg(10000);

// A deal that names 6,000 cards (30 KB on the wire), read as a hand.
void BM_ReadDealOfThousandsOfIds(benchmark::State& state) {
    const json deal = {{"cmd", 0}, {"lc", std::vector<int>(6000, 7)}, {"pgf", 1}};
    const auto level = runtime::log::level();
    runtime::log::setLevel(runtime::log::Level::Error);  // the trace of each drop
    for (auto _ : state)
        benchmark::DoNotOptimize(tlmn::readRandCard(deal).cards.size());
    runtime::log::setLevel(level);
}
BENCHMARK(BM_ReadDealOfThousandsOfIds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
