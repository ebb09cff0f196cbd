// Frames of a four-player Mậu binh table on the software renderer: the busiest moment of the
// deal (52 cards on the way, four seat panels), and the program's resident memory then.
#include "TableBench.h"
#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/view/CompoChiaBai.h"

namespace {

void BM_DealFrameAllCardsOut(benchmark::State& state) {
    tablebench::tableFrame<binh::BinhXapXam>(
        state, 34, [] { return std::make_shared<binh::BinhXapXam>(); },
        [](binh::BinhXapXam& game) {
            if (!game.initialised()) game.initialise();
        },
        [](binh::BinhXapXam& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            auto& deal = game.compoChiaBai();
            deal->LoadData(
                "306,0,0,0,1,1,153,172|150,370,-90,3,1,1,0,10|515,105,0,2,1,1,10,0|937,370,-90,1,1,1,0,10");
            deal->Style = 1;
            deal->setVisible(true);
            deal->NumCards(13);
            deal->DealCards();
            // Every card has started; the last ones are still on their way.
            loop.advance(1440);
        });
}
BENCHMARK(BM_DealFrameAllCardsOut)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
