/*
 * Checks the card id mapping, a fresh player record and the board's lookup of players by number
 * and by user id. The board test runs as one sequence on a single board, from no list through a
 * long and a short one to a clear, so each step starts from the records that the step before left
 * behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/lieng/rules/LiengBoard.h"
#include "games/lieng/rules/LiengRules.h"
#include "games/lieng/rules/LiengUser.h"

using lieng::LiengRules;

TEST(LiengRules, CardIdsAndTheirSprites) {
    struct Case {
        int id, value, suit;
        std::optional<int> sprite;
    };
    // Ids run by value from 2 up to the ace, four suits each, while the sprites start with the
    // ace. Id 47 is 47 / 4 + 2 = 13 and 47 % 4 + 1 = 4, and its sprite is (13 - 1) * 4 + 3 = 51.
    // Ids 52 and 53 share one sprite and have no value or suit; beyond them there is no sprite.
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

TEST(LiengBoard, RecordsComeOnlyFromAListOrAClearAndAClearMatchesNobody) {
    using lieng::LiengBoard;
    LiengBoard b;
    EXPECT_EQ(b.getUserByPlayerNo(1), nullptr);  // none before the first list
    EXPECT_EQ(b.getTotalPlayer(), 2);

    // Seven entries: the board holds six, but counts the list's length.
    std::vector<LiengBoard::Entry> list;
    // Player 2 is entered as folded and player 3 as having left.
    for (int i = 1; i <= 7; ++i)
        list.push_back({100.0 + i, i, i, 10.0 * i, i == 2, i == 3});
    b.updateInfoAllUser(list);
    EXPECT_EQ(b.getTotalPlayer(), 7);
    EXPECT_EQ(b.getUserByPlayerNo(7), nullptr);
    EXPECT_EQ(b.getUserById(107), nullptr);
    EXPECT_EQ(b.getPlayerNoByID(106), 6);
    EXPECT_EQ(b.getUserById(106, 5), nullptr);  // only numbers up to the one asked
    EXPECT_TRUE(b.isPlaying(101));
    EXPECT_FALSE(b.isPlaying(102));  // folded
    EXPECT_TRUE(b.getUserByPlayerNo(3)->isLeave);
    EXPECT_EQ(b.getUserByPlayerNo(4)->coinFollow, 40);
    b.userExit(101);
    EXPECT_FALSE(b.isPlaying(101));

    // A shorter list empties the records beyond it.
    b.updateInfoAllUser({{201, 1, 1, 0, false, false}});
    // The record itself stays and only its number drops to 0, so a non-null result does not mean
    // that someone plays under that number.
    ASSERT_NE(b.getUserByPlayerNo(2), nullptr);
    EXPECT_EQ(b.getUserByPlayerNo(2)->playerNo, 0);
    EXPECT_EQ(b.getUserById(102), nullptr);

    // Cleared records are player 0 of nobody: not even user id 0 finds one.
    b.clearAllUserInBoard();
    ASSERT_NE(b.getUserByPlayerNo(6), nullptr);
    EXPECT_EQ(b.getUserById(0), nullptr);
    EXPECT_FALSE(b.isPlaying(0));
    // A user who is not found also gives number 0, the same as nobody.
    EXPECT_EQ(b.getPlayerNoByID(201), 0);
}
