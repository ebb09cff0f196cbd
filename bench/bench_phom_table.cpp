// Frames of a four-player Phỏm table on the software renderer: the deal, play (a hand of ten
// beside two eaten melds with their marks, four discard rows, the pile, and four panels with a
// clock) and the end with the result open, each unchanged, whole and after a change.
// And the own hand given n cards and re-laid, as a deal or a resume does: linear in n.
#include "TableBench.h"
#include "games/phom/module/U9La.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "host/api/SeatPanel.h"
#include "host/messages/MatchFlowHandlers.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace {

using nlohmann::json;
using u::U9La;

std::shared_ptr<U9La> make(const host::GameServices& s) {
    return std::make_shared<U9La>(s);
}

void start(U9La& game) {
    if (!game.initialised()) game.initialise();
}

void clockTick(U9La&, runtime::Loop& loop) {
    tablebench::clockTick(loop);
}

void deal(U9La& game) {
    json upi = json::array();
    for (int pn = 1; pn <= 4; ++pn)
        upi.push_back(
            {{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}, {"ul", false}, {"idowned", false}});
    const std::vector<int> hand = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    game.playMove({{"cmd", 0},
                   {"upi", upi},
                   {"lc", hand},
                   {"pgf", 1},
                   {"aw", false},
                   {"st", "1"},
                   {"pst", false}});
}

// Three rounds of discards at every seat, two eaten melds with their marks beside the own
// hand, every clock running.
void inPlay(U9La& game, runtime::Loop& loop) {
    deal(game);
    loop.advance(1600);
    const int down[4][3] = {{1, 2, 3}, {6, 7, 8}, {11, 12, 13}, {16, 17, 18}};
    for (int r = 0; r < 3; ++r)
        for (int pn = 1; pn <= 4; ++pn) {
            if (pn != 1) game.playMove({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 20}});
            game.playMove({{"cmd", 2},
                           {"c", down[pn - 1][r] + 28},
                           {"pn", pn},
                           {"np", pn % 4 + 1},
                           {"na", 90}});
        }
    auto& table = game.table();
    auto* area = table.getterFunctionsHandler().getBoxCardsPhom(1);
    const u::Phom melds[] = {u::Phom(1, 48, 4, {48, 49, 50}, false, {}),
                             u::Phom(2, 24, 2, {24, 28, 32}, false, {})};
    int k = 1;
    for (const auto& m : melds) {
        area->AddPhomAnOfOwnUser(m, 1);
        area->showGaOfOwnUser(m, k++);
    }
    table.effectHandler().EffectAnPhom(1);
    for (int p = 1; p <= 4; ++p)
        if (auto panel = table.panelAt(p)) panel->StartClock(60);
    loop.advance(100);
}

// The cards on their way out to the seats; a change is the deal's next step.
void BM_TableFrameAtTheDeal(benchmark::State& state) {
    tablebench::tableFrames<U9La>(
        state, 41, make, start,
        [](U9La& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            deal(game);
            loop.advance(300);
        },
        [](U9La&, runtime::Loop& loop) { loop.advance(16); });
}
BENCHMARK(BM_TableFrameAtTheDeal)->Apply(tablebench::everyFrame);

void BM_TableFrameInPlay(benchmark::State& state) {
    tablebench::tableFrames<U9La>(
        state, 41, make, start,
        [](U9La& game, runtime::Loop& loop, const sorv::RoomPtr&) { inPlay(game, loop); },
        clockTick);
}
BENCHMARK(BM_TableFrameInPlay)->Apply(tablebench::everyFrame);

// The match ended by the server's result, the points shown at the seats, the result opened by
// its button.
void BM_TableFrameAtTheEnd(benchmark::State& state) {
    tablebench::tableFrames<U9La>(
        state, 41, make, start,
        [](U9La& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            inPlay(game, loop);
            host::EndMatchHandler().handleMessage(
                {{"suc", true},
                 {"rd",
                  {"1001,500,0,0,0,u1001", "1002,-100,0,0,0,u1002", "1003,-150,0,0,0,u1003",
                   "1004,-250,0,0,0,u1004"}},
                 {"rmi",
                  "1001,0,5,0,0,0,0,0,0,0,,,0,0,0,0,1|1002,0,40,0,0,0,0,0,0,0,,,0,0,0,0,3|"
                  "1003,0,20,0,0,0,0,0,0,0,,,0,0,0,0,2|1004,0,60,0,0,0,0,0,1,0,,,0,0,0,0,4"},
                 {"du", 0}});
            loop.advance(1500);
            runtime::MouseEvent click(runtime::MouseEvent::CLICK);
            game.table().displayController().ketQua_btn()->dispatchEvent(click);
            loop.advance(1000);
        },
        clockTick);
}
BENCHMARK(BM_TableFrameAtTheEnd)->Apply(tablebench::everyFrame);

// The own hand of n cards (ids repeating through the deck), with the table's card pool.
struct OwnHand {
    explicit OwnHand(size_t n) : ids(n) {
        parts->pool = &pool;
        for (size_t i = 0; i < n; ++i)
            ids[i] = static_cast<int>(i % 52);
    }
    u::CardPool pool;
    std::shared_ptr<u::SeatParts> parts = std::make_shared<u::SeatParts>();
    u::BoxCardsOwner hand{std::make_shared<kit::VTSprite>(), 85, 1, parts};
    u::Cards ids;
};

// A deal or a resume: the cards given to the emptied hand and the hand re-laid (the emptying,
// which the runtime does one child at a time, is not timed).
void BM_OwnHandDeal(benchmark::State& state) {
    OwnHand h(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        h.hand.RemoveAll();
        state.ResumeTiming();
        h.hand.AddCards(h.ids);
        h.hand.Defragment();
        benchmark::DoNotOptimize(h.hand.Box->numChildren());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OwnHandDeal)->RangeMultiplier(4)->Range(10, 10240)->Complexity();

// The sort button: the hand put in the other order and re-laid, every card restacked.
void BM_OwnHandSortAndRelay(benchmark::State& state) {
    OwnHand h(static_cast<size_t>(state.range(0)));
    h.hand.AddCards(h.ids);
    for (auto _ : state) {
        h.hand.Sort();
        benchmark::DoNotOptimize(h.hand.Box->numChildren());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OwnHandSortAndRelay)->RangeMultiplier(4)->Range(10, 10240)->Complexity();

}  // namespace

BENCHMARK_MAIN();
