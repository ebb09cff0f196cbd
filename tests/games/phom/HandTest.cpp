// The local player's own hand with real pointer sequences: selecting on the own turn,
// dragging to reorder otherwise, the sort, the table's pre-selections and the drawn card.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"

namespace {

using namespace phomtest;
using u::Cards;

const Cards MINE = cards("3S 7H 4D KC 9S 9C 2H JD QS 5C");

class HandTest : public TableFixture {
  protected:
    void deal(const Cards& hand, int first) {
        pm({{"cmd", 0}, {"upi", players()}, {"lc", hand}, {"pgf", first}, {"aw", false},
            {"st", "1"}, {"pst", false}});
        loop.advance(1600);
    }
    u::BoxCardsOwner& own() { return *game->table().CardOwner(); }
    // A card's strip that shows: the next card lies over the rest of it.
    runtime::Point strip(int id) { return pointer.at(*own().cardOf(id), {20, 60}); }
    void press(int id) { pointer.tap(strip(id)); }
    void drag(int id, runtime::Point to) {
        pointer.press(strip(id));
        pointer.move(to);
        pointer.release(to);
    }
    int touches() {
        return static_cast<int>(
            std::count(game->table().soundsPlayed.begin(), game->table().soundsPlayed.end(), 11));
    }
};

TEST_F(HandTest, TheSortAlternatesBetweenRankAndSuitOrder) {
    deal(MINE, 1);
    const Cards byRank = cards("KC QS JD 9C 9S 7H 5C 4D 3S 2H");
    EXPECT_EQ(own().Cards_, byRank);  // sorted once after the deal
    own().Sort();
    EXPECT_EQ(own().Cards_, cards("7H 2H JD 4D KC 9C 5C QS 9S 3S"));
    own().Sort();
    EXPECT_EQ(own().Cards_, byRank);
    for (size_t i = 0; i < byRank.size(); ++i)
        EXPECT_DOUBLE_EQ(own().cardOf(byRank[i])->x(), static_cast<double>(i) * own().Space);
}

TEST_F(HandTest, AHandOfOneSuitStaysAsItIs) {
    deal(cards("KH QH 9H 7H 5H 4H 3H 2H AH"), 2);
    const Cards before = own().Cards_;
    own().Sort();
    EXPECT_EQ(own().Cards_, before);
    own().Sort();
    EXPECT_EQ(own().Cards_, before);
}

TEST_F(HandTest, OnTheOwnTurnAPressSelectsAndASecondOneUnselects) {
    deal(MINE, 1);
    game->table().soundsPlayed.clear();
    press(card("9S"));
    EXPECT_EQ(own().SelectedCards, cards("9S"));
    EXPECT_DOUBLE_EQ(own().cardOf(card("9S"))->y(), -15);
    EXPECT_TRUE(own().cardOf(card("9S"))->choiceShown());
    EXPECT_EQ(touches(), 1);
    press(card("9S"));
    EXPECT_TRUE(own().SelectedCards.empty());
    EXPECT_DOUBLE_EQ(own().cardOf(card("9S"))->y(), 0);
    EXPECT_EQ(touches(), 2);
    // Once the match is over nothing is taken.
    state().isEndGame = true;
    press(card("9S"));
    EXPECT_TRUE(own().SelectedCards.empty());
}

TEST_F(HandTest, OffTheOwnTurnADragReordersTheHand) {
    deal(MINE, 2);
    const Cards start = own().Cards_;  // KC QS JD 9C 9S 7H 5C 4D 3S 2H
    // Onto the first card: it goes second.
    drag(card("2H"), strip(card("KC")));
    EXPECT_EQ(own().Cards_, cards("KC 2H QS JD 9C 9S 7H 5C 4D 3S"));
    // Onto the right neighbour: the two swap.
    drag(card("KC"), strip(card("2H")));
    EXPECT_EQ(own().Cards_, cards("2H KC QS JD 9C 9S 7H 5C 4D 3S"));
    // Onto the left neighbour: nothing moves.
    drag(card("KC"), strip(card("2H")));
    EXPECT_EQ(own().Cards_, cards("2H KC QS JD 9C 9S 7H 5C 4D 3S"));
    // Off the hand: back to its place.
    const Cards now = own().Cards_;
    drag(card("QS"), {640, 200});
    EXPECT_EQ(own().Cards_, now);
    EXPECT_DOUBLE_EQ(own().cardOf(card("QS"))->x(), 2 * own().Space);
    EXPECT_DOUBLE_EQ(own().cardOf(card("QS"))->alpha(), 1);
    EXPECT_TRUE(own().SelectedCards.empty());
    // The table's press off the own turn never reorders (a skipped send's deselection).
    own().pressCard(card("9C"));
    EXPECT_EQ(own().Cards_, now);
    EXPECT_FALSE(own().dragging());
}

// The pointer over a card lights it, on the own turn and off it; leaving the card, for another
// one or off the hand, puts the light out, and a re-lay leaves it where the pointer is.
TEST_F(HandTest, ThePointerOverACardLightsIt) {
    for (int first : {1, 2}) {
        SCOPED_TRACE(first);
        deal(MINE, first);
        auto nine = own().cardOf(card("9S")), seven = own().cardOf(card("7H"));
        EXPECT_FALSE(nine->glowShown());
        pointer.move(strip(card("9S")));
        EXPECT_TRUE(nine->glowShown());
        EXPECT_FALSE(seven->glowShown());
        own().Defragment();
        EXPECT_TRUE(nine->glowShown());
        const auto unlit = seven->getBounds(&*stage);
        pointer.move(strip(card("7H")));
        EXPECT_FALSE(nine->glowShown());
        EXPECT_TRUE(seven->glowShown());
        // Lit, the card covers (and takes presses on) just what it did.
        const auto lit = seven->getBounds(&*stage);
        EXPECT_DOUBLE_EQ(lit.width, unlit.width);
        EXPECT_DOUBLE_EQ(lit.height, unlit.height);
        pointer.move({640, 200});
        EXPECT_FALSE(seven->glowShown());
        // Nothing of it is left on the card the hand gives back.
        pointer.move(strip(card("7H")));
        own().RemoveCard(card("7H"));
        EXPECT_FALSE(seven->glowShown());
    }
}

TEST_F(HandTest, AtTheLayDownAPressTakesItsMelds) {
    deal(cards("7H 7D 7C 8H 9H 2S 4C JD QS KC"), 1);
    state().nextAction = 4;
    press(card("7H"));
    Cards picked = own().SelectedCards;
    std::sort(picked.begin(), picked.end());
    Cards five = cards("7H 7D 7C 8H 9H");
    std::sort(five.begin(), five.end());
    EXPECT_EQ(picked, five);
    EXPECT_TRUE(own().cardOf(card("8H"))->arrowShown());
    own().Defragment();
    press(card("7D"));
    picked = own().SelectedCards;
    std::sort(picked.begin(), picked.end());
    Cards sevens = cards("7H 7D 7C");
    std::sort(sevens.begin(), sevens.end());
    EXPECT_EQ(picked, sevens);
}

TEST_F(HandTest, TheEatPreSelectionTakesTheMeldOfTheDiscard) {
    struct Case {
        const char* hand;
        const char* discard;
        const char* picked;
    };
    const Case cases[] = {{"5S 5C 5D KH QH", "5H", "5D 5C"},
                          {"5S 5C 5H KH QH", "5D", "5S 5C"},
                          {"5S 5C 5D 6H 7H", "5H", "7H 6H"},
                          {"KS QD 9C 2H AC", "5H", ""}};
    deal(MINE, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discard);
        own().RemoveAll();
        own().AddCards(cards(c.hand));
        own().Defragment();
        state().nextAction = 90;
        state().currentPlayer = 1;
        own().highlightCardCanAnPhom(card(c.discard));
        Cards picked = own().SelectedCards, want = cards(c.picked);
        std::sort(picked.begin(), picked.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(picked, want);
    }
}

TEST_F(HandTest, TheDrawnCardWaitsForItsFlight) {
    deal(Cards(MINE.begin(), MINE.begin() + 9), 4);
    pm({{"cmd", 2}, {"c", card("8H")}, {"pn", 4}, {"np", 1}, {"na", 90}});
    ASSERT_TRUE(controls().nhanBai_btn()->visible());
    tap(*controls().nhanBai_btn());
    auto& waiting = *own().cardWaiting();
    EXPECT_EQ(waiting.parent(), own().Box.get());
    EXPECT_FALSE(waiting.visible());
    EXPECT_DOUBLE_EQ(waiting.x(), 9 * own().Space);
    own().addCardWaiting();
    int placeholders = 0;
    for (int i = 0; i < own().Box->numChildren(); ++i)
        if (own().Box->getChildAt(i).get() == &waiting) ++placeholders;
    EXPECT_EQ(placeholders, 1);
    loop.advance(50);
    EXPECT_FALSE(waiting.visible());
    loop.advance(100);
    EXPECT_TRUE(waiting.visible());
    EXPECT_FALSE(controls().cardUpGetForEffect()->visible());
    pm({{"cmd", 6}, {"c", card("8D")}, {"pn", 1}, {"na", 2}, {"rct", 20}});
    EXPECT_FALSE(waiting.visible());
    EXPECT_TRUE(own().haveCard(card("8D")));
    EXPECT_EQ(own().Cards_.size(), 10u);
    EXPECT_EQ(game->table().soundsPlayed.back(), 10);
}

TEST_F(HandTest, AnotherPlayersDrawFliesToItsRow) {
    deal(MINE, 1);
    for (int pn : {2, 4}) {
        SCOPED_TRACE(pn);
        const int before = seat(pn)->getBoxCards()->TotalCard;
        pm({{"cmd", 6}, {"c", 52}, {"pn", pn}, {"na", 2}, {"rct", 20}});
        loop.advance(200);
        EXPECT_EQ(seat(pn)->getBoxCards()->TotalCard, before + 1);  // as the flight starts
        auto& fly = *controls().cardUpGetForEffect();
        EXPECT_FALSE(fly.visible());
        const auto& p = *panel(pn);
        const auto& row = *seat(pn)->boxCards_mc();
        EXPECT_DOUBLE_EQ(fly.x(), p.x() + row.x() + (pn == 2 ? -40 : 30));
        EXPECT_DOUBLE_EQ(fly.y(), pn == 4 ? p.y() : p.y() + row.y());
    }
}

}  // namespace
