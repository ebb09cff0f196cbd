// The way of arranging switched while a match runs: the own hand moves to the holders of the
// other way, whether it is being arranged or was submitted; once the comparison began nothing
// moves.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"

namespace {

using namespace binhtest;
using R = binh::XapXamRule;

// Names the holders of the two ways: the row and the board's three boxes for the modern one, a
// single box for the classic one. The tests start in the classic way unless the constructor is
// given true.
class ArrangingModeTest : public MatchFixture {
  protected:
    explicit ArrangingModeTest(bool modern = false) : MatchFixture(1, modern) {}
    binh::BoxCardsOwner& row() { return *gui().HorizontalCardOwner; }
    binh::BoxCardBinh& board() { return *gui().arrangeBoard(); }
    binh::BoxCardsOwner& classic() { return *gui().CardOwner; }
    // The player picks the other way on the chooser.
    void choose(bool classicWay) {
        auto& chooser = *game->chonKieuBinh_mc();
        chooser.setVisible(true);
        // The chooser is moved above its siblings so that the tap, which goes to a place on the
        // screen, lands on its button and not on something lying over it.
        game->setChildIndex(&chooser, game->numChildren() - 1);
        pointer.tap(classicWay ? *chooser.BinhTruyenThong_btn : *chooser.BinhHienDai_btn);
        // BinhType is true for the classic way. A failed ASSERT leaves only this helper, so the
        // test body would still run on.
        ASSERT_EQ(game->BinhType, classicWay);
    }
    void submit() {
        ASSERT_TRUE(game->binhXong_btn()->visible());
        pointer.tap(*game->binhXong_btn());
        // The loop runs on so that the move can arrive. Exactly one move of player 1 is expected,
        // so this helper works once per test.
        loop.advance(600);
        ASSERT_EQ(movesOf(1).size(), 1u);
    }
    // The list is taken by value, so sorting it leaves the caller's hand as it was.
    static binh::Cards descending(binh::Cards ids) {
        R::XepGiam(ids);
        return ids;
    }
};

TEST_F(ArrangingModeTest, FromTheClassicBoxWhileArrangingTheHandGoesToTheRow) {
    dealt(handOf(0));
    choose(false);
    EXPECT_EQ(row().Cards, descending(handOf(0)));
    EXPECT_TRUE(row().Box->visible());
    for (int id : row().Cards) EXPECT_TRUE(row().cardMc(id)->visible()) << id;
    EXPECT_TRUE(board().Box->visible());
    EXPECT_TRUE(classic().Cards.empty());
    EXPECT_FALSE(classic().Box->visible());
    // All thirteen cards lie in the row and none in a box, so there is nothing to submit yet, and
    // swapping chi has no button here.
    EXPECT_FALSE(game->doiChi_btn()->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
}

TEST_F(ArrangingModeTest, FromTheClassicBoxOnceSubmittedTheChiFillTheBoxes) {
    dealt(handOf(0));
    // The order is set by hand before submitting, so that the chi are known slices of handOf(0):
    // places 0 to 2, 3 to 7 and 8 to 12.
    gui().CardOwner->Cards = handOf(0);
    submit();
    choose(false);
    const auto& h = handOf(0);
    EXPECT_EQ(board().controllerChi1.Cards, descending({h.begin(), h.begin() + 3}));
    EXPECT_EQ(board().controllerChi2.Cards, descending({h.begin() + 3, h.begin() + 8}));
    EXPECT_EQ(board().controllerChi3.Cards, descending({h.begin() + 8, h.end()}));
    for (int n = 1; n <= 3; ++n)
        for (int id : board().chi(n).Cards)
            EXPECT_TRUE(board().chi(n).getChildByName("card" + std::to_string(id))->visible()) << id;
    EXPECT_TRUE(game->doiBai_btn()->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
}

// A submission shows the change button only in the classic way; switched to the board it stays,
// and switching back empties the board and keeps the submitted hand.
TEST_F(ArrangingModeTest, FromTheBoardOnceSubmittedTheBoardEmptiesAndTheSubmissionStays) {
    dealt(handOf(0));
    gui().CardOwner->Cards = handOf(0);
    submit();
    choose(false);
    // Proves that the board was filled, without which finding it empty after the switch back would
    // mean nothing.
    ASSERT_EQ(board().controllerChi3.getLen(), 5);
    choose(true);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(board().chi(n).getLen(), 0) << n;
    EXPECT_TRUE(row().Cards.empty());
    // Compared without sorting: the classic box must still hold the cards in the order in which
    // they were submitted.
    EXPECT_EQ(classic().Cards, handOf(0));
    EXPECT_TRUE(game->doiBai_btn()->visible());
    EXPECT_FALSE(game->binhXong_btn()->visible());
}

TEST_F(ArrangingModeTest, OnceTheComparisonBeganNothingMoves) {
    dealt(handOf(0));
    gui().CardOwner->Cards = handOf(0);
    submit();
    pm(viewAll({{handOf(0)}, {handOf(1)}, {handOf(2)}, {handOf(3)}}));
    // The choice itself is still taken, as choose checks BinhType; only the cards stay where they
    // are.
    choose(false);
    EXPECT_TRUE(row().Cards.empty());
    EXPECT_EQ(board().controllerChi1.getLen(), 0);
    EXPECT_EQ(classic().Cards, handOf(0));
}

class ModernArrangingModeTest : public ArrangingModeTest {
  protected:
    ModernArrangingModeTest() : ArrangingModeTest(true) {}
};

TEST_F(ModernArrangingModeTest, FromTheBoardWhileArrangingRowAndBoxesGoToTheClassicBox) {
    dealt(handOf(0));
    const auto& h = handOf(0);
    // Three cards go to the first box and ten stay in the row, so the switch has to collect the
    // hand from both places.
    toChi({h[0], h[1], h[2]}, 1);
    choose(true);
    // The joined hand is sorted high to low as a whole, so the chi begun on the board is not kept
    // as a group.
    EXPECT_EQ(classic().Cards, descending(handOf(0)));
    EXPECT_TRUE(classic().Box->visible());
    for (int id : classic().Cards) EXPECT_TRUE(classic().cardMc(id)->visible()) << id;
    EXPECT_TRUE(row().Cards.empty());
    EXPECT_FALSE(row().Box->visible());
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(board().chi(n).getLen(), 0) << n;
    EXPECT_TRUE(game->doiChi_btn()->visible());
    EXPECT_TRUE(game->binhXong_btn()->visible());
    EXPECT_TRUE(game->sapXep_btn()->visible());
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(game->chiBtn(n)->visible()) << n;
}

}  // namespace
