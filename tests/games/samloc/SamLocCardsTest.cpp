/*
 * Checks what SamLocCards says of a card id: its value, suit, colour and the id the framework
 * draws it by. One test compares the 52 ids with formulas, and another pins a few cards by hand,
 * so a mistake in a formula would not go unnoticed. The rest cover ids outside the deck and the
 * list helpers.
 */
#include <gtest/gtest.h>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocCards.h"

namespace {

using samloc::SamLocCards;
using samloctest::card;

TEST(SamLocCards, EveryIdHasItsValueSuitColourAndFrameworkId) {
    // Rank r of id 4r + (suit - 1): 3 ... 10, J, Q, K, A, 2.
    const int faceOfRank[13] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2};
    for (int id = 0; id < 52; ++id) {
        SCOPED_TRACE(id);
        const int suit = id % 4 + 1;
        EXPECT_EQ(SamLocCards::CARDS[id].value, faceOfRank[id / 4]);
        EXPECT_EQ(SamLocCards::CARDS[id].suit, suit);
        EXPECT_EQ(SamLocCards::getCardValue(id), faceOfRank[id / 4]);
        EXPECT_EQ(SamLocCards::getColor(id), suit <= 2 ? SamLocCards::BLACK : SamLocCards::RED);
        // The framework counts from the ace, so 3s moves from 0 to 8 and As from 44 to 0.
        EXPECT_EQ(SamLocCards::getSSCardId(id), id <= 43 ? id + 8 : id - 44);
    }
    // Face-down cards show the host's back.
    EXPECT_EQ(SamLocCards::getSSCardId(52), 52);
    EXPECT_EQ(SamLocCards::getSSCardId(53), 52);
}

TEST(SamLocCards, NamedConversions) {
    struct Case {
        const char* name;
        int id;
        int framework;
    };
    // Kh and As sit on either side of the point where adding 8 gives way to subtracting 44.
    const Case cases[] = {
        {"3s", 0, 8}, {"Kh", 43, 51}, {"As", 44, 0}, {"2s", 48, 4}, {"2h", 51, 7}, {"10d", 30, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(card(c.name), c.id);
        EXPECT_EQ(SamLocCards::getSSCardId(c.id), c.framework);
    }
}

TEST(SamLocCards, IdsThatAreNoCardHaveNoValueAndShowTheBack) {
    // -1 and 52 lie just outside the valid ids 0 to 51.
    for (int id : {-1, 52, 53, 54, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SamLocCards::getCardValue(id), 0);
        EXPECT_EQ(SamLocCards::getColor(id), 0);
        EXPECT_EQ(SamLocCards::getSSCardId(id), SamLocCards::FRAMEWORK_BACK);
    }
}

TEST(SamLocCards, ListHelpers) {
    // The result holds face values in the order given, so A is 1 and 2 is 2 although both rank
    // above K.
    EXPECT_EQ(SamLocCards::changeListCardToListValueCard(samloctest::cards("As 2h Kd 10c")),
              (std::vector<int>{1, 2, 13, 10}));
    EXPECT_TRUE(SamLocCards::isExistInThisArr(7, {3, 7}));
    EXPECT_FALSE(SamLocCards::isExistInThisArr(7, {3, 8}));
    EXPECT_FALSE(SamLocCards::isExistInThisArr(7, {}));
}

}  // namespace
