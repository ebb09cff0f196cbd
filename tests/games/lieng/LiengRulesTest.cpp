#include <gtest/gtest.h>

#include <optional>

#include "games/lieng/rules/LiengRules.h"
#include "games/lieng/rules/LiengUser.h"

using lieng::LiengRules;

TEST(LiengRules, CardIdsAndTheirSprites) {
    struct Case {
        int id, value, suit;
        std::optional<int> sprite;
    };
    const Case cases[] = {
        {0, 2, 1, 4},
        {47, 13, 4, 51},
        {48, 1, 1, 0},
        {51, 1, 4, 3},
        {52, 0, 0, 52},
        {53, 0, 0, 52},
        {54, 0, 0, std::nullopt},
        {-3, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiengRules::getSSCardId(c.id), c.sprite) << c.id;
        EXPECT_EQ(LiengRules::getCardValue(c.id), c.value) << c.id;
        EXPECT_EQ(LiengRules::getCardStyle(c.id), c.suit) << c.id;
    }
    EXPECT_EQ(LiengRules::CARDS.size(), 52u);
}

TEST(LiengRules, ANewPlayerRecordIsInPlayWithNothing) {
    lieng::LiengUser u;
    EXPECT_TRUE(u.isAvailable);
    EXPECT_FALSE(u.isLeave);
    EXPECT_TRUE(u.listCards.empty());
    EXPECT_EQ(u.coin, 0);
    u.addListCards({4, 9});
    u.addCard(51);
    EXPECT_EQ(u.listCards, (std::vector<int>{4, 9, 51}));
}
