// Frames of a four-player Mậu binh table on the software renderer, in each state a player meets
// (the deal, the arranging of either way, the reveal, the end with the result open), each drawn
// whole (range(0) 1: the table moves by a pixel between frames, as a first frame is drawn) and as
// the table stands still (0: only what changed); then frames after a typical change (a card of
// the classic hand swapped, a tick of the countdown). Each reports the resident memory.
#include "TableBench.h"
#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "runtime/display/DisplayEvents.h"

namespace {

using nlohmann::json;
using SetUp = std::function<void(binh::BinhXapXam&, runtime::Loop&)>;
using EachFrame = std::function<void(binh::BinhXapXam&, runtime::Loop&)>;

// A four-seat Mậu binh board in the host (the classic way of arranging, or the modern one),
// brought by setUp to the moment to draw.
void tableFrame(benchmark::State& state, const SetUp& setUp, bool classic = true,
                const EachFrame& eachFrame = {}, bool whole = false) {
    tablebench::tableFrame<binh::BinhXapXam>(
        state, 34,
        [](const host::GameServices& s) { return std::make_shared<binh::BinhXapXam>(s); },
        [classic](binh::BinhXapXam& game) {
            runtime::SharedObject::getLocal(binh::BinhTable::STORE)
                .set(binh::BinhTable::BINH_TYPE_KEY, classic);
            if (!game.initialised()) game.initialise();
        },
        [&](binh::BinhXapXam& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            setUp(game, loop);
        },
        whole, 4, eachFrame);
}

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

void arranging(binh::BinhXapXam& game, runtime::Loop& loop) {
    game.playMove(dealMessage());
    loop.advance(3000);
}

// The third chi of a four-seat reveal: every hand face up with its labels and notices.
void reveal(binh::BinhXapXam& game, runtime::Loop& loop) {
    arranging(game, loop);
    json rs = json::array();
    for (int p = 0; p < 4; ++p)
        rs.push_back({0, 0, 0, 0, 0, 0, p - 1, 1 - p, p % 2 ? 1 : -1});
    game.playMove({{"cmd", 4}, {"lc", kHands}, {"rul", {true, true, true, true}}, {"rs", rs}});
    loop.advance(11100);
}

// The deal at its busiest: every card has started, the last ones are still on their way.
void BM_DealFrameAllCardsOut(benchmark::State& state) {
    tableFrame(
        state,
        [](binh::BinhXapXam& game, runtime::Loop& loop) {
            auto& deal = game.table()->compoChiaBai();
            deal->LoadData(
                "306,0,0,0,1,1,153,172|150,370,-90,3,1,1,0,10|515,105,0,2,1,1,10,0|937,370,-90,1,1,"
                "1,0,10");
            deal->Style = 1;
            deal->setVisible(true);
            deal->NumCards(13);
            deal->DealCards();
            loop.advance(1440);
        },
        true, {}, state.range(0) != 0);
}
BENCHMARK(BM_DealFrameAllCardsOut)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The own hand in three rows to arrange, the countdown running, backs at the other seats.
void BM_ClassicArrangingFrame(benchmark::State& state) {
    tableFrame(state, arranging, true, {}, state.range(0) != 0);
}
BENCHMARK(BM_ClassicArrangingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The one-row hand under the empty arranging board.
void BM_ModernArrangingFrame(benchmark::State& state) {
    tableFrame(state, arranging, false, {}, state.range(0) != 0);
}
BENCHMARK(BM_ModernArrangingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RevealFrame(benchmark::State& state) {
    tableFrame(state, reveal, true, {}, state.range(0) != 0);
}
BENCHMARK(BM_RevealFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The end: every hand face up, the own total, the result dialog open over the table.
void BM_EndFrameWithTheResultOpen(benchmark::State& state) {
    tableFrame(
        state,
        [](binh::BinhXapXam& game, runtime::Loop& loop) {
            reveal(game, loop);
            json rd = json::array();
            std::string rmi = "x";
            for (int p = 1; p <= 4; ++p) {
                rd.push_back({1000 + p, (p % 2 ? 100 : -100), 0, 0, 0, "u" + std::to_string(1000 + p)});
                rmi += std::string(p > 1 ? "@" : "") + std::to_string(1000 + p) + "_1,2,3_" +
                       std::to_string(p % 2 ? 1 : -1) + "_0_0_0_0_0_0_0_B";
            }
            game.updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
            loop.advance(5000);
            runtime::MouseEvent click(runtime::MouseEvent::CLICK);
            game.table()->ketQua_btn()->dispatchEvent(click);
            loop.advance(500);
        },
        true, {}, state.range(0) != 0);
}
BENCHMARK(BM_EndFrameWithTheResultOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A frame after the player swapped two cards of the classic hand (the first and the last).
void BM_ClassicFrameAfterASwap(benchmark::State& state) {
    tableFrame(state, arranging, true, [](binh::BinhXapXam& game, runtime::Loop&) {
        auto& hand = *game.guiProcess()->CardOwner;
        if (hand.Cards.size() < 2) return;
        auto a = hand.cardMc(hand.Cards.front()), b = hand.cardMc(hand.Cards.back());
        if (!a || !b) return;
        hand.SwapCard(a, b);
    });
}
BENCHMARK(BM_ClassicFrameAfterASwap)->Unit(benchmark::kMillisecond);

// A frame after a second of the countdown while the classic hand is arranged.
void BM_ClassicFrameAfterAClockTick(benchmark::State& state) {
    tableFrame(state, arranging, true, [](binh::BinhXapXam&, runtime::Loop& loop) {
        loop.advance(1000);
    });
}
// Fifty seconds of the sixty to arrange in.
BENCHMARK(BM_ClassicFrameAfterAClockTick)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
