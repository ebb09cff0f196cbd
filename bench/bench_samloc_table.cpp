// One frame of a four-player Sâm lốc table on the software renderer, and the program's resident
// memory then: in play (a ten-card hand with two cards raised, a play on the table over a heap,
// the other seats' counted rows, the sâm and báo marks, the turn clock running) and at the end of
// a match (four face-up hands, raised cards, the seats' effects, the result dialog open).
#include <string>

#include "TableBench.h"
#include "games/samloc/SamLocTestCards.h"
#include "games/samloc/module/SamLoc.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "games/samloc/view/SamLocTable.h"
#include "host/messages/MatchFlowHandlers.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"

namespace {

using nlohmann::json;
using samloctest::cards;

json players() {
    json upi = json::array();
    for (int pn = 1; pn <= 4; ++pn)
        upi.push_back({{"uid", 1000 + pn}, {"pn", pn}, {"pos", pn}});
    return upi;
}

void click(runtime::DisplayObject& o) {
    runtime::MouseEvent e(runtime::MouseEvent::CLICK);
    o.dispatchEvent(e);
}

// Dealt, the sâm question declined, and three plays into the first round.
void toOwnTurn(samloc::SamLoc& game, runtime::Loop& loop) {
    game.playMove({{"cmd", 0},
                   {"upi", players()},
                   {"lc", cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c")},
                   {"pgf", 2},
                   {"stm", 1},
                   {"aw", false},
                   {"st", "1700000000123"},
                   {"dto", 20}});
    loop.advance(2000);
    click(*game.table().displayController.compoBaoSam()->boQua_btn());
    game.playMove({{"cmd", 11}, {"pn", 4}});
    game.playMove({{"cmd", 10}, {"pn", 2}, {"ier", false}, {"iir", true}});
    game.playMove({{"cmd", 2}, {"pn", 2}, {"lc", cards("3h 4s 5d")}});
    game.playMove({{"cmd", 10}, {"pn", 3}, {"ier", false}, {"iir", true}});
    game.playMove({{"cmd", 2}, {"pn", 3}, {"lc", cards("4c 5h 6c")}, {"ib", true}});
    game.playMove({{"cmd", 10}, {"pn", 1}, {"ier", false}, {"iir", true}});
    loop.advance(1000);
}

void start(samloc::SamLoc& game) {
    game.table().random().seed(7);
    if (!game.initialised()) game.initialise();
}

std::shared_ptr<samloc::SamLoc> make(const host::GameServices& services) {
    return std::make_shared<samloc::SamLoc>(services);
}

void clockTick(samloc::SamLoc&, runtime::Loop& loop) {
    tablebench::clockTick(loop);
}

void BM_TableFrameInPlay(benchmark::State& state) {
    tablebench::tableFrames<samloc::SamLoc>(
        state, 201, make, start,
        [](samloc::SamLoc& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            toOwnTurn(game, loop);
        },
        clockTick);
}
BENCHMARK(BM_TableFrameInPlay)->Apply(tablebench::everyFrame);

// The record of player pn (user 1000 + pn at seat pn): its rank and cards left, and whether it
// pays for all (field 9 -2).
std::string record(int pn, int rank, int left, bool paysAll = false) {
    std::string out = std::to_string(1000 + pn) + ",u" + std::to_string(1000 + pn) + ",,0,0,0," +
                      std::to_string(pn) + "," + std::to_string(rank) + "," + std::to_string(left) +
                      "," + (paysAll ? "-2" : "0") + ",0,0,0," + std::to_string(pn) + ",false";
    return out;
}

void BM_TableFrameAtTheEnd(benchmark::State& state) {
    tablebench::tableFrames<samloc::SamLoc>(
        state, 201, make, start,
        [](samloc::SamLoc& game, runtime::Loop& loop, const sorv::RoomPtr&) {
            toOwnTurn(game, loop);
            game.playMove({{"cmd", 7},
                           {"lc",
                            {cards("3s 5c 7d 9h Js Kc 2d 4h 6s 8c"), cards("3c 4d 6d 7h 8s 9s 10c"),
                             cards("3d 5s 7c 8d 9c 9d Qs"), cards("6h 7s 8h 10s Jd Qh Kh")}}});
            host::EndMatchHandler().handleMessage(
                {{"suc", true},
                 {"rd",
                  {{1002, 6000, 0, 0, 0, "u1002"},
                   {1001, -2000, 0, 0, 0, "u1001"},
                   {1003, -2000, 0, 0, 0, "u1003"},
                   {1004, -2000, 0, 0, 0, "u1004"}}},
                 {"rmi", record(1, 4, 10) + "|" + record(2, 1, 0) + "|" + record(3, 2, 7) + "|" +
                             record(4, 3, 7, true)},
                 {"du", 0}});
            loop.advance(1500);
            click(*game.table().displayController.ketQua_btn());
            loop.advance(1000);
        },
        clockTick);
}
BENCHMARK(BM_TableFrameAtTheEnd)->Apply(tablebench::everyFrame);

}  // namespace

BENCHMARK_MAIN();
