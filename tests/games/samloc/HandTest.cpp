// The own hand under a real pointer: presses and swipes on the own turn, drags outside it,
// the steps by number of cards, the play button and the automatic selection.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/match/ButtonActionHandler.h"

namespace {

using namespace samloctest;
using samloc::CardList;

// Strongest first after the deal's sort.
const CardList HAND = cards("2h As Kd Qc Js 10h 9d 8c 7s 6h");

class HandTest : public TableFixture {
  protected:
    void dealt(int turn = 1, CardList h = HAND) {
        inMatch(h, turn);
        hand().showAll();
    }
    std::vector<double> xs() {
        std::vector<double> out;
        for (int id : hand().cards()) out.push_back(hand().getCardMC(id)->x());
        return out;
    }
};

TEST_F(HandTest, APressOnTheOwnTurnTogglesAtOnceAndASwipeWhileDown) {
    dealt(1);
    EXPECT_NEAR(xs()[1], 115.4, 0.1);  // ten cards
    pointer.press(on(card("9d")));
    EXPECT_DOUBLE_EQ(y(card("9d")), -20);
    pointer.release(on(card("9d")));
    EXPECT_DOUBLE_EQ(y(card("9d")), -20);  // the release toggles nothing
    EXPECT_TRUE(playOffered());
    // A swipe: each card the finger leaves toggles, the pressed one too.
    pointer.press(on(card("Kd")));
    pointer.move(on(card("Qc")));
    pointer.move(on(card("Js")));
    pointer.release(on(card("Js")));
    EXPECT_EQ(hand().selectedCards, cards("9d Qc"));
    EXPECT_FALSE(playOffered());  // 9 and Q are no play
    // A mouse passing over the hand with no button down selects nothing.
    for (int id : cards("10h 8c 7s 6h")) pointer.move(on(id));
    pointer.move({640, 100});
    EXPECT_EQ(hand().selectedCards, cards("9d Qc"));
}

TEST_F(HandTest, OutsideTheOwnTurnATapTogglesAndADragReorders) {
    dealt(2);
    pointer.tap(on(card("2h")));
    EXPECT_DOUBLE_EQ(y(card("2h")), -20);
    EXPECT_FALSE(controls().play_btn()->visible());
    // A card dragged onto another goes right after it and toggles; the tapped one stays up.
    const int a = card("Qc"), b = card("8c");
    pointer.press(on(a));
    pointer.move({on(a).x + 100, on(a).y});
    pointer.move(on(b));
    pointer.release(on(b));
    const CardList after = hand().cards();
    const auto at = std::find(after.begin(), after.end(), b) - after.begin();
    ASSERT_LT(at + 1, static_cast<long>(after.size()));
    EXPECT_EQ(after[at + 1], a);
    EXPECT_DOUBLE_EQ(y(a), -20);
    EXPECT_DOUBLE_EQ(y(card("2h")), -20);
    // Let go on the empty table: the order stays and the card toggles back down.
    const CardList before = hand().cards();
    pointer.press(on(a));
    pointer.move({on(a).x, on(a).y - 300});
    pointer.release({640, 100});
    EXPECT_EQ(hand().cards(), before);
    EXPECT_DOUBLE_EQ(y(a), 0);
    EXPECT_FALSE(hand().cardDrag());
    // Outside a running match the hand takes no touch.
    host->global->setIsPlaying(false);
    pointer.tap(on(card("7s")));
    EXPECT_DOUBLE_EQ(y(card("7s")), 0);
}

TEST_F(HandTest, StepsByNumberAndReCentring) {
    dealt(2);
    // Ten cards 123 apart and 7 to 9 at 133, but never wider than the row left of the game
    // screen's bottom-bar button (6 to 1196); fewer at the card's width, centred on that row.
    EXPECT_NEAR(hand().Box->getBounds(nullptr).right(), 1196, 0.5);
    hand().removeCards(cards("2h"));
    EXPECT_NEAR(xs()[1], 129.9, 0.1);
    EXPECT_NEAR(hand().Box->getBounds(nullptr).right(), 1196, 0.5);
    hand().removeCards(cards("As"));
    EXPECT_DOUBLE_EQ(xs()[1], 133);
    hand().removeCards(cards("Kd"));
    EXPECT_DOUBLE_EQ(xs()[1], 133);
    hand().removeCards(cards("Qc"));
    EXPECT_DOUBLE_EQ(xs()[1], 151);
    const auto b = hand().Box->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 601, 1);
    // The deal's sort stands strongest first; a second would turn it round.
    EXPECT_EQ(hand().cards(), cards("Js 10h 9d 8c 7s 6h"));
    hand().Sort();
    EXPECT_EQ(hand().cards(), cards("Js 10h 9d 8c 7s 6h"));
    hand().Sort();
    EXPECT_EQ(hand().cards(), cards("6h 7s 8c 9d 10h Js"));
}

TEST_F(HandTest, ThePlayButtonFollowsTheSelection) {
    dealt(1);
    mainBoard().currentCards = cards("5s 6c 7d");
    pointer.tap(on(card("8c")));
    EXPECT_FALSE(playOffered());
    pointer.tap(on(card("9d")));
    // Two picked cards of a straight complete it once, with the lowest that beats 5-6-7.
    CardList picked = hand().selectedCards;
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, cards("7s 8c 9d"));
    EXPECT_TRUE(playOffered());
    EXPECT_TRUE(hand().isAlreadySelectedAutomatically);
    for (int id : hand().selectedCards) EXPECT_DOUBLE_EQ(y(id), -20);
    // Deselected, and picked again: no second completion while the lock holds.
    match().buttonActionHandler.BoChon_btn_Click();
    EXPECT_TRUE(hand().selectedCards.empty());
    hand().isAlreadySelectedAutomatically = true;
    pointer.tap(on(card("Js")));
    pointer.tap(on(card("Qc")));
    EXPECT_EQ(hand().selectedCards.size(), 2u);
    // After cóng heo the selection no longer moves the button.
    mainBoard().getUserByPlayerNo(1)->isChetUng = true;
    controls().play_btn()->setVisible(true);
    pointer.tap(on(card("Js")));
    EXPECT_TRUE(controls().play_btn()->visible());
}

TEST_F(HandTest, PlayAndPassGoToTheServer) {
    dealt(1);
    mainBoard().currentCards = cards("5s");
    // Nothing selected, then a card that does not beat, then one that does.
    controls().play_btn()->setVisible(true);
    match().buttonActionHandler.Play_btn_Click();
    EXPECT_FALSE(playOffered());
    pointer.tap(on(card("Js")));
    pointer.tap(on(card("10h")));
    match().buttonActionHandler.Play_btn_Click();
    EXPECT_TRUE(moves().empty());
    match().buttonActionHandler.BoChon_btn_Click();
    pointer.tap(on(card("Js")));
    click(*controls().play_btn());
    auto sent = waitMoves(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], json({{"cmd", 2}, {"c", cards("Js")}, {"pn", 1}, {"st", "1700000000123"}}));
    // The cards leave the hand only when the server's play comes back.
    EXPECT_EQ(hand().cards().size(), 10u);
    // The pass deselects everything and goes out with the deal's start time.
    pointer.tap(on(card("9d")));
    match().buttonActionHandler.enableButtonForNextPlayer(1, false);
    mainBoard().previousCardsDown = cards("5s");
    match().buttonActionHandler.enableButtonForNextPlayer(1, false);
    ASSERT_TRUE(controls().pass_btn()->visible());
    click(*controls().pass_btn());
    sent = waitMoves(2);
    EXPECT_EQ(sent[1], json({{"cmd", 3}, {"pn", 1}, {"st", "1700000000123"}}));
    EXPECT_TRUE(hand().selectedCards.empty());
    EXPECT_FALSE(mainBoard().getUserByPlayerNo(1)->isInRound);
    // The player who opens a round gets no pass button.
    match().buttonActionHandler.enableButtonForNextPlayer(1, true);
    EXPECT_FALSE(controls().pass_btn()->visible());
}

}  // namespace
