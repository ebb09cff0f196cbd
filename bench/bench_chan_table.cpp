// Frames of a four-player Chắn table on the software renderer, and the program's resident memory
// then. A whole frame of each state a player meets: the deal (the stacks the dealer picks the
// pile from, the seats waiting), play (a 20-card fanned hand with a card raised on the own turn, full
// discard lanes and eaten rows at every seat, three fans of backs, the turn clock running) and
// the end with the result open. Then the frames after a typical change in play: a card played
// from the hand onto the own lane (and taken back for the next frame), a tick of the turn clock.
#include <string>
#include <vector>

#include "TableBench.h"
#include "games/chan/module/DanhChan.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"

namespace {

using danhchan::DanhChan;
using nlohmann::json;

const std::vector<int> HAND = [] {
    std::vector<int> hand;
    for (int i = 0; i < 20; ++i)
        hand.push_back(i * 5);
    return hand;
}();

std::shared_ptr<danhchan::UserSeat_mc> seatAt(DanhChan& game, int position) {
    auto panel = game.table().panelAt(position);
    return panel ? danhchan::DisplayController::getUserSeatFromCompoUserInfoPlay(*panel) : nullptr;
}

json players() {
    json upi = json::array();
    for (int p = 1; p <= 4; ++p)
        upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    return upi;
}

// Dealt: the stacks out on the table for the dealer to pick the pile from.
void dealt(DanhChan& game, runtime::Loop& loop, const sorv::RoomPtr& room) {
    room->setVariables(tablebench::vars({{"rules", "1,2,6,3,"}, {"rti", 3}}));
    game.playMove({{"cmd", 0},
                   {"lc", HAND},
                   {"upi", players()},
                   {"dpn", 2},
                   {"pgf", 1},
                   {"gc", 12000},
                   {"cfp", 13}});
    loop.advance(3000);
}

// In play on the own turn: the hand sorted with a card raised, every seat's lane and eaten row
// full, the others' fans of backs, the own clock running.
void inPlay(DanhChan& game, runtime::Loop& loop, const sorv::RoomPtr& room) {
    std::vector<danhchan::PlayerInfo> list;
    for (int p = 1; p <= 4; ++p)
        list.push_back({1000.0 + p, p, p});
    auto& match = game.match();
    if (auto mine = match.mainBoard.updatePlayerInfo(list, danhchan::JoinedRoom(room), &match, 1001))
        match.MPlayerNo = *mine;
    match.initBoxCards();
    match.initBoxCardOwner();
    match.CardOwner->AddCards(HAND);
    match.CardOwner->SortManually();
    match.CardOwner->Defragment();
    for (int id : HAND)
        match.CardOwner->GetCard(id)->setVisible(true);
    int next = 1;
    for (int p = 1; p <= 4; ++p) {
        auto seat = seatAt(game, p);
        const int index = game.table().panelAt(p)->IndexStartFromMe;
        for (int k = 0; k < 7; ++k)
            seat->boxCuaChi->AddCardCuaChi(next++ * 3 % 100, 0, k == 2, index);
        for (int g = 0; g < 6; ++g)
            seat->boxCardWin->AddCardWin({(next + g * 7) % 100, (next + g * 7 + 1) % 100}, 0,
                                         nullptr, index);
        seat->boxCardWin->showAllCardWin();
        if (p != 1) {
            seat->boxCardXoe->nCard = 20;
            seat->boxCardXoe->startCard();
        }
    }
    loop.advance(1500);
    match.mainBoard.currentPlayer = 1;
    match.processNextAction(1, 92);
    match.CardOwner->SelectCard(match.CardOwner->GetCard(HAND[7]));
    match.enableTimer(1, 20);
    loop.advance(100);
}

// The top player won; the result popup open, as it opens 3 s after the end.
void atTheEnd(DanhChan& game, runtime::Loop& loop, const sorv::RoomPtr& room) {
    inPlay(game, loop, room);
    game.playMove({{"cmd", 53},
                   {"pn", 3},
                   {"lc", {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 32, 64, 36, 68, 40, 72, 44, 76, 48, 49}},
                   {"cbu", {48, 49}},
                   {"csl", json::array()}});
    loop.advance(1500);
    game.updateInterfaceWhenEndMatchAndGetResultString(
        json{{1001, -300, 0, 0, 0, "u1001"},
             {1002, -300, 0, 0, 0, "u1002"},
             {1003, 900, 0, 0, 0, "u1003"},
             {1004, -300, 0, 0, 0, "u1004"}},
        "1001,1,,0,0,0,0,0,1,1,0|1002,2,,0,3,1,0,0,0,1,0|1003,3,,0,0,0,0,0,0,1,1|1004,4,,0,0,0,0,0,"
        "0,0,0@5*Thông sai;1_2_10_13;0;9");
    loop.advance(3000);
}

std::shared_ptr<DanhChan> make(const host::GameServices& s) {
    return std::make_shared<DanhChan>(s);
}

void start(DanhChan& game) {
    game.initialise();
}

// range(0): 0 the deal, 1 play, 2 the end with the result open; each frame drawn whole.
void BM_TableFrame(benchmark::State& state) {
    using SetUp = void (*)(DanhChan&, runtime::Loop&, const sorv::RoomPtr&);
    static const SetUp states[] = {dealt, inPlay, atTheEnd};
    tablebench::tableFrame<DanhChan>(state, 250, make, start, states[state.range(0)], true);
}
BENCHMARK(BM_TableFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// In play, a frame after a change, drawn as the window draws it (only where it changed):
// range(0) 0 a card of the hand played onto the own lane, and back before the next frame;
// 1 a tick of the turn clock (a frame's time of it, 1/30 s); 2 nothing changed.
void BM_TableFrameAfterChange(benchmark::State& state) {
    const int change = static_cast<int>(state.range(0));
    bool played = false;
    tablebench::tableFrame<DanhChan>(
        state, 250, make, start, inPlay, false, 4, [&](DanhChan& game, runtime::Loop& loop) {
            auto& match = game.match();
            if (change == 0) {
                const int card = HAND[12];
                auto& lane = *seatAt(game, 1)->boxCuaChi;
                if (!played) {
                    match.CardOwner->RemoveCard(card);
                    lane.AddCardCuaChi(card, 0, false, 1);
                } else {
                    lane.RemoveCardLose(card);
                    match.CardOwner->AddCard(card);
                    match.CardOwner->SortAfter();
                    match.CardOwner->GetCard(card)->setVisible(true);
                }
                played = !played;
                loop.advance(1);
            } else if (change == 1) {
                loop.advance(33);
                if (!game.table().panelAt(1)->clockRunning()) match.enableTimer(1, 20);
            }
        });
}
BENCHMARK(BM_TableFrameAfterChange)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
