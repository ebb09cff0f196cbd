/*
 * Checks how a set of cards is sorted into a play type and how triples and fours are found in a
 * hand. Fixed hands pin each type and its near misses, then the helpers are tried one by one,
 * including what they do to the order of their argument. Last, random sets from RandomSets go
 * through getType in several orders, to show that the order in which cards are picked does not
 * matter and that a straight never repeats a value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocCombinationUtils.h"

namespace {

using samloc::CardList;
using U = samloc::SamLocCombinationUtils;
using samloctest::cards;

TEST(SamLocCombinationUtils, PlayTypes) {
    struct Case {
        const char* hand;
        int type;
    };
    // Type 0 stands for a set that is no play, the empty one included.
    const Case cases[] = {
        {"", 0},
        {"5s", U::COC},
        {"As", U::COC},
        {"2h", U::COCHAI},
        {"5s 5h", U::DOI},
        {"As Ad", U::DOI},
        {"2s 2h", U::DOIHAI},
        {"5s 6s", 0},
        {"As 2s", 0},  // two cards are never a straight
        {"5s 5h 5d", U::BA},
        {"2s 2c 2h", U::BAHAI},
        {"5s 5h 6d", 0},
        {"9s 9c 9d 9h", U::TUQUY},
        {"2s 2c 2d 2h", U::TUQUYHAI},
        {"9s 9c 9d 9h 3s 3c 3d 3h", U::HAITUQUY},
        {"3s 3c 3d 3h 9s 9c 9d 9h", U::HAITUQUY},
        {"9s 3s 9c 3c 9d 3d 9h 3h", U::HAITUQUY},  // picked interleaved
        {"9s 9c 3s 3c 3d 9d 9h 3h", U::HAITUQUY},
        {"2s 2c 2d 2h Ks Kc Kd Kh", U::HAITUQUY},
        {"9s 9c 9d 9h 6s 5s 4s 3s", 0},  // a four with four other cards
        {"9s 9c 9d 9h 6s 5s 4s", 0},
        {"9s 9c 9d 9h 3s", 0},
        {"9s 9c 9d 3h 3s 3c 4d 4h", 0},
        // Straights: the A low or high after a K, the 2 as the value 2.
        {"As 2s 3s", U::SANH},
        {"2d 3s 4h", U::SANH},
        {"Qs Kd Ah", U::SANH},
        {"Js Qs Kd Ah", U::SANH},
        {"10c Js Qs Kd Ah", U::SANH},
        {"Ah 2c 3d 4s 5s", U::SANH},
        {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs", U::SANH},
        {"Qs 10s 3s 5s 9s 7s Js 4s 8s 6s", U::SANH},
        {"Ks Ad 2h", 0},  // never through K-A-2
        {"Qs Ks Ad 2h", 0},
        {"3s 5s 6s", 0},
        {"3s 4s 4d 5s", 0},
        {"3s 4s 5s 7s 9s", 0},
        // A straight has distinct face values: a second A after a K is no straight.
        {"Ks As Ad", 0},
        {"Qs Ks As Ad", 0},
        {"10c Js Qs Kd Ah As", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(U::getType(cards(c.hand)), c.type);
    }
    // Ids that are no card.
    for (const CardList& noCards : {CardList{52}, CardList{53, 53}, CardList{-1}, CardList{60},
                                    CardList{0, 1, 60}, CardList{0, 4, 99}}) {
        // One bad id spoils the whole list: 0 and 4 are 3s and 4s, but with 99 beside them the set
        // has no type.
        EXPECT_EQ(U::getType(noCards), 0);
        EXPECT_FALSE(U::isSanh(noCards));
    }
}

TEST(SamLocCombinationUtils, SetTestsLookAtTheFirstCards) {
    // A true result does not mean the list is exactly a pair, since cards after the first two are
    // ignored; getType, by contrast, gives 0 for 5s 5h 6d.
    EXPECT_TRUE(U::isDoi(cards("5s 5h 9c")));
    EXPECT_FALSE(U::isDoi(cards("5s 9c 5h")));
    // A list shorter than the set asked for gives false.
    EXPECT_FALSE(U::isDoi(cards("5s")));
    EXPECT_TRUE(U::isDoiHai(cards("2s 2h 5c")));
    EXPECT_FALSE(U::isDoiHai(cards("As Ah")));
    EXPECT_TRUE(U::isBa(cards("Ks Kh Kd 3s")));
    EXPECT_FALSE(U::isBa(cards("Ks Kh")));
    EXPECT_TRUE(U::isTuQuy(cards("9s 9c 9d 9h 3s")));
    // All four nines are there, but the 3s stands among the first four cards.
    EXPECT_FALSE(U::isTuQuy(cards("9s 9c 9d 3s 9h")));
}

TEST(SamLocCombinationUtils, StraightsHoldingATwoAndEndingKingAce) {
    EXPECT_TRUE(U::checkHaveSanh12(cards("As 2s 3s")));
    // The ace is not needed: a 2 inside a valid straight is enough, while 2s 2h fails because it
    // is no straight.
    EXPECT_TRUE(U::checkHaveSanh12(cards("4h 2s 3s")));
    EXPECT_TRUE(U::checkHaveSanh12(cards("As 2s 3s 4c")));
    EXPECT_FALSE(U::checkHaveSanh12(cards("3s 4s 5s")));
    EXPECT_FALSE(U::checkHaveSanh12(cards("Qs Ks As")));
    EXPECT_FALSE(U::checkHaveSanh12(cards("2s 2h")));
    EXPECT_FALSE(U::checkHaveSanh12(cards("2s")));

    // The values run downwards, so the ace, being 1, comes last although it plays above the K; {3,
    // 2, 1} ends in an ace too, but a low one.
    EXPECT_TRUE(U::isSanhHaveDzachInValue({13, 12, 1}));
    EXPECT_TRUE(U::isSanhHaveDzachInValue({13, 12, 11, 10, 1}));
    EXPECT_FALSE(U::isSanhHaveDzachInValue({13, 12, 11}));
    EXPECT_FALSE(U::isSanhHaveDzachInValue({3, 2, 1}));
    EXPECT_FALSE(U::isSanhHaveDzachInValue({}));
}

TEST(SamLocCombinationUtils, TriplesOfAHandWithAFourAndTwoThrees) {
    // Not const, because getXamCo reorders the hand it is given.
    CardList hand = cards("5s 9c Ks 9s 5d Kh 9h 5c 9d Kc");
    const CardList triples = U::getXamCo(hand);
    EXPECT_EQ(triples, cards("Kh Kc Ks 9h 9d 9c 5d 5c 5s"));  // the 9 of spades is left over
    EXPECT_EQ(hand, cards("Kh Kc Ks 9h 9d 9c 9s 5d 5c 5s"));  // sorted in place, descending

    // Four fives yield one triple of the three highest suits; the 5s left over and the two threes
    // add nothing.
    CardList four = cards("5s 5h 5d 5c 3s 3d");
    EXPECT_EQ(U::getXamCo(four), cards("5h 5d 5c"));
    CardList none = cards("5s 5h 7d 7c 2s");
    EXPECT_TRUE(U::getXamCo(none).empty());
    // The hand is sorted even when no triple is found, and by card id, which puts the 2 on top.
    EXPECT_EQ(none, cards("2s 7d 7c 5h 5s"));
}

TEST(SamLocCombinationUtils, FourOfAValuePresentOrAbsent) {
    const CardList hand = cards("2h 5s 2s Ac 2d As 2c Ah Ad 9s");
    // The four comes back in ascending suit order, however it was scattered through the hand.
    EXPECT_EQ(U::getTuQuy(hand, 2), cards("2s 2c 2d 2h"));
    EXPECT_EQ(U::getTuQuy(hand, 1), cards("As Ac Ad Ah"));
    EXPECT_EQ(hand, cards("2h 5s 2s Ac 2d As 2c Ah Ad 9s"));  // the argument keeps its order
    EXPECT_TRUE(U::getTuQuy(hand, 9).empty());
    // Three twos give an empty list, not a partial one.
    EXPECT_TRUE(U::getTuQuy(cards("2h 2s 2c 5d"), 2).empty());
    EXPECT_TRUE(U::getTuQuy({}, 2).empty());
}

TEST(SamLocCombinationUtils, RichOrPoorSamCountsAceAndTwoAsLow) {
    // Gives 1 while no face value is above 10, and a single J, Q or K turns it to 2, as with As
    // Js.
    EXPECT_EQ(U::isSamGiau_SamNgheo(cards("As 2s 10h 3c")), 1);
    EXPECT_EQ(U::isSamGiau_SamNgheo(cards("As Js")), 2);
    EXPECT_EQ(U::isSamGiau_SamNgheo(cards("3s Kh")), 2);
    EXPECT_EQ(U::isSamGiau_SamNgheo(cards("Qd")), 2);
    // With no card above 10 to be found, an empty hand counts as 1.
    EXPECT_EQ(U::isSamGiau_SamNgheo({}), 1);
}

// Random card sets: ten-card hands and their subsets, and straights with a card added.
class RandomSets {
  public:
    // The same seed yields the same sets, so a failure can be repeated.
    explicit RandomSets(uint64_t seed) : rng_(seed) {}
    CardList next() {
        // About one set in four is built around a run, since hands drawn at random are seldom
        // straights.
        if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) return straightWithExtra();
        CardList deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        // Taking the front of a shuffled deck guarantees that no card comes twice.
        std::shuffle(deck.begin(), deck.end(), rng_);
        const int n = std::uniform_int_distribution<int>(1, 10)(rng_);
        return CardList(deck.begin(), deck.begin() + n);
    }

  private:
    // A run of face values (by rank, so the A stands high) with one more card of a value that
    // may already be in it.
    CardList straightWithExtra() {
        const int length = std::uniform_int_distribution<int>(3, 9)(rng_);
        // The top rank is at most 12 - length + length - 1 = 11, the ace, so the run itself never
        // takes in the 2 at rank 12.
        const int low = std::uniform_int_distribution<int>(0, 12 - length)(rng_);
        CardList out;
        for (int r = low; r < low + length; ++r)
            out.push_back(4 * r + suit());
        const int r = std::uniform_int_distribution<int>(0, 12)(rng_);
        int extra = 4 * r + suit();
        // If the very same card is already in the run it is not added again, and the set stays a
        // plain straight.
        if (std::find(out.begin(), out.end(), extra) == out.end()) out.push_back(extra);
        std::shuffle(out.begin(), out.end(), rng_);
        return out;
    }
    int suit() { return std::uniform_int_distribution<int>(0, 3)(rng_); }
    std::mt19937_64 rng_;
};

TEST(SamLocCombinationUtils, TypeDoesNotDependOnOrderAndNoStraightRepeatsAValue) {
    RandomSets sets(27);
    std::mt19937_64 rng(5);
    int straights = 0;
    for (int i = 0; i < 20000; ++i) {
        CardList set = sets.next();
        const int type = U::getType(set);
        // The type found for the first order is the yardstick for three further shuffles of the
        // same cards.
        for (int k = 0; k < 3; ++k) {
            std::shuffle(set.begin(), set.end(), rng);
            ASSERT_EQ(U::getType(set), type) << ::testing::PrintToString(set);
        }
        if (type == U::SANH) {
            ++straights;
            const auto values = U::changeListCardToListValueCard(set);
            // A set drops repeats, so equal sizes mean that no face value occurs twice.
            ASSERT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size())
                << ::testing::PrintToString(set);
        }
    }
    // Some 5000 of the 20000 sets start from a run, which leaves ample room above this floor.
    EXPECT_GT(straights, 1000);  // the property was tried on straights
}

}  // namespace
