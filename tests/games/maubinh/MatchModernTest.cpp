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
    binh::Cards ascending() {
        auto ids = handOf(0);
        R::XepTang(ids);
        return ids;
    }
    // Where a box card is pressed: on its strip that neither the next card nor the box below covers.
    runtime::Point onBoxCard(int chi, size_t index) {
        return board().chi(chi).cardAt(index)->localToGlobal({10, 20});
    }
    runtime::Point inLayer(runtime::Point stagePoint) { return row().Box->globalToLocal(stagePoint); }
    runtime::Point onStage(runtime::Point layerPoint) { return row().Box->localToGlobal(layerPoint); }
    // Small steps, so that the pointer stays on the card it carries.
    void moveTo(runtime::Point from, runtime::Point to, int steps = 10) {
        for (int i = 1; i <= steps; ++i)
            pointer.move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    std::string lastReport() { return movesOf(8).back().at("c").get<std::string>(); }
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
    const auto from = card->localToGlobal({10, 20});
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
    const auto start = second->localToGlobal({10, 20});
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

TEST_F(MatchModernTest, ABoxCardDroppedOnASlotOfAFullBoxSwapsWithIt) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[8], ids[9], ids[10], ids[11], ids[12]}, 2);
    toChi({ids[0], ids[1]}, 1);
    auto& one = board().controllerChi1;
    auto& two = board().controllerChi2;
    const int dragged = one.Cards[0];
    const int stays = one.Cards[1];
    const int replaced = two.Cards[2];
    const auto before = two.Cards;
    // The dragged card's corner lands 10 into the third slot of chi 2, 20 below its top.
    const auto from = onBoxCard(1, 0);
    const auto corner = inLayer(one.cardAt(0)->localToGlobal({0, 0}));
    const auto grab = runtime::Point{inLayer(from).x - corner.x, inLayer(from).y - corner.y};
    const auto slot = inLayer(two.cardAt(2)->localToGlobal({0, 0}));
    const auto to = onStage({slot.x + 10 + grab.x, slot.y + 20 + grab.y});
    pointer.press(from);
    moveTo(from, to);
    pointer.release(to);
    // The dropped card takes the slot's place (chi 2 is not sorted again); the card it replaced
    // goes to chi 1, sorted there.
    auto want = before;
    want[2] = dragged;
    EXPECT_EQ(two.Cards, want);
    binh::Cards wantOne = {replaced, stays};
    R::XepGiam(wantOne);
    EXPECT_EQ(one.Cards, wantOne);
    EXPECT_EQ(two.getChildByName("card" + std::to_string(dragged))->parent(), two.box.get());
    EXPECT_EQ(one.getChildByName("card" + std::to_string(replaced))->parent(), one.box.get());
    EXPECT_FALSE(row().onCardDowning);
    EXPECT_EQ(lastReport(), board().getListCardBinh());
}

TEST_F(MatchModernTest, APressLiftsABoxCardAndItFollowsThePointer) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[8], ids[9], ids[10], ids[11], ids[12]}, 3);
    const int lifted = board().controllerChi3.Cards[1];
    auto card = board().controllerChi3.cardAt(1);
    const auto from = onBoxCard(3, 1);
    const size_t reports = movesOf(8).size();
    pointer.press(from);
    // Out of its box, on top of the hand layer, in the same place on the stage.
    EXPECT_EQ(board().controllerChi3.getLen(), 4);
    EXPECT_EQ(std::count(board().controllerChi3.Cards.begin(), board().controllerChi3.Cards.end(), lifted), 0);
    EXPECT_EQ(card->parent(), row().Box.get());
    EXPECT_EQ(row().Box->getChildAt(row().Box->numChildren() - 1), card);
    EXPECT_NEAR(card->localToGlobal({10, 20}).x, from.x, 1e-6);
    EXPECT_TRUE(row().onCardDowning);
    // The arrangement goes without the lifted card.
    ASSERT_EQ(movesOf(8).size(), reports + 1);
    EXPECT_EQ(lastReport(), board().getListCardBinh());
    moveTo(from, {from.x + 30, from.y + 12}, 3);
    EXPECT_NEAR(card->localToGlobal({10, 20}).x, from.x + 30, 1e-6);
    EXPECT_NEAR(card->localToGlobal({10, 20}).y, from.y + 12, 1e-6);
    pointer.release({from.x + 30, from.y + 12});
}

TEST_F(MatchModernTest, APressAndReleaseInPlacePutsTheBoxCardBack) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[3], ids[4], ids[5], ids[6], ids[7]}, 2);
    const auto before = board().controllerChi2.Cards;
    const size_t reports = movesOf(8).size();
    const auto at = onBoxCard(2, 2);
    pointer.press(at);
    pointer.release(at);
    // Back in its own box at its sorted place; reported without it, then with it.
    EXPECT_EQ(board().controllerChi2.Cards, before);
    EXPECT_FALSE(row().onCardDowning);
    const auto sent = movesOf(8);
    ASSERT_EQ(sent.size(), reports + 2);
    EXPECT_EQ(sent.back().at("c"), board().getListCardBinh());
    EXPECT_NE(sent[reports].at("c"), board().getListCardBinh());
}

TEST_F(MatchModernTest, ThePointerLeavingADraggedBoxCardReleasesItWhereItIs) {
    dealt(handOf(0));
    const auto ids = ascending();
    toChi({ids[0], ids[1], ids[2]}, 1);
    const auto before = board().controllerChi1.Cards;
    const int id = before[1];
    auto card = board().controllerChi1.cardAt(1);
    const auto at = onBoxCard(1, 1);
    pointer.press(at);
    // A small move: the card follows.
    pointer.move({at.x + 3, at.y + 2});
    ASSERT_TRUE(row().onCardDowning);
    // Then one move too fast for the card: the pointer leaves it where it still stands, over
    // its own box, and it goes back in.
    pointer.move({at.x + 600, at.y + 300});
    EXPECT_FALSE(row().onCardDowning);
    EXPECT_EQ(board().controllerChi1.Cards, before);
    EXPECT_EQ(card->parent(), board().controllerChi1.box.get());
    // It follows the pointer no more, and the release changes nothing.
    const double x = card->x();
    pointer.move({at.x + 640, at.y + 320});
    pointer.release({at.x + 640, at.y + 320});
    EXPECT_EQ(card->x(), x);
    EXPECT_EQ(board().controllerChi1.Cards, before);
    EXPECT_EQ(std::count(row().Cards.begin(), row().Cards.end(), id), 0);
}

}  // namespace
