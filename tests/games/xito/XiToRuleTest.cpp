/*
 * Checks the card arithmetic of XiToRule without any table or server: how a card id maps to a
 * sprite and a value, and which cards of a five-card hand form a given combination. Both tests
 * walk a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/xito/rules/XiToRule.h"

using xito::XiToRule;
using Ids = std::vector<int>;

TEST(XiToRule, CardIdsBecomeSharedSpritesAndPlaceholdersNever) {
    // Ids 0 to 51 move up by four and wrap at 52: 47 gives 51, and 48 gives 0. Both 52 and 53 give
    // the card back, 52; anything above or below has no sprite.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 4},
        {47, 51},
        {48, 0},
        {53, 52},
        {52, 52},
        {54, std::nullopt},
        {-1, std::nullopt},
        {520, std::nullopt},
        {521, std::nullopt},
        {524, std::nullopt},
    };
    for (const auto& [id, sprite] : cases)
        EXPECT_EQ(XiToRule::getSSCardId(id), sprite) << id;
    EXPECT_EQ(XiToRule::getCardValue(48), 1);
    EXPECT_EQ(XiToRule::getCardValue(47), 13);
    EXPECT_EQ(XiToRule::getCardStyle(51), XiToRule::CO);
    // The row index counts from 0, so 4 is the fifth card.
    EXPECT_EQ(XiToRule::rowPlaceholder(4), XiToRule::HIDDEN_FIFTH);
}

TEST(XiToRule, TheCardsThatFormTheCombination) {
    struct Case {
        const char* what;
        Ids cards;
        int code;
        Ids want;
    };
    // Cards of one value share id / 4: in {4, 20, 21, 40, 50} the quotients are 1, 5, 5, 10 and
    // 12, so the pair is 20 and 21. By the same division 52 and 53 would both give 13, which is
    // why hidden cards need the last row.
    const Case cases[] = {
        {"four fours above the two", {3, 8, 9, 10, 11}, XiToRule::TU_QUY, {8, 9, 10, 11}},
        {"four fours below the queen", {8, 9, 10, 11, 40}, XiToRule::TU_QUY, {8, 9, 10, 11}},
        {"three in the middle", {0, 12, 13, 14, 51}, XiToRule::SAM_CO, {12, 13, 14}},
        {"three at the front", {0, 1, 2, 29, 51}, XiToRule::SAM_CO, {0, 1, 2}},
        {"three at the end", {0, 5, 40, 41, 42}, XiToRule::SAM_CO, {40, 41, 42}},
        {"two pairs apart", {0, 1, 20, 40, 41}, XiToRule::THU, {0, 1, 40, 41}},
        {"two pairs together", {5, 20, 21, 40, 41}, XiToRule::THU, {20, 21, 40, 41}},
        {"a pair", {4, 20, 21, 40, 50}, XiToRule::DZACH, {20, 21}},
        {"high card: all five in order",
         {50, 4, 33, 12, 20},
         XiToRule::MAU_THAU,
         {4, 12, 20, 33, 50}},
        {"the hole card still face down", {521, 8, 9, 10, 11}, XiToRule::TU_QUY, {}},
        {"four cards", {8, 9, 10, 11}, XiToRule::TU_QUY, {}},
        {"folded", {8, 9, 10, 11, 40}, XiToRule::UP_BAI, {}},
        {"a code outside the table", {8, 9, 10, 11, 40}, 11, {}},
        // The hidden fifth card matches no value; all-five codes keep it.
        {"a pair beside the hidden fifth", {20, 21, 30, 40, 524}, XiToRule::DZACH, {20, 21}},
        {"a three beside the hidden fifth", {0, 20, 21, 22, 524}, XiToRule::SAM_CO, {20, 21, 22}},
        {"a flush with the hidden fifth", {0, 4, 8, 12, 524}, XiToRule::THUNG, {0, 4, 8, 12, 524}},
        {"two hidden cards pair nothing", {0, 7, 20, 52, 53}, XiToRule::DZACH, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XiToRule::getCompoCardlist(c.cards, c.code), c.want) << c.what;
}
