// A picture of the table for a person to look at, and the check that what a player must see
// and touch stays inside the stage and uncovered.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BoxCardXuongCuoc.h"
#include "games/chan/view/CompoBangXuongCuoc.h"
#include "games/chan/view/CompoMatchResultDC.h"
#include "host/GameScreenLayout.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/seat/UserInGame_mc.h"
#include "support/LayoutCheck.h"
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
        play().getRuleString();
        play().initBoxCards();
        play().initBoxCardOwner();
        std::vector<int> hand;
        for (int i = 0; i < 20; ++i) hand.push_back(i * 5);
        play().CardOwner->AddCards(hand);
        play().CardOwner->CreateArrayRotation(20);
        play().CardOwner->SortManually();
        play().CardOwner->Defragment();
        for (int id : hand) play().CardOwner->GetCard(id)->setVisible(true);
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
    play().mainBoard.previousCard = 7;
    play().processNextAction(1, 92);
    play().CardOwner->SelectCard(play().CardOwner->GetCard(5));
    snapshot("chan-table-first-turn");
    expectReadable(*game, 1280, 720);
}

TEST_F(TablePictureTest, TheDealButtonAndTheSeatsOfAWaitingTable) {
    seatBoard(2, {4});
    game->setDisplayDealerButton(ME);
    snapshot("chan-table-waiting");
    expectReadable(*game, 1280, 720);
}

// The winner's twenty, five chắn pairs and five cạ pairs; the Ù pair last.
const std::vector<int> WON = {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 32, 64, 36, 68, 40, 72, 44, 76, 48, 49};

class WonTablePictureTest : public TablePictureTest {
  protected:
    WonTablePictureTest() {
        host->gameScreen->updateMatchId("Default_2", 100200001, true);
        host->gameScreen->starMC()->setCoinForToolTip(1250000);
    }
    void won(int pn) {
        room->setVariables(vars({{"rules", "1,3,6,"}, {"rti", 3}}));
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        for (int p = 1; p <= 4; ++p)
            play().mainBoard.getUserByPlayerNo(p)->nickName = p == 1 ? "an" : "u" + std::to_string(p);
        play().getRuleString();
        play().initBoxCards();
        play().initBoxCardOwner();
        host->global->setIsPlaying(true);
        send({{"cmd", 53}, {"pn", pn}, {"lc", WON}, {"cbu", {48, 49}}, {"csl", json::array()}});
        loop.advance(1500);
    }
    // The seats' bodies, the winner's hand and the table's buttons, with the host's own pieces
    // (but the star, which the host keeps under its header bar at this game).
    support::LayoutCheck layout() {
        support::LayoutCheck check(*stage);
        auto& screen = *host->gameScreen;
        check.piece("back", screen.backButton()).piece("header", screen.compoHeaderBarInGame());
        check.piece("bottom bar", screen.compoBottomBarInGame());
        for (int p = 1; p <= 4; ++p)
            if (auto pn = std::dynamic_pointer_cast<host::CompoUserInfoPlay>(panel(p)))
                check.piece("seat " + std::to_string(pn->IndexStartFromMe), pn->main_movie);
        auto& hand = table().boxCardU();
        if (hand.Box->visible())
            for (int id : hand.Cards)
                check.piece("winner's hand", hand.GetCard(id), "card_" + std::to_string(id));
        for (const auto& b : {table().btKetQuaVanTruoc(), table().dealCards_btn(), table().ruleButton()})
            if (b && b->visible() && b->stage()) check.piece(b->name(), b);
        return check;
    }
};

TEST_F(WonTablePictureTest, TheWinnersHandBesideTheDeclarationBoard) {
    won(1);
    auto& board = table().compoBangXuongCuoc().bangXuongCuoc();
    board.tapped(danhchan::CuocBoard::artName(1));
    board.tapped(danhchan::CuocBoard::artName(15));
    board.tapped(danhchan::CuocBoard::artName(15));
    loop.advance(600);
    // The board lies over the table as a dialog: its items and its button are reached.
    auto check = layout();
    for (int id : {1, 2, 25}) check.control(board.item(id), danhchan::CuocBoard::artName(id));
    check.control(table().compoBangXuongCuoc().xuongCuocBtn(), "send");
    check.expectSound("chan-layout-declaring");
}

TEST_F(WonTablePictureTest, AtTheEndWithTheResultOpen) {
    won(3);
    layout().expectSound("chan-layout-won");
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
        json{{ME, -300, 0, 0, 0, "an"}, {1002, -300, 0, 0, 0, "u2"},
             {1003, 900, 0, 0, 0, "Người thắng"}, {1004, -300, 0, 0, 0, "u4"}},
        "1001,1,,0,0,0,0,0,1,1,0|1002,2,,0,3,1,0,0,0,1,0|1003,3,,0,0,0,0,0,0,1,1|1004,4,,0,0,0,0,0,"
        "0,0,0@5*Thông sai;1_2_10_13;0;9");
    loop.advance(3000);
    auto popup = table().compoMatchResult();
    ASSERT_TRUE(popup->visible());
    auto check = layout();
    check.control(popup->CloseBt, "result close");
    check.expectSound("chan-layout-end-result");
    // Reopened from the button during the next wait, with the winner's fan.
    pointer.tap(*table().btKetQuaVanTruoc());
    pointer.tap(*table().btKetQuaVanTruoc());
    ASSERT_TRUE(popup->visible());
    snapshot("chan-result-reopened");
}

}  // namespace

