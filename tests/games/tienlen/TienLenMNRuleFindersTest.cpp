/*
 * Checks the finders of TienLenMNRule, which pick pairs, fours of a kind and runs of pairs out of
 * a hand: first on their own, then around a tapped card, then against a table to beat. Rows name
 * the cards as text, cards() turns them into ids, and names() or shown() turns the answer back, so
 * the order of the found cards is compared too. Some finders sort the lists they are given, so
 * those tests keep named lists and look at them again after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "CardNames.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace {

using tlmn::Cards;
using tlmntest::cards;
using tlmntest::names;
using R = tlmn::TienLenMNRule;

// Keeps two kinds of nothing apart: nullopt reads "null", an empty list reads "".
std::string shown(const std::optional<Cards>& found) {
    return found ? names(*found) : "null";
}

// A finder's answer to the table for a tapped card of the hand.
struct TapRow {
    const char* table;
    const char* hand;
    const char* tapped;
    const char* found;
};

// The walk pairs a card with a later one of its value and resumes after that partner. In 3S 4S 3C
// 4C the partner of 3S is the third card, so 4S is stepped over and the 4C left finds none: one
// pair, not two. A caller that wants the pair of each value must sort the list first.
TEST(TienLenMNRuleFinders, GetDoiGivesOnePairPerValueInListOrder) {
    struct Row {
        const char* list;
        bool twos;
        const char* pairs;
    };
    const Row rows[] = {
        {"3S 3C 3D 4S 4C", false, "3S 3C 4S 4C"},
        {"5S 5C 5D 5H", false, "5S 5C"},
        {"2S 2C", false, ""},
        {"2S 2C", true, "2S 2C"},
        {"9H 9S 9C 9D", true, "9H 9S"},
        {"3S 4S 3C 4C", false, "3S 3C"},  // unsorted: the walk goes on after the partner
        {"4S 7S 8S", false, ""},
        // A skipped pair of 2s does not count as the last pair.
        {"AS AC 2S 2C AD AH", false, "AS AC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.list);
        EXPECT_EQ(names(R::getDoi(cards(r.list), r.twos)), r.pairs);
    }
}

TEST(TienLenMNRuleFinders, RunsOfPairsLowestOrHighest) {
    struct Row {
        const char* hand;
        // Counts cards, not pairs: 6 asks for three pairs in a row.
        int n;
        // Sets both the end of the hand to start from and the order of the answer. With 6S 6C 6H
        // held, true takes 6H 6C, the two highest, and drops 6S.
        bool highestFirst;
        const char* run;
    };
    const Row rows[] = {
        {"6C 3S 4C 5S 3C 4S 6S 5C", 6, false, "3S 3C 4S 4C 5S 5C"},
        {"6C 3S 4C 5S 3C 4S 6S 5C 6H", 6, true, "6H 6C 5C 5S 4C 4S"},
        {"QS QC KS KC AS AC 2S 2C", 6, false, "QS QC KS KC AS AC"},
        {"QS QC KS KC AS AC 2S 2C", 6, true, "AC AS KC KS QC QS"},
        {"3S 3C 4S 4C 5S 5C 7S 7C", 8, false, "null"},
        {"3S 3C 4S 4C 5S 5C 6S 6C 8S 8C", 8, true, "6C 6S 5C 5S 4C 4S 3C 3S"},
        {"3S 3C 4S 4C 5S 5C 6S 6C 7S 7C 9S", 10, false, "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C"},
        {"3S 3C 4S 4C", 6, false, "null"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        const Cards hand = cards(r.hand);
        EXPECT_EQ(shown(R::getDoiToCheckDoiThong(hand, r.highestFirst, r.n)), r.run);
        EXPECT_EQ(hand, cards(r.hand));  // works on a copy
    }
    EXPECT_EQ(shown(R::get3DoiThong(cards("3S 3C 4S 4C 5S 5C 6S 6C"), true)), "6C 6S 5C 5S 4C 4S");
    EXPECT_EQ(shown(R::get4DoiThong(cards("3S 3C 4S 4C 5S 5C 7S 7C"), false)), "null");
    EXPECT_EQ(shown(R::get5DoiThong(cards("3S 3C 4S 4C 5S 5C 6S 6C 7S 7C"), true)),
              "7C 7S 6C 6S 5C 5S 4C 4S 3C 3S");
}

TEST(TienLenMNRuleFinders, GetTuQuyAndListHelpers) {
    // Three of a value give an empty list, not null; a full four comes back lowest suit first,
    // whatever the order of the list.
    EXPECT_EQ(names(R::getTuQuy(cards("2S 2C 2H 5S"), 2)), "");
    EXPECT_EQ(names(R::getTuQuy(cards("2H 5S 2S 2D 2C"), 2)), "2S 2C 2D 2H");
    EXPECT_EQ(names(R::getTuQuy(cards("3H 3S 3D 3C"), 3)), "3S 3C 3D 3H");
    EXPECT_TRUE(R::isExistInThisArr(5, {1, 5}));
    EXPECT_FALSE(R::isExistInThisArr(6, {1, 5}));
    // Holds 4 twice to show that one call takes out a single copy, the first. The same list is
    // returned, and an absent id changes nothing.
    Cards list{4, 7, 4};
    EXPECT_EQ(&R::removeAnCardInArr(list, 4), &list);
    EXPECT_EQ(list, (Cards{7, 4}));
    EXPECT_EQ(R::removeAnCardInArr(list, 9), (Cards{7, 4}));
}

TEST(TienLenMNRuleFinders, FourOfAKindAroundATappedCard) {
    Cards hand = cards("9H KS 9S 9D 3S 9C");
    EXPECT_EQ(shown(R::findTuQuyWithOneCardSelectedAutomatic(tlmntest::card("9D"), hand)),
              "9S 9C 9D 9H");
    EXPECT_EQ(hand, cards("3S 9S 9C 9D 9H KS"));  // sorted in place
    Cards three = cards("9H 9S 9D");
    EXPECT_EQ(shown(R::findTuQuyWithOneCardSelectedAutomatic(tlmntest::card("9D"), three)), "null");
    EXPECT_EQ(three, cards("9H 9S 9D"));  // too few cards: left alone
    // Set again in mixed order, since the first call left the hand sorted. Its four 9s are not
    // offered for a tapped KS.
    hand = cards("9H KS 9S 9D 3S 9C");
    EXPECT_EQ(shown(R::findTuQuyWithOneCardSelectedAutomatic(tlmntest::card("KS"), hand)), "null");

    const TapRow rows[] = {
        {"7S 7C 7D 7H", "8S 8C 8D 8H 4S", "8C", "8S 8C 8D 8H"},
        {"9S 9C 9D 9H", "8S 8C 8D 8H 4S", "8C", "null"},
        {"AS AC AD AH", "2S 2C 2D 2H", "2H", "2S 2C 2D 2H"},
        {"", "8S 8C 8D 8H", "8S", "8S 8C 8D 8H"},  // no table: nothing to beat
    };
    for (const TapRow& r : rows) {
        SCOPED_TRACE(r.table);
        // Both lists need names because the call reorders them, the table highest first and the
        // hand lowest first, even when the answer is null.
        Cards table = cards(r.table), h = cards(r.hand);
        EXPECT_EQ(shown(R::findTuQuyHigherCurrentCardsWithOneCardSelected(tlmntest::card(r.tapped),
                                                                          table, h)),
                  r.found);
        EXPECT_TRUE(std::is_sorted(table.rbegin(), table.rend()));  // sorted in place
        EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
    }
}

TEST(TienLenMNRuleFinders, RunsOfPairsAroundATappedCard) {
    const Cards sevenPairs = cards("3S 3C 4S 4C 5S 5C 6S 6C 7S 7C 8S 8C 9S 9C");
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(tlmntest::card("6C"), sevenPairs)),
              "null");  // neither the lowest nor the highest run holds a 6
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(tlmntest::card("4C"), sevenPairs)),
              "3S 3C 4S 4C 5S 5C");
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(tlmntest::card("8S"), sevenPairs)),
              "9C 9S 8C 8S 7C 7S");
    // The tapped card takes the place of the first card of its value.
    const Cards hand = cards("4S 4C 5S 5C 5H 6S 6C KD");
    // The lowest run starts out with 5S 5C, and 5H steps into the place of 5S. The answer is
    // therefore not in id order: 5H is 11, 5C is 9.
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(tlmntest::card("5H"), hand)),
              "4S 4C 5H 5C 6S 6C");
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(tlmntest::card("KD"), hand)),
              "null");
    EXPECT_EQ(shown(R::find3DoiThongWithOneCardSelectedAutomatic(0, cards("3S 3C 4S 4C 5S"))),
              "null");

    const Cards eight = cards("3S 3C 4S 4C 5S 5C 6S 6C 6D");
    EXPECT_EQ(shown(R::find4DoiThongWithOneCardSelectedAndAutomatic(tlmntest::card("6D"), eight)),
              "3S 3C 4S 4C 5S 5C 6D 6C");
    EXPECT_EQ(
        shown(R::find4DoiThongWithOneCardSelectedAndAutomatic(0, cards("3S 3C 4S 4C 5S 5C 6S"))),
        "null");
}

TEST(TienLenMNRuleFinders, RunsOfPairsThatBeatTheTable) {
    // A run answers when its highest card has the higher id. 7D is 18 and 7H is 19, so the suit
    // decides between equal values; 8C is 21 and beats both.
    const TapRow rows[] = {
        // 7D is below 7H whatever card is tapped.
        {"5S 5C 6S 6C 7C 7H", "5D 5H 6D 6H 7S 7D", "5D", "null"},
        {"5S 5C 6S 6C 7C 7H", "5D 5H 6D 6H 7S 7D", "7D", "null"},
        {"5S 5C 6S 6C 7C 7H", "8S 8C 6D 6H 7S 7D", "7S", "6D 6H 7S 7D 8S 8C"},
        // The lowest run is below the table: only the highest run can answer.
        {"5S 5C 6S 6C 7S 7C", "3S 3C 4S 4C 5D 5H 8S 8C 9S 9C 10S 10C", "9S", "10C 10S 9C 9S 8C 8S"},
        {"5S 5C 6S 6C 7S 7C", "3S 3C 4S 4C 5D 5H 8S 8C 9S 9C 10S 10C", "4S", "null"},
        {"3S 3C 4S 4C 5S 5C 6S 6C", "3D 3H 4D 4H 5D 5H 6D 6H", "4D", "3D 3H 4D 4H 5D 5H 6D 6H"},
        {"3D 3H 4D 4H 5D 5H 6D 6H", "3S 3C 4S 4C 5S 5C 6S 6C", "4S", "null"},
    };
    for (const TapRow& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " / " + r.tapped);
        Cards table = cards(r.table);
        const Cards hand = cards(r.hand);
        const int tapped = tlmntest::card(r.tapped);
        // The length of the table picks the finder: six cards ask for three pairs, and the other
        // rows, with eight, for four.
        auto found =
            table.size() == 6
                ? R::find3DoiThongHigherCurrentCardsWithOneCardSelected(tapped, table, hand)
                : R::find4DoiThongHigherCurrentCardsWithOneCardSelected(tapped, table, hand);
        EXPECT_EQ(shown(found), r.found);
        EXPECT_TRUE(std::is_sorted(table.rbegin(), table.rend()));  // sorted in place
    }
}

}  // namespace
