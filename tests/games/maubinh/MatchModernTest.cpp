// The modern arranging board, used when the store holds the modern way before the module
// starts: the chi buttons, the automatic last chi, drags, swaps, clearing, exchange, put all
// up and the submit checks.
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

class MatchModernTest : public MatchFixture {
  protected:
    MatchModernTest() : MatchFixture(1, true) {}
    binh::BoxCardsOwner& row() { return *gui().HorizontalCardOwner; }
    binh::BoxCardBinh& board() { return *gui().arrangeBoard(); }
    void toChi(const binh::Cards& ids, int chi) {
        row().resetSelectedCards();
        row().selectCardsForMove(ids);
        gui().setStatusChiButtons();
        ASSERT_TRUE(game->chiBtn(chi)->visible()) << chi;
        pointer.tap(*game->chiBtn(chi));
        loop.advance(300);
    }
    binh::Cards ascending() {
        auto ids = handOf(0);
        R::XepTang(ids);
        return ids;
    }
};

TEST_F(MatchModernTest, TheBoardIsUsedOnlyWhenStoredBeforeTheStart) {
    EXPECT_FALSE(game->BinhType);
    dealt(handOf(0));
    EXPECT_TRUE(board().Box->visible());
    EXPECT_EQ(row().Cards.size(), 13u);
    EXPECT_TRUE(game->sapXep_btn()->visible());
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(game->chiBtn(n)->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
}

TEST_F(MatchModernTest, ChiButtonsMoveTheRaisedCardsAndTheLastChiFillsItself) {
    dealt(handOf(0));
    const auto ids = ascending();
    const size_t before = movesOf(8).size();
    toChi({ids[8], ids[9], ids[10], ids[11], ids[12]}, 3);
    EXPECT_EQ(board().controllerChi3.getLen(), 5);
    EXPECT_EQ(movesOf(8).size(), before + 5);
    EXPECT_EQ(row().Cards.size(), 8u);
    // Chi 3 full: five selected cards still fit chi 2 only.
    row().selectCardsForMove({ids[3], ids[4], ids[5], ids[6], ids[7]});
    gui().setStatusChiButtons();
    EXPECT_FALSE(game->chiBtn(3)->visible());
    EXPECT_FALSE(game->chiBtn(1)->visible());
    toChi({ids[3], ids[4], ids[5], ids[6], ids[7]}, 2);
    loop.advance(600);
    // The three left go to chi 1 by themselves.
    EXPECT_EQ(board().controllerChi1.getLen(), 3);
    EXPECT_TRUE(row().Cards.empty());
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_EQ(board().getListCardBinh(),
              binh::GUIProcess::arrangementText({ids[2], ids[1], ids[0], ids[7], ids[6], ids[5],
                                                 ids[4], ids[3], ids[12], ids[11], ids[10], ids[9],
                                                 ids[8]}));
    pointer.tap(*game->binhXong_btn());
    loop.advance(100);
    ASSERT_EQ(movesOf(1).size(), 1u);
    EXPECT_FALSE(board().Box->visible());
}

TEST_F(MatchModernTest, PutAllUpFillsTheBoxesWeakestFirst) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[12], ids[11]}, 1);
    board().UpAll();
    loop.advance(1500);
    EXPECT_EQ(board().controllerChi1.getLen(), 3);
    EXPECT_EQ(board().controllerChi2.getLen(), 5);
    EXPECT_EQ(board().controllerChi3.getLen(), 5);
    auto chi1 = board().controllerChi1.Cards;
    EXPECT_NE(std::find(chi1.begin(), chi1.end(), ids[0]), chi1.end());
    // With an empty row it only reports.
    const size_t reports = movesOf(8).size();
    board().UpAll();
    EXPECT_EQ(movesOf(8).size(), reports + 1);
}

TEST_F(MatchModernTest, ClearingAndExchangingBoxes) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[0], ids[1], ids[2], ids[3], ids[4]}, 2);
    toChi({ids[5], ids[6]}, 3);
    board().doiChi();
    EXPECT_EQ(board().controllerChi2.getLen(), 2);
    EXPECT_EQ(board().controllerChi3.getLen(), 5);
    EXPECT_FALSE(game->binhXong_btn()->visible());
    board().clearChi(3);
    loop.advance(400);
    EXPECT_EQ(board().controllerChi3.getLen(), 0);
    EXPECT_EQ(row().Cards.size(), 11u);
    const size_t reports = movesOf(8).size();
    board().clearChi(3);
    EXPECT_EQ(movesOf(8).size(), reports + 1);
}

TEST_F(MatchModernTest, DraggingARowCardOntoABoxAndOffIt) {
    dealt(handOf(0));
    auto& r = row();
    const int id = r.Cards[0];
    auto card = r.cardMc(id);
    const auto from = card->localToGlobal({10, 60});
    const auto topLeft = card->localToGlobal({0, 0});
    const auto box = board().controllerChi3.box->localToGlobal({0, 0});
    const runtime::Point to{box.x + (from.x - topLeft.x) + 20, box.y + (from.y - topLeft.y) + 20};
    pointer.press(from);
    for (int i = 1; i <= 5; ++i)
        pointer.move({from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
    EXPECT_TRUE(board().highLight5->visible());
    pointer.release(to);
    EXPECT_EQ(board().controllerChi3.Cards, binh::Cards{id});
    EXPECT_EQ(r.Cards.size(), 12u);
    // Released away from every box, a row card goes back to its place.
    const int other = r.Cards[0];
    auto second = r.cardMc(other);
    const auto start = second->localToGlobal({10, 60});
    pointer.press(start);
    pointer.move({start.x + 40, start.y + 200});
    pointer.release({start.x + 40, start.y + 200});
    EXPECT_EQ(r.Cards[0], other);
    EXPECT_EQ(second->x(), second->oriX);
    EXPECT_EQ(second->y(), 0);
}

TEST_F(MatchModernTest, AnIncompleteSubmitAndTheTimeOut) {
    dealt(handOf(0));
    board().onBinhXong(false);
    EXPECT_TRUE(movesOf(1).empty());
    EXPECT_EQ(soundCount(R::BINH_LUNG_SOUND), 1);
    EXPECT_TRUE(board().binhLung->visible());
    // Out of time with incomplete boxes: the hand falls back to the classic box, ascending.
    loop.advance(31000);
    EXPECT_TRUE(movesOf(1).empty());
    EXPECT_FALSE(board().Box->visible());
    EXPECT_EQ(gui().CardOwner->Cards, ascending());
    EXPECT_TRUE(gui().CardOwner->Box->visible());
}

TEST_F(MatchModernTest, CompleteBoxesInTheWrongOrderAreFlagged) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[10], ids[11], ids[12]}, 1);
    board().UpAll();
    loop.advance(1500);
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_TRUE(board().binhLung->visible());
    pointer.tap(*game->binhXong_btn());
    loop.advance(100);
    EXPECT_TRUE(movesOf(1).empty());
    EXPECT_GE(soundCount(R::BINH_LUNG_SOUND), 1);
}

}  // namespace
