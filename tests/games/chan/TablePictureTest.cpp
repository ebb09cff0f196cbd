// A picture of the table for a person to look at, and the check that what a player must see
// and touch stays inside the stage and uncovered.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "support/PieceCheck.h"

namespace {

using namespace chantest;
using support::Piece;

// The seat panels, their rows and the hand, the seat buttons and the table's buttons: inside
// the stage, and no two pressable ones over each other.
void expectReadable(danhchan::DanhChan& game, double w, double h) {
    std::vector<Piece> pieces;
    for (int i = 0; i < game.numChildren(); ++i) {
        auto child = game.getChildAt(i);
        const auto& n = child->name();
        if (!child->visible() || n == "chiaBaiTest" || n == "effectLayer" || child->alpha() == 0 ||
            i == 0)
            continue;
        const auto b = child->getBounds(nullptr);
        if (b.width <= 0 || b.height <= 0) continue;
        if (n == "actionButtonsBaiXoe") {
            // Each shown button of the bar counts on its own.
            auto& bar = static_cast<danhchan::ActionButtonsController&>(*child);
            for (int k = 0; k < bar.baiXoeButtons->numChildren(); ++k) {
                auto button = bar.baiXoeButtons->getChildAt(k);
                if (button->visible()) pieces.push_back({button->name(), button->getBounds(nullptr), true});
            }
            continue;
        }
        const bool touch = n.rfind("position_", 0) == 0 || n.find("_btn") != std::string::npos ||
                           n == "btnLuat" || n == "BocNoc_mc";
        pieces.push_back({n, b, touch});
    }
    support::expectInsideAndApart(pieces, w, h);
}

class TablePictureTest : public TableFixture {
  protected:
    // Four players in play: a 20-card fanned hand, full lanes and eaten rows, three fans.
    void fillTable() {
        room->setVariables(vars({{"rules", "1,2,6,3,"}}));
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        game->getRuleString();
        game->initBoxCards();
        game->initBoxCardOwner();
        std::vector<int> hand;
        for (int i = 0; i < 20; ++i) hand.push_back(i * 5);
        game->CardOwner->AddCards(hand);
        game->CardOwner->CreateArrayRotation(20);
        game->CardOwner->SortManually();
        game->CardOwner->Defragment();
        for (int id : hand) game->CardOwner->GetCard(id)->setVisible(true);
        int next = 1;
        for (int p = 1; p <= 4; ++p) {
            auto& s = *seat(p);
            const int index = panel(p)->IndexStartFromMe;
            for (int k = 0; k < 6; ++k) s.boxCuaChi->AddCardCuaChi(next++ * 3 % 100, 0, k == 2, index);
            for (int g = 0; g < 5; ++g)
                s.boxCardWin->AddCardWin({(next + g * 7) % 100, (next + g * 7 + 1) % 100}, 0,
                                         nullptr, index);
            s.boxCardWin->showAllCardWin();
            if (p != 1) {
                s.boxCardXoe->nCard = 20;
                s.boxCardXoe->startCard();
            }
        }
        loop.advance(1500);
    }
};

TEST_F(TablePictureTest, AFourSeatTableInPlay) {
    fillTable();
    snapshot("chan-table-in-play");
    expectReadable(*game, 1280, 720);
}

TEST_F(TablePictureTest, TheDealAndTheFirstTurn) {
    room->setVariables(vars({{"rules", "1,2,6,3,"}, {"rti", 3}}));
    json upi = json::array();
    for (int p = 1; p <= 4; ++p) upi.push_back({{"uid", 1000 + p}, {"pn", p}, {"pos", p}});
    std::vector<int> hand;
    for (int i = 0; i < 20; ++i) hand.push_back(i * 5);
    send({{"cmd", 0}, {"lc", hand}, {"upi", upi}, {"dpn", 2}, {"pgf", 1}, {"gc", 12000}, {"cfp", 13}});
    loop.advance(1000);
    snapshot("chan-table-deal");
    expectReadable(*game, 1280, 720);
    loop.advance(1500);
    send({{"cmd", 97}, {"chg", 4}, {"cfp", 13}, {"pgf", 1}, {"na", 92}});
    loop.advance(2500);
    game->mainBoard.previousCard = 7;
    game->processNextAction(1, 92);
    game->CardOwner->SelectCard(game->CardOwner->GetCard(5));
    snapshot("chan-table-first-turn");
    expectReadable(*game, 1280, 720);
}

TEST_F(TablePictureTest, TheDealButtonAndTheSeatsOfAWaitingTable) {
    seatBoard(2, {4});
    game->setDisplayDealerButton(ME);
    snapshot("chan-table-waiting");
    expectReadable(*game, 1280, 720);
}

}  // namespace
