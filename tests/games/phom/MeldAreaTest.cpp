// The meld areas of the seats and the U box: placements, faces and backs, marks, the width the
// melds take and the U layouts.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/phom/view/U9LaMovies.h"
#include "games/shared/table/CardNames.h"

namespace {

using namespace phomtest;
using u::Cards;
using u::Phom;

class MeldAreaTest : public TableFixture {
  protected:
    MeldAreaTest() {
        pm({{"cmd", 0},
            {"upi", players()},
            {"lc", cards("3S 7H 4D KC 9S 9C 2H JD QS 5C")},
            {"pgf", 1},
            {"aw", false},
            {"st", "1"},
            {"pst", false}});
        loop.advance(1600);
    }
    static Phom eaten(const char* card0, const char* names, int id = 1) {
        return Phom(id, card(card0), 2, cards(names), false, {});
    }
    u::BoxCardsPhom& mine() { return *seat(1)->getBoxCardsPhom(); }
    u::BoxCardsPhom& theirs() { return *seat(3)->getBoxCardsPhom(); }
};

TEST_F(MeldAreaTest, MeldsArePlacedSideBySideOrRowByRow) {
    mine().AddPhomAnOfOwnUser(eaten("9H", "9S 9C 9H"), 1);
    mine().AddPhomAnOfOwnUser(eaten("5D", "3D 4D 5D", 2), 1);
    const auto& a = *mine().listPhomMC[0];
    const auto& b = *mine().listPhomMC[1];
    EXPECT_DOUBLE_EQ(b.x(), a.x() + a.width() + 20);
    EXPECT_DOUBLE_EQ(b.y(), 0);
    // The eaten card carries the discard's ring.
    EXPECT_TRUE(a.cardOf(card("9H"))->downShown());
    EXPECT_FALSE(a.cardOf(card("9S"))->downShown());
    theirs().AddPhomAnOfAnotherUser(eaten("9H", "9S 9C 9H"), 3);
    theirs().AddPhomAnOfAnotherUser(eaten("5D", "3D 4D 5D", 2), 3);
    EXPECT_DOUBLE_EQ(theirs().listPhomMC[1]->y(), theirs().listPhomMC[0]->y() + 70);
    theirs().AddPhomHaOfAnotherUser(eaten("2S", "2S 2C 2D", 3), 3);
    EXPECT_DOUBLE_EQ(theirs().listPhomMC[2]->y(), 2 * 70 + 20);
    EXPECT_EQ(theirs().TotalCard, 3);
    // 3 x 35 + 75 + 3 x 35 + 75 for two melds of three at the own seat's spacing.
    mine().AddPhomAnOfOwnUser(eaten("7S", "7S 8S 9S TS", 3), 1);
    EXPECT_EQ(mine().GetPhomSpace(35), 3 * 35 + 75 + 3 * 35 + 75 + 4 * 35 + 75);
    mine().RemoveAll();
    EXPECT_EQ(mine().GetPhomSpace(35), 0);
    EXPECT_EQ(mine().Box->numChildren(), 0);
}

// A run reads as a run (high to low, like the own hand and a meld with sent cards) however it
// was eaten or laid down; a set keeps its order, the eaten card third.
TEST_F(MeldAreaTest, ARunIsDrawnInRankOrder) {
    struct Case {
        int seat;
        bool laid;
        const char* eatenCard;
        const char* list;
        const char* drawn;  // left to right
    };
    for (const Case& c : {Case{1, false, "8H", "9H 7H 8H", "9H 8H 7H"},
                          Case{3, false, "8H", "7H 9H 8H", "9H 8H 7H"},
                          Case{2, true, "AS", "4S AS 2S 3S", "4S 3S 2S AS"},
                          Case{3, true, "TD", "TD JD 9D", "JD TD 9D"},
                          Case{1, false, "9C", "9S 9H 9C", "9S 9H 9C"}}) {
        SCOPED_TRACE(c.list);
        auto& area = *seat(c.seat)->getBoxCardsPhom();
        area.RemoveAll();
        const Phom meld = eaten(c.eatenCard, c.list);
        if (c.laid)
            area.AddPhomHaOfAnotherUser(meld, c.seat);
        else if (c.seat == 1)
            area.AddPhomAnOfOwnUser(meld, c.seat);
        else
            area.AddPhomAnOfAnotherUser(meld, c.seat);
        auto& view = *area.listPhomMC[0];
        view.changeCardDirection(c.seat);
        const Cards drawn = cards(c.drawn);
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_DOUBLE_EQ(view.cardOf(drawn[i])->x(), double(i) * view.Space) << i;
        if (!c.laid) {
            EXPECT_TRUE(view.cardOf(card(c.eatenCard))->downShown());
        }
        // The record keeps the order it came in.
        EXPECT_EQ(area.listPhoms[0]->listCards(), cards(c.list));
    }
}

TEST_F(MeldAreaTest, AnotherPlayersHiddenMeldShowsOnlyItsEatenCard) {
    theirs().AddPhomAnOfAnotherUser(Phom(4, card("5H"), 2, {52, 52, 52}, false, {}), 3);
    const auto& view = *theirs().listPhomMC[0];
    const auto box = shown(*view.Box);
    ASSERT_EQ(box.size(), 3u);
    EXPECT_EQ(box.back(), card("5H"));  // the face lies on top of the two backs
    EXPECT_EQ(std::count(box.begin(), box.end(), 52), 2);
}

TEST_F(MeldAreaTest, AMeldWithSentCardsIsSortedAndRaised) {
    Phom meld = eaten("9H", "9H 9S 9C");
    meld.listCards().push_back(card("9D"));
    mine().AddPhomNoiOfAnotherUser(meld, 1, true);
    const auto& view = *mine().listPhomMC[0];
    EXPECT_EQ(view.phom->listCards(), cards("9H 9D 9C 9S"));
    for (const auto& c : view.cards()) {
        EXPECT_DOUBLE_EQ(c->y(), -20);
        EXPECT_FALSE(c->downShown());
    }
    mine().highlightCardsGuiNoiFromUserKhac({u::PhomGuiNoi(1, cards("9D"))});
    EXPECT_TRUE(view.cardOf(card("9D"))->choiceShown());
    EXPECT_FALSE(view.cardOf(card("9S"))->choiceShown());
}

TEST_F(MeldAreaTest, MarksByCount) {
    mine().AddPhomAnOfOwnUser(eaten("9H", "9S 9C 9H"), 1);
    mine().AddPhomAnOfOwnUser(eaten("5D", "3D 4D 5D", 2), 1);
    mine().showGaOfOwnUser(*mine().listPhoms[0], 1);
    mine().showGaOfOwnUser(*mine().listPhoms[1], 2);
    const auto& one = *mine().listPhomMC[0]->ga;
    const auto& two = *mine().listPhomMC[1]->ga;
    EXPECT_TRUE(one.visible());
    EXPECT_EQ(one.curFrame, 0);
    EXPECT_DOUBLE_EQ(one.x(), mine().listPhomMC[0]->Box->width() - one.width());  // right end
    EXPECT_EQ(two.curFrame, 1);
    EXPECT_DOUBLE_EQ(two.x(), two.width() / 2);  // left
    EXPECT_EQ(mine().listPhoms[1]->numGa(), 2);
    // A rebuild marks the melds that hold an eaten card, the k-th count k, none past two.
    theirs().AddPhomAnOfAnotherUser(eaten("9H", "9S 9C 9H"), 3);
    theirs().AddPhomAnOfAnotherUser(Phom(5, -1, 2, cards("2S 2C 2D"), false, {}), 3);
    theirs().AddPhomAnOfAnotherUser(eaten("5D", "3D 4D 5D", 2), 3);
    theirs().AddPhomAnOfAnotherUser(eaten("7S", "7S 8S 9S", 3), 3);
    theirs().showAllGa(3);
    EXPECT_EQ(theirs().listPhomMC[0]->ga->curFrame, 0);
    EXPECT_FALSE(theirs().listPhomMC[1]->ga->visible());
    EXPECT_EQ(theirs().listPhomMC[2]->ga->curFrame, 1);
    EXPECT_FALSE(theirs().listPhomMC[3]->ga->visible());
    // Below one, nothing.
    theirs().showGa(*theirs().listPhoms[1], 0, 3);
    EXPECT_FALSE(theirs().listPhomMC[1]->ga->visible());
}

TEST_F(MeldAreaTest, TheOwnLayDownRaisesTheCardsRightToLeft) {
    mine().AddPhomAnOfOwnUser(eaten("9H", "9S 9C 9H"), 1);
    mine().showGaOfOwnUser(*mine().listPhoms[0], 1);
    const auto& view = *mine().listPhomMC[0];
    const double markY = view.ga->y();
    mine().effectOwnerHaPhom();
    EXPECT_DOUBLE_EQ(view.ga->y(), markY - 20);
    const auto cards = view.cards();
    ASSERT_EQ(cards.size(), 3u);
    // The third card starts after 0.5 + 0.8 s, the first after 0.5 + 1.0 s, each for 0.3 s.
    loop.advance(1400);
    EXPECT_LT(cards[2]->y(), 0);
    EXPECT_DOUBLE_EQ(cards[0]->y(), 0);
    loop.advance(500);
    for (const auto& c : cards)
        EXPECT_DOUBLE_EQ(c->y(), -20);
}

TEST_F(MeldAreaTest, TheULayouts) {
    pm({{"cmd", 53},
        {"pn", 2},
        {"ty", 1},
        {"pl", {cards("2S 3S 4S"), cards("5C 5D 5H"), cards("8C 9C TC JC")}}});
    auto& box = *controls().boxCardsU;
    // At 1280 wide the spacing is 40 and the card 120: the groups from -335, 80 apart.
    const double xs[] = {-335, -295, -255, -135, -95, -55, 65, 105, 145, 185};
    ASSERT_EQ(box.Box->numChildren(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(box.Box->getChildAt(i)->x(), xs[i]) << i;
    // A run given low to high is drawn high to low, as every meld on the table.
    const auto at = [&](const char* c) {
        return box.Box->getChildByName(games::cardName(card(c)))->x();
    };
    EXPECT_DOUBLE_EQ(at("4S"), -335);
    EXPECT_DOUBLE_EQ(at("2S"), -255);
    EXPECT_DOUBLE_EQ(at("JC"), 65);
}

}  // namespace
