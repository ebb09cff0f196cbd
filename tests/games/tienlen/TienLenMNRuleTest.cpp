#include "games/tienlen/rules/TienLenMNRule.h"

#include <gtest/gtest.h>

#include <set>

#include "CardNames.h"

namespace {

using tlmn::Cards;
using tlmn::TienLenMNRule;
using tlmntest::card;
using tlmntest::cards;
using R = TienLenMNRule;

TEST(TienLenMNRuleCards, IdsFollowTheStrengthOrderAndConvertToFrameworkIds) {
    struct Row {
        const char* name;
        int id, value, suit, framework;
    };
    const Row rows[] = {
        {"3S", 0, 3, R::BICH, 8},    {"3H", 3, 3, R::CO, 11},    {"10D", 30, 10, R::RO, 38},
        {"KS", 40, 13, R::BICH, 48}, {"AS", 44, 1, R::BICH, 0},  {"AH", 47, 1, R::CO, 3},
        {"2S", 48, 2, R::BICH, 4},   {"2C", 49, 2, R::CHUON, 5}, {"2H", 51, 2, R::CO, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(card(r.name), r.id);
        EXPECT_EQ(R::getCardValue(r.id), r.value);
        EXPECT_EQ(R::CARDS[r.id][1], r.suit);
        EXPECT_EQ(R::getSSCardId(r.id), r.framework);
    }
    // Every face maps to the framework's (value − 1) × 4 + suit − 1, one to one.
    std::set<int> seen;
    for (int id = 0; id < 52; ++id) {
        const int framework = R::getSSCardId(id);
        EXPECT_EQ(framework, (R::CARDS[id][0] - 1) * 4 + R::CARDS[id][1] - 1) << id;
        seen.insert(framework);
        if (id > 0) {  // the id order is the order of single cards
            Cards lower{id - 1}, higher{id};
            EXPECT_TRUE(R::checkToDown(lower, higher)) << id;
        }
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.rbegin(), 51);
    // Face-down ids and ids outside the deck.
    for (int id : {52, 53, -1, 54, 1000})
        EXPECT_EQ(R::getSSCardId(id), 52) << id;
    for (int id : {52, 53, -1})
        EXPECT_EQ(R::getCardValue(id), 0) << id;
}

TEST(TienLenMNRuleTypes, EveryPlayTypeAndTheSetsThatAreNone) {
    struct Row {
        const char* set;
        int type;
        int pairs;  // isDoiThong
    };
    const Row rows[] = {
        {"", 0, -1},
        {"AS", R::COC, -1},
        {"2H", R::COCHAI, -1},
        {"4S 4C", R::DOI, -1},
        {"4S 5S", 0, -1},
        {"2S 2H", R::DOIHAI, -1},
        {"2S AS", 0, -1},
        {"4S 4C 4D", R::BA, -1},
        {"4S 5S 5C", 0, -1},
        {"2S 2C 2D", R::BAHAI, -1},
        {"7S 7C 7D 7H", R::TUQUY, -1},
        {"2S 2C 2D 2H", R::TUQUYHAI, -1},
        {"7S 7C 7D 8H", 0, -1},
        {"3S 4S 5S", R::SANH, -1},
        {"5C 3S 4H", R::SANH, -1},  // any order
        {"QS KC AD", R::SANH, -1},
        {"KS AS 2S", 0, -1},
        {"AS 2S 3S", 0, -1},
        {"2S 3S 4S", 0, -1},
        {"3S 4S 4C 5S", 0, -1},
        {"3S 4S 5S 7S", 0, -1},
        {"3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS", R::SANH, -1},
        {"3S 3C 4S 4C 5S 5C", R::DOITHONG, 3},
        {"5C 3S 4C 3C 5S 4S", R::DOITHONG, 3},
        {"QS QC KS KC AS AC", R::DOITHONG, 3},
        {"KS KC AS AC 2S 2C", 0, -1},
        {"3S 3C 4S 4C", 0, -1},
        {"3S 3C 4S 4C 5S 5C 5D", 0, -1},
        {"3S 3C 5S 5C 6S 6C", 0, -1},
        {"3S 3C 3D 4S 4C 5S", 0, -1},
        {"3S 3C 4S 4C 5S 5C 6S 6C", R::DOITHONG, 4},
        {"3S 3C 4S 4C 5S 5C 6S 6C 7S 7C", R::DOITHONG, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.set);
        EXPECT_EQ(R::getType(cards(r.set)), r.type);
        EXPECT_EQ(R::isDoiThong(cards(r.set)), r.pairs);
        EXPECT_EQ(R::isSanh(cards(r.set)), r.type == R::SANH);
    }
}

TEST(TienLenMNRuleTypes, IdsOutsideTheDeckMakeNoPlay) {
    for (const Cards& set :
         {Cards{52}, Cards{53}, Cards{-1}, Cards{44, 45, 53}, Cards{0, 4, 60}, Cards{-4, 0, 4}})
        EXPECT_EQ(R::getType(set), 0) << tlmntest::names(set);
    EXPECT_FALSE(R::isSanh({44, 40, -1}));  // nothing joins below an A but a K
}

TEST(TienLenMNRuleTypes, ShapeTestsLookAtTheFirstCardsInTheirOrder) {
    EXPECT_TRUE(R::isDoi(cards("4S 4C 5S")));
    EXPECT_FALSE(R::isDoi(cards("5S 4S 4C")));
    EXPECT_FALSE(R::isDoi(cards("4S")));
    EXPECT_TRUE(R::isDoiHai(cards("2S 2D 5S")));
    EXPECT_FALSE(R::isDoiHai(cards("2S AS")));
    EXPECT_TRUE(R::isBa(cards("9S 9C 9H 3S")));
    EXPECT_FALSE(R::isBa(cards("9S 9C")));
    EXPECT_TRUE(R::isTuQuy(cards("9S 9C 9H 9D 3S")));
    EXPECT_FALSE(R::isTuQuy(cards("9S 9C 9H 3S 9D")));
}

TEST(TienLenMNRuleBeating, SameShapesChopsAndWhatNothingBeats) {
    struct Row {
        const char* table;
        const char* play;
        bool beats;
    };
    const Row rows[] = {
        // Same type: the top card decides, suit included.
        {"5C 5D", "5S 5H", true},
        {"5S 5H", "5C 5D", false},
        {"KS", "AS", true},
        {"AS", "KH", false},
        {"AH", "2S", true},
        {"3S 4S 5S", "4S 5S 6S", true},
        {"3S 4S 5S", "3D 4H 5C", true},
        {"3S 4S 5C", "3H 4H 5S", false},
        {"3S 4S 5S", "3S 4S 5S 6S", false},
        {"5S 5C 5D", "6S 6C 6D", true},
        {"5S 5C 6S 6C 7S 7C", "5D 5H 6D 6H 7D 7H", true},
        // The twos' form of the same shape.
        {"AS AC", "2S 2C", true},
        {"AS AC AD", "2S 2C 2D", true},
        {"7S 7C 7D 7H", "2S 2C 2D 2H", true},
        // One 2: a higher 2, any four, any run of pairs.
        {"2S", "2H", true},
        {"2H", "2S", false},
        {"2S", "3S 3C 3D 3H", true},
        {"2H", "3S 3C 4S 4C 5S 5C", true},
        {"2S", "2C 2D", false},
        // Two 2s: a higher pair of 2s, any four, four or more pairs.
        {"2S 2C", "2D 2H", true},
        {"2S 2D", "2C 2H", true},
        {"2S 2C", "3S 3C 4S 4C 5S 5C", false},
        {"2S 2C", "3S 3C 4S 4C 5S 5C 6S 6C", true},
        {"2D 2H", "7S 7C 7D 7H", true},
        // Four of a kind: a higher four, four 2s, four or more pairs.
        {"7S 7C 7D 7H", "3S 3C 4S 4C 5S 5C", false},
        {"7S 7C 7D 7H", "3S 3C 4S 4C 5S 5C 6S 6C", true},
        {"7S 7C 7D 7H", "8S 8C 8D 8H", true},
        {"7S 7C 7D 7H", "6S 6C 6D 6H", false},
        {"7S 7C 7D 7H", "8S 9S 10S JS", false},
        // Three pairs: a higher three-pair run, any four, four or more pairs.
        {"5S 5C 6S 6C 7S 7C", "6S 6C 7S 7C 8S 8C", true},
        {"5S 5C 6S 6C 7S 7C", "4S 4C 5D 5H 6D 6H", false},
        {"5S 5C 6S 6C 7S 7C", "3S 3C 3D 3H", true},
        {"5S 5C 6S 6C 7S 7C", "3D 3H 4S 4C 5D 5H 6D 6H", true},
        {"3S 3C 4S 4C 5S 5C", "6S 7S 8S 9S 10S JS", false},
        // Open case, taken literally: four 2s are no four of a kind.
        {"5S 5C 6S 6C 7S 7C", "2S 2C 2D 2H", false},
        {"2S", "2C 2D 2H 2S", false},
        // Four or more pairs: only the same number of pairs, higher.
        {"3S 3C 4S 4C 5S 5C 6S 6C", "4S 4C 5S 5C 6S 6C 7S 7C 8S 8C", false},
        {"3S 3C 4S 4C 5S 5C 6S 6C", "4D 4H 5D 5H 6D 6H 7D 7H", true},
        {"3S 3C 4S 4C 5S 5C 6S 6C", "9S 9C 9D 9H", false},
        // Nothing beats three or four 2s.
        {"2S 2C 2D", "AS AC AD", false},
        {"2S 2C 2D", "7S 7C 7D 7H", false},
        {"2S 2C 2D", "3S 3C 4S 4C 5S 5C 6S 6C", false},
        {"2S 2C 2D 2H", "3S 3C 4S 4C 5S 5C 6S 6C 7S 7C", false},
        // A single is no answer to a pair, nor a straight of another length.
        {"5S 5C", "2H", false},
        {"3S 4S 5S 6S", "7S 8S 9S", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " <- " + r.play);
        Cards table = cards(r.table), play = cards(r.play);
        EXPECT_EQ(R::checkToDown(table, play), r.beats);
    }
}

TEST(TienLenMNRuleBeating, CheckToDownSortsBothListsHighestFirst) {
    Cards table = cards("3S 5S 4S"), play = cards("4C 6C 5C");
    EXPECT_TRUE(R::checkToDown(table, play));
    EXPECT_EQ(table, cards("5S 4S 3S"));
    EXPECT_EQ(play, cards("6C 5C 4C"));
    // isHigher reads the first cards as given: a list not sorted highest first is misjudged.
    EXPECT_FALSE(R::isHigher(cards("5S 4S 3S"), cards("4C 6C 5C")));
    EXPECT_FALSE(R::isHigher({}, cards("4C")));
}

}  // namespace
