// The own hand through pointer sequences on the headless stage: the fan and the row, raising
// one card on the own turn, dragging a card to a new place off turn, arranging by picks while
// the dealt cards are revealed, the reveal's end and taking cards out.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/rules/TableGeometry.h"
#include "games/chan/rules/utils/CardGroups.h"
#include "kit/events/TimeOverEvent.h"

namespace {

using namespace chantest;
using danhchan::CardHaveTimer;

class OwnHandTest : public TableFixture {
  protected:
    OwnHandTest() {
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
        play().initBoxCardOwner();
    }
    danhchan::BoxCardsOwner& hand() { return *play().CardOwner; }

    void deal(const std::vector<int>& ids, bool arranging = false) {
        hand().AddCards(ids);
        hand().CreateArrayRotation(static_cast<int>(ids.size()));
        hand().Defragment();
        for (int id : ids) hand().GetCard(id)->setVisible(true);
        hand().startSortManually = arranging;
    }
    // A stage point where the card shows, not covered by a card above it.
    runtime::Point visiblePoint(const CardHaveTimer& card) {
        const auto& box = *hand().Box;
        const int index = box.getChildIndex(&card);
        const auto b = card.getBounds(nullptr);
        for (double fy = 0.05; fy < 1; fy += 0.05)
            for (double fx = 0.05; fx < 1; fx += 0.05) {
                const double x = b.x + b.width * fx, y = b.y + b.height * fy;
                if (!card.hitTestPoint(x, y, true)) continue;
                bool covered = false;
                for (int i = index + 1; i < box.numChildren() && !covered; ++i)
                    covered = box.getChildAt(i)->hitTestPoint(x, y, true);
                if (!covered) return {x, y};
            }
        ADD_FAILURE() << "card " << card.CardID << " is nowhere to be pressed";
        return {b.x, b.y};
    }
    void press(int id) { pointer.tap(visiblePoint(*hand().GetCard(id))); }
    void myTurn(int action) {
        play().mainBoard.currentPlayer = play().MPlayerNo;
        play().mainBoard.setCurrentAction(action);
    }
};

TEST_F(OwnHandTest, TheFanTurnsEveryCardAboutTheHandsOrigin) {
    deal({0, 8, 16, 24, 32, 40, 48, 56, 64, 72});
    const auto angles = danhchan::TableGeometry::handFan(10);
    EXPECT_EQ(hand().Box->name(), "OwnerCards_mc");
    EXPECT_EQ(hand().Box->parent(), seat(1).get());
    EXPECT_EQ(hand().Box->x(), 60);
    EXPECT_EQ(hand().Box->y(), -15);
    for (size_t i = 0; i < hand().Cards.size(); ++i) {
        auto card = hand().GetCard(hand().Cards[i]);
        EXPECT_DOUBLE_EQ(card->rotation(), angles[i]) << i;
        EXPECT_EQ(card->scaleY(), -1);
        EXPECT_EQ(card->card->currentFrame(), 2);
        // Each card lies over the one before.
        EXPECT_EQ(hand().Box->getChildIndex(card.get()), static_cast<int>(i));
    }
    // The row style: upright, side by side.
    hand().DefragmentNgang();
    auto second = hand().GetCard(hand().Cards[1]);
    EXPECT_EQ(second->rotation(), 0);
    EXPECT_EQ(second->card->currentFrame(), 1);
    EXPECT_NEAR(second->x(), second->width() - 4.6, 1e-9);
}

TEST_F(OwnHandTest, OnTheOwnTurnAPressRaisesOneCardAndASecondLowersIt) {
    deal({0, 8, 16, 24, 32});
    myTurn(2);
    auto card = hand().GetCard(16);
    const double x = card->x(), y = card->y();
    const auto [dx, dy] = danhchan::TableGeometry::raiseOffset(card->rotation());
    press(16);
    EXPECT_TRUE(card->isSelected);
    EXPECT_EQ(hand().selectedCard, card);
    EXPECT_EQ(hand().selectedCardId, 16);
    EXPECT_NEAR(card->x(), x + dx, 1e-9);
    EXPECT_NEAR(card->y(), y + dy, 1e-9);
    // Another card: the first comes down, the new one goes up.
    press(32);
    EXPECT_FALSE(card->isSelected);
    EXPECT_NEAR(card->x(), x, 1e-9);
    EXPECT_EQ(hand().selectedCardId, 32);
    press(32);
    EXPECT_FALSE(hand().GetCard(32)->isSelected);
    EXPECT_EQ(hand().selectedCard, nullptr);
    EXPECT_EQ(hand().Cards, (std::vector<int>{0, 8, 16, 24, 32}));
}

TEST_F(OwnHandTest, OffTurnADropAfterAnotherCardMovesTheCardThere) {
    deal({0, 8, 16, 24, 32});
    play().mainBoard.currentPlayer = 2;
    // Card 0 dropped on card 24: it goes right after it.
    const auto from = visiblePoint(*hand().GetCard(0));
    const auto to = visiblePoint(*hand().GetCard(24));
    pointer.press(from);
    pointer.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    pointer.move(to);
    pointer.release(to);
    EXPECT_EQ(hand().Cards, (std::vector<int>{8, 16, 24, 0, 32}));
    EXPECT_EQ(hand().cardDrag, nullptr);
    // Dropped on its left neighbour a card keeps its place; outside the hand it goes back.
    const auto at32 = visiblePoint(*hand().GetCard(32));
    pointer.press(at32);
    pointer.release(visiblePoint(*hand().GetCard(0)));
    EXPECT_EQ(hand().Cards, (std::vector<int>{8, 16, 24, 0, 32}));
    const auto at16 = visiblePoint(*hand().GetCard(16));
    pointer.press(at16);
    pointer.move({5, 5});
    pointer.release({5, 5});
    EXPECT_EQ(hand().Cards, (std::vector<int>{8, 16, 24, 0, 32}));
    EXPECT_DOUBLE_EQ(hand().GetCard(16)->rotation(), danhchan::TableGeometry::handFan(5)[1]);
}

TEST_F(OwnHandTest, PicksWhileArrangingSetTheOrderAtTheNineteenth) {
    std::vector<int> dealt;
    for (int i = 0; i < 20; ++i) dealt.push_back(i * 5);
    deal(dealt, true);
    // Pick the cards from the last to the second: the nineteenth pick applies the order.
    std::vector<int> picks(dealt.rbegin(), dealt.rend() - 1);
    for (size_t k = 0; k < picks.size(); ++k) {
        ASSERT_TRUE(hand().startSortManually) << k;
        press(picks[k]);
        if (k + 1 < picks.size()) {
            EXPECT_EQ(hand().cardSortManuallyList.size(), k + 1);
        }
    }
    EXPECT_FALSE(hand().startSortManually);
    EXPECT_TRUE(hand().sortedCardByHand);
    auto expected = picks;
    expected.push_back(dealt.front());
    EXPECT_EQ(hand().Cards, expected);
    EXPECT_EQ(hand().TotalCard, 20);
    // The sort after a move keeps an order the player arranged.
    hand().SortAfter();
    EXPECT_EQ(hand().Cards, expected);
}

TEST_F(OwnHandTest, TheRevealEndsIn1100msWithTheClockAndTheSortedHand) {
    std::vector<int> dealt;
    for (int i = 19; i >= 0; --i) dealt.push_back(i * 4 + 1);
    hand().AddCards(dealt);
    hand().CreateArrayRotation(20);
    hand().Defragment();
    play().mainBoard.currentPlayer = 3;
    std::vector<int> timeOut;
    game->addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT,
        [&](kit::TimeOverEvent& e) { timeOut.push_back(e.data().value("playerNo", 0)); });
    hand().ShowAllCard();
    loop.advance(1090);
    EXPECT_TRUE(hand().revealing());
    loop.advance(20);
    EXPECT_FALSE(hand().revealing());
    EXPECT_FALSE(hand().startSortManually);
    EXPECT_EQ(hand().Cards, danhchan::CardGroups::SortCards(dealt));
    for (int id : dealt) EXPECT_TRUE(hand().GetCard(id)->visible()) << id;
    // Player 3's clock runs the turn time less 2 s.
    loop.advance(17900);
    EXPECT_TRUE(timeOut.empty());
    loop.advance(300);
    EXPECT_EQ(timeOut, std::vector<int>{3});
}

TEST_F(OwnHandTest, ACardTakenOutKeepsItsPlaceForTheFlight) {
    deal({0, 8, 16, 24, 32});
    auto card = hand().GetCard(24);
    const double x = card->x(), y = card->y(), r = card->rotation();
    auto out = hand().RemoveCard(24);
    ASSERT_EQ(out, card);
    EXPECT_EQ(out->parent(), nullptr);
    EXPECT_EQ(out->x(), x);
    EXPECT_EQ(out->y(), y);
    EXPECT_EQ(out->rotation(), r);
    EXPECT_EQ(hand().Cards, (std::vector<int>{0, 8, 16, 32}));
    EXPECT_EQ(hand().TotalCard, 4);
    EXPECT_EQ(hand().RemoveCard(24), nullptr);
    EXPECT_EQ(hand().TotalCard, 4);
}

}  // namespace
