/*
 * Tests the helpers that work on plain lists of card ids: recognising a whole meld, listing the
 * melds inside a hand, and small list functions. The first two check each other, since melds
 * listed from a mixed hand are passed back to the whole-meld test.
 */
#include "games/phom/rules/PhomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PhomCards.h"

namespace {

using phomtest::card;
using phomtest::cards;
using u::Cards;
using u::PhomUtils;

TEST(PhomUtils, AWholeMeldInAnyOrder) {
    struct Case {
        Cards cards;
        bool whole;
    };
    const Case cases[] = {
        {cards("7S 7D 7H"), true},
        {cards("7H 7S 7D 7C"), true},
        {cards("7H 7S 7D 6S"), false},  // the three-card test passes this one
        {cards("AH 2H 3H"), true},
        {cards("3H AH 2H"), true},
        {cards("QH KH AH"), false},
        {cards("KH AH 2H"), false},
        {cards("4D 5D 6D 7D 8D 9D TD JD QD KD"), true},
        {cards("4D 5D 6D 8D"), false},
        {cards("4D 5D 6C"), false},
        {cards("7S 7D"), false},
        {{27, 27, 26}, false},  // an id twice
        {{31, 27, 27, 23}, false},
        {{7, 3, -1}, false},
        {{52, 52, 52}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhomUtils::isWholePhom(c.cards), c.whole) << phomtest::text(c.cards);
}

TEST(PhomUtils, EveryWholeMeldWithinAHand) {
    const Cards hand = cards("7S 7C 7D 7H 8H 9H 2S");
    auto melds = PhomUtils::wholePhomsWithin(hand);
    // Both sides are sorted, so the order of the melds is left open, but the cards inside each
    // meld must run from high to low.
    std::sort(melds.begin(), melds.end());
    // Four sevens give the full set and its four triples; the heart run makes six. The 2S joins
    // nothing.
    std::vector<Cards> expected = {
        cards("7H 7D 7C 7S"), cards("7H 7D 7C"), cards("7H 7D 7S"),
        cards("7H 7C 7S"),    cards("7D 7C 7S"), cards("9H 8H 7H"),
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(melds, expected);
    // A run of five holds every stretch of three or more.
    EXPECT_EQ(PhomUtils::wholePhomsWithin(cards("AH 2H 3H 4H 5H")).size(), 6u);
    for (const auto& m : PhomUtils::wholePhomsWithin(cards("AH 2H 3H 4H 5H 5S 5D 9C")))
        EXPECT_TRUE(PhomUtils::isWholePhom(m)) << phomtest::text(m);
    EXPECT_TRUE(PhomUtils::wholePhomsWithin({-1, 52, 53, 60}).empty());
}

TEST(PhomUtils, ListHelpers) {
    Cards list = {5, 9, 5, 1};
    // Each id removes one copy: the first 5 goes, the second stays behind the 9, and the absent 7
    // is ignored.
    PhomUtils::removeCards(list, {5, 7, 1});
    EXPECT_EQ(list, (Cards{9, 5}));
    EXPECT_TRUE(PhomUtils::holds(list, 9));
    EXPECT_FALSE(PhomUtils::holds(list, 1));
    EXPECT_EQ(PhomUtils::sortedDesc({1, 9, 5}), (Cards{9, 5, 1}));
    EXPECT_EQ(PhomUtils::points(cards("KH AS 7D")), 21);
    EXPECT_TRUE(PhomUtils::follows(card("3H"), card("2H")));
    EXPECT_FALSE(PhomUtils::follows(card("AH"), -1));
    // Dividing by four would put 52 and 53 in the same rank, 13, so ids beyond 51 have to be ruled
    // out separately.
    EXPECT_FALSE(PhomUtils::sameRank(52, 53));
}

}  // namespace
