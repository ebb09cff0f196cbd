// A frame of a five-seat Xì tố table on the software renderer while the largest bets (16 chips
// of every kind at each seat) sweep into four pots, and the program's resident memory then.
#include "TableBench.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/module/XiTo4.h"
#include "games/xito/view/XiToTable.h"

namespace {

void BM_SweepIntoFourPots(benchmark::State& state) {
    tablebench::tableFrame<xito::XiTo4>(
        state, 42, [](const host::GameServices& s) { return std::make_shared<xito::XiTo4>(s); },
        [](xito::XiTo4& game) { game.initialise(); },
        [](xito::XiTo4& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            using nlohmann::json;
            auto& gui = *game.guiProcess();
            json upi = json::array(), lc = json::array();
            for (int pn = 1; pn <= 5; ++pn) {
                upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}, {"c", 1e9}});
                lc.push_back(pn == 1 ? json::array({0, 4}) : json::array({4 * pn, 52}));
            }
            gui.ReceiveDealCard(
                {{"cmd", 0}, {"upi", upi}, {"lc", lc}, {"pgf", 1}, {"st", "1"}, {"rfp", 2}});
            loop.advance(3000);
            // Four pots: each seat's bet goes to one of them.
            json gdt = json::array();
            for (int pot = 0; pot < 4; ++pot)
                gdt.push_back({{"gci", pot}, {"c", 1e8}, {"lpn", {1, 2, 3, 4, 5}}});
            for (int pn = 1; pn <= 5; ++pn)
                gui.doEffectMovePhinh(pn, 1e8, (pn - 1) % 4 + 1, false, false);
            gui.playMove({{"cmd", 23}, {"gdt", gdt}});
            // The pot list gathers 500 ms on; the chips are then half-way to their pots.
            const auto& s = game.table().huPhinh->settings;
            loop.advance(500 + (s.sweepWait + s.sweepFlight / 2) * 1000);
        },
        state.range(0) == 1, 5);
}
// whole 1: each frame drawn whole; 0: the same frame again.
BENCHMARK(BM_SweepIntoFourPots)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
