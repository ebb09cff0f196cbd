// Frames of a four-player Mậu binh table on the software renderer: the busiest moment of the
// deal (52 cards on the way, four seat panels), and the program's resident memory then.
#include "TableBench.h"
#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/CompoChiaBai.h"

namespace {

using nlohmann::json;

// A four-seat Mậu binh board in the host, brought by setUp to the moment to draw.
void tableFrame(benchmark::State& state,
                const std::function<void(binh::BinhXapXam&, runtime::Loop&)>& setUp) {
    tablebench::tableFrame<binh::BinhXapXam>(
        state, 34,
        [](const host::GameServices& s) { return std::make_shared<binh::BinhXapXam>(s); },
        [](binh::BinhXapXam& game) {
            if (!game.initialised()) game.initialise();
        },
        [&](binh::BinhXapXam& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            setUp(game, loop);
        });
}

void BM_DealFrameAllCardsOut(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        auto& deal = game.table()->compoChiaBai();
        deal->LoadData(
            "306,0,0,0,1,1,153,172|150,370,-90,3,1,1,0,10|515,105,0,2,1,1,10,0|937,370,-90,1,1,1,0,"
            "10");
        deal->Style = 1;
        deal->setVisible(true);
        deal->NumCards(13);
        deal->DealCards();
        // Every card has started; the last ones are still on their way.
        loop.advance(1440);
    });
}
BENCHMARK(BM_DealFrameAllCardsOut)->Unit(benchmark::kMillisecond);

// Four hands of thirteen cards, each in arranged order.
const json kHands = {{0, 5, 10, 12, 13, 22, 27, 28, 44, 45, 46, 35, 39},
                     {1, 6, 11, 16, 17, 23, 24, 29, 48, 49, 50, 32, 36},
                     {2, 7, 14, 18, 19, 20, 30, 31, 40, 41, 42, 33, 37},
                     {3, 4, 8, 9, 15, 21, 26, 25, 43, 47, 51, 34, 38}};

json dealMessage() {
    json upi = json::array();
    for (int p = 1; p <= 4; ++p)
        upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    return {{"cmd", 0}, {"upi", upi}, {"lc", kHands[0]}, {"mbt", 0}};
}

// The own hand in three rows to arrange, the countdown running, backs at the other seats.
void BM_ClassicArrangingFrame(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        game.playMove(dealMessage());
        loop.advance(3000);
    });
}
BENCHMARK(BM_ClassicArrangingFrame)->Unit(benchmark::kMillisecond);

// The third chi of a four-seat reveal: every hand face up with its labels and notices.
void BM_RevealFrame(benchmark::State& state) {
    tableFrame(state, [](binh::BinhXapXam& game, runtime::Loop& loop) {
        game.playMove(dealMessage());
        loop.advance(3000);
        json rs = json::array();
        for (int p = 0; p < 4; ++p)
            rs.push_back({0, 0, 0, 0, 0, 0, p - 1, 1 - p, p % 2 ? 1 : -1});
        game.playMove({{"cmd", 4}, {"lc", kHands}, {"rul", {true, true, true, true}}, {"rs", rs}});
        loop.advance(11100);
    });
}
BENCHMARK(BM_RevealFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
