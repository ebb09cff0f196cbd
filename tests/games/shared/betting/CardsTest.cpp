#include <gtest/gtest.h>

#include <optional>

#include "games/shared/betting/Cards.h"

using betting::Cards;

TEST(Cards, IdsGiveValueSuitAndTheSharedSprite) {
    struct Case {
        int id, value, suit;
        std::optional<int> sprite;
    };
    const Case cases[] = {
        {0, 2, 1, 4},     // two of spades
        {3, 2, 4, 7},     // two of hearts
        {8, 4, 1, 12},    // four of spades
        {40, 12, 1, 44},  // queen of spades
        {47, 13, 4, 51},  // K of hearts
        {48, 1, 1, 0},    // ace of spades
        {51, 1, 4, 3},    // ace of hearts
        {52, 0, 0, 52},   // face down: the back
        {53, 0, 0, 52},   // hidden: the back
        {54, 0, 0, std::nullopt},
        {-1, 0, 0, std::nullopt},
        {521, 0, 0, std::nullopt},  // a row's placeholder is never a sprite
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cards::getCardValue(c.id), c.value) << c.id;
        EXPECT_EQ(Cards::getCardStyle(c.id), c.suit) << c.id;
        EXPECT_EQ(Cards::spriteId(c.id), c.sprite) << c.id;
    }
}

TEST(Cards, TheTableIsTheIdFormulaAndRanksPutTheAceOnTop) {
    for (int id = 0; id < 52; ++id) {
        const auto card = Cards::CARDS[id];
        EXPECT_EQ(Cards::idOf(card.value, card.suit), id);
        // The shared sprites number 4 × (value − 1) + suit − 1 with the ace as 1.
        EXPECT_EQ(Cards::spriteId(id), 4 * (card.value - 1) + card.suit - 1);
        if (id > 0) {
            EXPECT_GE(Cards::rank(id), Cards::rank(id - 1));
        }
    }
    EXPECT_EQ(Cards::rank(48), 14);
    EXPECT_EQ(Cards::rank(47), 13);
    EXPECT_EQ(Cards::rank(52), 0);
}
