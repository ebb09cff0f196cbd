// A frame of a four-player Chắn table in play on the software renderer: a 20-card fanned hand,
// full discard lanes and eaten rows at every seat, and three fans of backs.
#include "TableBench.h"
#include "games/chan/module/DanhChan.h"
#include "games/chan/protocol/JoinedRoom.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"

namespace {

void BM_TableFrameInPlay(benchmark::State& state) {
    using danhchan::DanhChan;
    tablebench::tableFrame<DanhChan>(
        state, 250, [](const host::GameServices& s) { return std::make_shared<DanhChan>(s); },
        [](DanhChan& game) { game.initialise(); },
        [](DanhChan& game, runtime::Loop& loop, const sorv::RoomPtr& room) {
            std::vector<danhchan::PlayerInfo> players;
            for (int p = 1; p <= 4; ++p)
                players.push_back({1000.0 + p, p, p});
            auto& match = game.match();
            if (auto mine = match.mainBoard.updatePlayerInfo(players, danhchan::JoinedRoom(room),
                                                             &match, 1001))
                match.MPlayerNo = *mine;
            match.initBoxCards();
            match.initBoxCardOwner();
            std::vector<int> hand;
            for (int i = 0; i < 20; ++i)
                hand.push_back(i * 5);
            match.CardOwner->AddCards(hand);
            match.CardOwner->SortManually();
            match.CardOwner->Defragment();
            for (int id : hand)
                match.CardOwner->GetCard(id)->setVisible(true);
            int next = 1;
            for (int p = 1; p <= 4; ++p) {
                auto panel = game.table().panelAt(p);
                auto seat = danhchan::DisplayController::getUserSeatFromCompoUserInfoPlay(*panel);
                const int index = panel->IndexStartFromMe;
                for (int k = 0; k < 7; ++k)
                    seat->boxCuaChi->AddCardCuaChi(next++ * 3 % 100, 0, k == 2, index);
                for (int g = 0; g < 6; ++g)
                    seat->boxCardWin->AddCardWin({(next + g * 7) % 100, (next + g * 7 + 1) % 100},
                                                 0, nullptr, index);
                seat->boxCardWin->showAllCardWin();
                if (p != 1) {
                    seat->boxCardXoe->nCard = 20;
                    seat->boxCardXoe->startCard();
                }
            }
            loop.advance(1500);
        });
}
BENCHMARK(BM_TableFrameInPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
