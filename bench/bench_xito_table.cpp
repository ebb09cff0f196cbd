// Frames of a five-seat Xì tố table on the software renderer: the deal, play (a raise and calls
// round to the own turn) and the end (every card out, the winner's pots, the result open), each
// unchanged, whole and after a change; and a frame while the largest bets (16 chips of every
// kind at each seat) sweep into four pots. And the program's resident memory then.
#include "TableBench.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/module/XiTo4.h"
#include "games/xito/view/XiToTable.h"
#include "host/messages/MatchFlowHandlers.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace {

using nlohmann::json;
using xito::XiTo4;

constexpr int SEATS = 5;

std::shared_ptr<XiTo4> make(const host::GameServices& s) {
    return std::make_shared<XiTo4>(s);
}

void start(XiTo4& game) {
    game.initialise();
}

void deal(XiTo4& game) {
    json upi = json::array(), lc = json::array();
    for (int pn = 1; pn <= SEATS; ++pn) {
        upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}, {"c", 1e9}});
        lc.push_back(pn == 1 ? json::array({0, 4}) : json::array({4 * pn, 52}));
    }
    game.guiProcess()->ReceiveDealCard(
        {{"cmd", 0}, {"upi", upi}, {"lc", lc}, {"pgf", 1}, {"st", "1"}, {"rfp", 2}});
}

// Dealt; player 2 raises and the others call round to the own turn.
void toOwnTurn(XiTo4& game, runtime::Loop& loop) {
    deal(game);
    loop.advance(2 * SEATS * 250 + 100);
    auto& gui = *game.guiProcess();
    gui.playMove({{"cmd", 3}, {"pn", 2}, {"rac", 20000}, {"np", 3}, {"nac", 91}, {"cfl", 20000}});
    for (int pn = 3; pn <= SEATS; ++pn)
        gui.playMove({{"cmd", 1},
                      {"pn", pn},
                      {"ucc", 20000},
                      {"np", pn % SEATS + 1},
                      {"nac", 91},
                      {"ccn", 20000}});
    loop.advance(1000);
}

// Three more cards to every seat, the hole cards turned, the winner's pots, the result opened.
void atTheEnd(XiTo4& game, runtime::Loop& loop) {
    toOwnTurn(game, loop);
    auto& gui = *game.guiProcess();
    gui.playMove({{"cmd", 1}, {"pn", 1}, {"ucc", 20000}, {"np", 2}, {"nac", 53}, {"ccn", 0}});
    gui.playMove({{"cmd", 23},
                  {"gdt", json::array({{{"gci", 0}, {"c", 100000}, {"lpn", {1, 2, 3, 4, 5}}}})}});
    for (int k = 0; k < 3; ++k) {
        json lc = json::array();
        for (int pn = 1; pn <= SEATS; ++pn)
            lc.push_back(8 + 4 * k + pn * 12 % 52);
        gui.playMove({{"cmd", 26}, {"lc", lc}, {"rfp", 2}, {"pgf", 1}, {"jouhc", true}});
        loop.advance(1000);
    }
    json rd = json::array();
    std::string rmi;
    for (int pn = 1; pn <= SEATS; ++pn) {
        rd.push_back(json::array(
            {1000 + pn, pn == 1 ? 80000 : -20000, 0, 0, 0, "u" + std::to_string(1000 + pn)}));
        rmi += (pn > 1 ? "|" : "") + std::to_string(1000 + pn) + "," + std::to_string(pn) + "," +
               (pn == 1 ? "1080000" : "980000") + "," + (pn == 1 ? "6" : "3");
    }
    rmi += "#1001#{\"lc\":[5,9,13,17],\"lpn\":[2,3,4,5]}";
    host::EndMatchHandler().handleMessage({{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", 0}});
    loop.advance(1600 + 4000);
    runtime::MouseEvent click(runtime::MouseEvent::CLICK);
    game.table().ketQua_btn()->dispatchEvent(click);
    loop.advance(1000);
}

void dealStep(XiTo4&, runtime::Loop& loop) {
    loop.advance(16);
}

void clockTick(XiTo4&, runtime::Loop& loop) {
    tablebench::clockTick(loop);
}

// range(1): 0 the deal (a change: its next step), 1 the own turn, 2 the end with the result open
// (a change: a clock tick).
void BM_TableFrame(benchmark::State& state) {
    using SetUp = void (*)(XiTo4&, runtime::Loop&);
    static const SetUp states[] = {
        [](XiTo4& game, runtime::Loop& loop) {
            deal(game);
            loop.advance(600);
        },
        toOwnTurn, atTheEnd};
    const auto setUp = states[state.range(1)];
    tablebench::tableFrames<XiTo4>(
        state, 42, make, start,
        [&](XiTo4& game, runtime::Loop& loop, const sorv::RoomPtr&) { setUp(game, loop); },
        state.range(1) == 0 ? dealStep : clockTick, SEATS);
}
BENCHMARK(BM_TableFrame)
    ->ArgNames({"frame", "state"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_SweepIntoFourPots(benchmark::State& state) {
    tablebench::tableFrame<XiTo4>(
        state, 42, make, start,
        [](XiTo4& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            auto& gui = *game.guiProcess();
            deal(game);
            loop.advance(3000);
            // Four pots: each seat's bet goes to one of them.
            json gdt = json::array();
            for (int pot = 0; pot < 4; ++pot)
                gdt.push_back({{"gci", pot}, {"c", 1e8}, {"lpn", {1, 2, 3, 4, 5}}});
            for (int pn = 1; pn <= 5; ++pn)
                gui.doEffectMovePhinh(pn, 1e8, (pn - 1) % 4 + 1, false, false);
            gui.playMove({{"cmd", 23}, {"gdt", gdt}});
            // The pot list gathers 500 ms on; the chips are then half-way to their pots.
            const auto& s = game.table().bets.huPhinh->settings;
            loop.advance(500 + (s.sweepWait + s.sweepFlight / 2) * 1000);
        },
        state.range(0) == 1, SEATS);
}
// whole 1: each frame drawn whole; 0: the same frame again.
BENCHMARK(BM_SweepIntoFourPots)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
