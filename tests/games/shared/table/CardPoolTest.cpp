// The cards of a table: handed out again once freed, wherever they were freed, and never after
// the pool let them go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardPool.h"
#include "kit/disposable/VTSprite.h"

namespace {

int asBack(int) {
    return 52;
}

TEST(CardPool, AFreedCardIsHandedOutAgainAndOnlyOnce) {
    games::CardPool pool{&asBack};
    auto a = pool.createCardById(7);
    auto b = pool.createCardById(7);
    EXPECT_NE(a, b);  // two of one id at once
    EXPECT_EQ(pool.createCardById(8)->cardId, 8);
    b->reset();
    b->reset();  // freed twice, still one free card
    EXPECT_EQ(pool.createCardById(7), b);
    EXPECT_NE(pool.createCardById(7), b);
    EXPECT_EQ(pool.pool.size(), 4u);
    // All free at once: each is handed out again before any new one is made.
    pool.reset();
    std::vector<std::shared_ptr<games::Card_mc>> again;
    for (int i = 0; i < 3; ++i) again.push_back(pool.createCardById(7));
    EXPECT_EQ(pool.pool.size(), 4u);
    for (const auto& card : again) EXPECT_TRUE(card->inUse);
    // Let go by the pool, a card still shown and freed later comes back to nobody.
    pool.clearUI();
    a->reset();
    EXPECT_NE(pool.createCardById(7), a);
    EXPECT_EQ(pool.pool.size(), 1u);
}

// Among thousands of cards in use, the one freed is the one handed out: none is made anew.
TEST(CardPool, AmongThousandsTheFreedCardComesBack) {
    games::CardPool pool{&asBack};
    std::vector<std::shared_ptr<games::Card_mc>> held;
    for (int i = 0; i < 5000; ++i) held.push_back(pool.createCardById(53));
    held[2500]->reset();
    EXPECT_EQ(pool.createCardById(53), held[2500]);
    EXPECT_EQ(pool.pool.size(), 5000u);
}

// A row holds at most a hand, however many cards it is given.
TEST(CardPool, ARowTakesNoMoreThanItsHand) {
    games::CardPool pool{&asBack};
    games::BoxCards row(std::make_shared<kit::VTSprite>(), 30, 1, &pool);
    row.AddCards(std::vector<int>(6000, games::BoxCards::BACK));
    EXPECT_EQ(row.cards().size(), 13u);
    EXPECT_EQ(row.Box->numChildren(), 13);
    EXPECT_EQ(pool.pool.size(), 13u);
    row.maxCards = 10;
    row.RemoveAll();
    row.AddCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(row.cards().size(), 10u);
}

}  // namespace
