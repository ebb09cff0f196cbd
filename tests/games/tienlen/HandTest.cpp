// The own hand under the pointer: taps and swipes in the own turn, drags outside it, the sort.
#include <gtest/gtest.h>

#include "CardNames.h"
#include "host/board/CompoSettingM.h"
#include "TableFixture.h"

namespace {

using namespace tlmntest;
using tlmn::Cards;

const Cards HAND = cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S");

class HandTest : public TableFixture {
  protected:
    runtime::Point middle(int id) {
        const auto b = hand().getCardMC(id)->getBounds(nullptr);
        return {b.x + 20, b.y + 60};
    }
    std::vector<double> xs() {
        std::vector<double> out;
        for (int id : hand().cards()) out.push_back(hand().getCardMC(id)->x());
        return out;
    }
};

TEST_F(HandTest, TapsAndSwipesInTheOwnTurn) {
    // Without the rules panel in the settings dialog there is no automatic choice: a swipe
    // selects just the cards it crosses.
    host->globalComponents->compoSetting()->setCompoLuatGame(nullptr);
    dealt(HAND, 1);
    tapCard(card("9D"));
    EXPECT_DOUBLE_EQ(hand().getCardMC(card("9D"))->y(), -17);
    EXPECT_TRUE(table().cancel_btn()->visible());
    tapCard(card("9D"));
    EXPECT_DOUBLE_EQ(hand().getCardMC(card("9D"))->y(), 0);
    EXPECT_FALSE(table().cancel_btn()->visible());
    EXPECT_FALSE(table().play_btn()->visible());
    // A swipe across five cards toggles each once; a raised one goes down.
    tapCard(card("8C"));
    const Cards row = hand().cards();  // highest first
    const auto from = std::find(row.begin(), row.end(), card("10H")) - row.begin();
    pointer.press(middle(row[from]));
    for (int i = 1; i <= 4; ++i) pointer.move(middle(row[from + i]));
    pointer.release(middle(row[from + 4]));
    for (int i = 0; i <= 4; ++i) {
        const double expected = row[from + i] == card("8C") ? 0 : -17;
        EXPECT_DOUBLE_EQ(hand().getCardMC(row[from + i])->y(), expected) << names({row[from + i]});
    }
    EXPECT_EQ(hand().selectedCards.size(), 4u);
    EXPECT_EQ(hand().cards(), row);  // nothing reordered
    // Unselect-all lowers everything.
    click(*table().cancel_btn());
    EXPECT_TRUE(hand().selectedCards.empty());
    for (int id : hand().cards()) EXPECT_DOUBLE_EQ(hand().getCardMC(id)->y(), 0);
}

TEST_F(HandTest, DragsReorderWhileAnotherPlayerIsOnTurn) {
    dealt(HAND, 2);
    const Cards row = hand().cards();
    tapCard(row[0]);  // a press and release in place toggles
    EXPECT_DOUBLE_EQ(hand().getCardMC(row[0])->y(), -17);
    // Card A dropped onto card B goes just after B and toggles; the raised one stays up.
    const int a = row[2], b = row[6];
    pointer.press(middle(a));
    pointer.move({middle(a).x + 100, middle(a).y});
    pointer.move(middle(b));
    pointer.release(middle(b));
    const Cards after = hand().cards();
    const auto at = std::find(after.begin(), after.end(), b) - after.begin();
    ASSERT_LT(at + 1, static_cast<long>(after.size()));
    EXPECT_EQ(after[at + 1], a);
    EXPECT_DOUBLE_EQ(hand().getCardMC(a)->y(), -17);
    EXPECT_DOUBLE_EQ(hand().getCardMC(row[0])->y(), -17);
    // Dragged upward past the limits and let go there: old order, all down, nothing selected.
    const Cards before = hand().cards();
    pointer.press(middle(before[4]));
    pointer.move({middle(before[4]).x, middle(before[4]).y - 300});
    pointer.release({middle(before[4]).x, middle(before[4]).y - 300});
    EXPECT_EQ(hand().cards(), before);
    EXPECT_TRUE(hand().selectedCards.empty());
    for (int id : hand().cards()) EXPECT_DOUBLE_EQ(hand().getCardMC(id)->y(), 0);
}

TEST_F(HandTest, SortAndSpreads) {
    dealt(HAND, 2);
    Cards desc = HAND;
    std::sort(desc.rbegin(), desc.rend());
    EXPECT_EQ(hand().cards(), desc);
    click(*table().sort_btn());
    EXPECT_EQ(hand().cards(), HAND);
    click(*table().sort_btn());
    EXPECT_EQ(hand().cards(), desc);
    // 13 cards 93 apart; 10 left are 113 apart and the row is centred again; at 6, side by side.
    hand().removeCards(cards("3S 4C 5D"));
    EXPECT_DOUBLE_EQ(xs()[1], 113);
    EXPECT_DOUBLE_EQ(hand().Box->x(), -258 + std::abs(1280 - (9 * 113 + 151)) / 2);
    hand().Sort();
    EXPECT_DOUBLE_EQ(xs()[1], 93);  // the sort keeps the base step
    hand().removeCards(cards("6H 7S 8C 9D"));
    EXPECT_DOUBLE_EQ(xs()[1], 151);
    EXPECT_TRUE(hand().hasTheseCards({}));
    EXPECT_FALSE(hand().hasTheseCards(cards("3S")));
}

TEST_F(HandTest, OtherPlayersRowsHoldThreeBacks) {
    dealt(HAND, 2);
    auto* row = seat(2)->getBoxCards();
    for (int i = 0; i < 5; ++i) row->initCardForOtherUser();
    EXPECT_EQ(row->cards(), Cards(3, 53));
    row->AddCards(Cards(6, 53));
    row->removeCardForVIP(2, 0);
    EXPECT_EQ(row->cards(), Cards(3, 53));
    EXPECT_EQ(row->Box->numChildren(), 3);
}

}  // namespace
