/*
 * Checks how PhomSearch splits a hand into melds and how it recognises a khan hand, using hands
 * written as text. Each table row goes through both splitters, and the results are compared
 * exactly, so the order of the melds and of the cards inside them matters as much as the choice of
 * melds.
 */
#include "games/phom/rules/PhomSearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "PhomCards.h"

namespace {

using phomtest::cards;
using u::Cards;
using u::PhomSearch;

TEST(PhomSearch, TheSplitsTryEveryWayAndKeepTheirOwnMeasure) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<Cards> best, widest;
    };
    const Case cases[] = {
        {"a four lends a card to a run",
         "7S 7C 7D 7H 8H 9H",
         {cards("9H 8H 7H"), cards("7D 7C 7S")},
         {cards("9H 8H 7H"), cards("7D 7C 7S")}},
        {"points over cards: the Ks and Qs beat two small runs",
         "KS KC KD QH JH TH AS 2S 3S 4D",
         {cards("KD KC KS"), cards("QH JH TH"), cards("3S 2S AS")},
         {cards("KD KC KS"), cards("QH JH TH"), cards("3S 2S AS")}},
        {"a run gives its end to a set",
         "5S 5C 5D 6D 7D 8D",
         {cards("8D 7D 6D"), cards("5D 5C 5S")},
         {cards("8D 7D 6D"), cards("5D 5C 5S")}},
        {"a set against a longer run",
         "4H 5H 6H 7H 7S 7C",
         {cards("7H 7C 7S"), cards("6H 5H 4H")},
         {cards("7H 7C 7S"), cards("6H 5H 4H")}},
        {"nothing", "AS 3D 5C 7H 9S JD KC", {}, {}},
        {"no cards", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomSearch::bestSplit(cards(c.hand)), c.best);
        EXPECT_EQ(PhomSearch::widestSplit(cards(c.hand)), c.widest);
    }
    // The 2S goes to the set: a run of four would leave two 2s.
    EXPECT_EQ(PhomSearch::bestSplit(cards("2S 2C 2D 3S 4S 5S 9H 9D 9C")),
              (std::vector<Cards>{cards("9H 9D 9C"), cards("5S 4S 3S"), cards("2D 2C 2S")}));
    // Ids count four to a rank from the ace, so a seven starts at 6 * 4 = 24 and 25, 26, 27 are
    // 7C, 7D, 7H. The -1 and 52 are no faces and must be dropped.
    EXPECT_EQ(PhomSearch::bestSplit({-1, 52, 27, 26, 25}), std::vector<Cards>{cards("7H 7D 7C")});
}

TEST(PhomSearch, KhanHasNoTwoCardsThatCouldShareAMeld) {
    // Ranks in each suit lie three apart and no rank occurs twice, so no pair can grow into a run
    // or a set.
    EXPECT_TRUE(PhomSearch::isKhan(cards("AS 4S 7S 2C 5C 8C 3D 6D 9D")));
    EXPECT_TRUE(PhomSearch::isKhan(cards("AS 4S 7S TS KS 2H 5H 8H JH QD")));
    // One missing rank is close enough: a 7D would join these two into a run.
    EXPECT_FALSE(PhomSearch::isKhan(cards("AS 4S 7S 2C 5C 8C 3D 6D 8D")));  // 6D 8D
    EXPECT_FALSE(PhomSearch::isKhan(cards("AS 4S 7S 2C 5C 8C 3D 6D 7H")));  // 7S 7H
    EXPECT_TRUE(PhomSearch::isKhan({}));
}

}  // namespace
