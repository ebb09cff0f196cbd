/*
 * Checks how CardGroups finds sets in a hand: copies of one card, and cạ, which are cards of one
 * number in different kinds. ListIsChan leaves its input as it is, while the GetList functions
 * remove what they group. SortCards is tested last, on whole hands that mix these sets.
 */
#include <gtest/gtest.h>

#include "ChanCards.h"
#include "games/chan/rules/utils/CardGroups.h"

namespace {

using danhchan::CardGroupList;
using danhchan::CardGroups;
using danhchan::Cards;
using namespace chantest;

TEST(ChanCardGroups, ListIsChanTakesPairsTheFirstTwoOfThreeAndFoursLast) {
    struct Case {
        const char* name;
        Cards list, taken;
    };
    const Case cases[] = {
        {"three copies", {V(5, 3), V(5, 1), V(5, 2)}, {V(5, 3), V(5, 1)}},
        {"four copies after the rest",
         {V(5, 1), S(7, 1), V(5, 2), V(5, 3), S(7, 2), V(5, 4)},
         {S(7, 1), S(7, 2), V(5, 1), V(5, 2), V(5, 3), V(5, 4)}},
        {"singles and cạ are not taken", {V(2), VN(2), S(2), CC(1)}, {}},
        {"a pair among singles", {V(2), CC(2), VN(9), CC(4)}, {CC(2), CC(4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Cards before = c.list;
        EXPECT_EQ(CardGroups::ListIsChan(c.list), c.taken);
        EXPECT_EQ(c.list, before);
    }
}

TEST(ChanCardGroups, GroupingsTakeTheirCardsOutOfTheList) {
    struct Case {
        const char* name;
        CardGroupList (*take)(Cards&);
        Cards list;
        CardGroupList groups;
        Cards left;
    };
    // GetListChan2 takes copies two by two in the order met, so a third copy stays behind.
    // GetListChan takes three copies as one sorted group. GetListCa orders a group by kind, and
    // the groups follow the order in which their numbers first appear.
    const Case cases[] = {
        {"chắn pairs of three copies",
         CardGroups::GetListChan2,
         {V(3, 4), V(3, 1), S(9), V(3, 2)},
         {{V(3, 4), V(3, 1)}},
         {S(9), V(3, 2)}},
        {"chắn pairs of four copies",
         CardGroups::GetListChan2,
         {V(3, 4), V(3, 1), V(3, 2), V(3, 3)},
         {{V(3, 4), V(3, 1)}, {V(3, 2), V(3, 3)}},
         {}},
        {"identical cards, sorted, in the order met",
         CardGroups::GetListChan,
         {S(9, 2), V(3, 4), S(9, 1), V(3, 1), VN(4), V(3, 2)},
         {{S(9, 1), S(9, 2)}, {V(3, 1), V(3, 2), V(3, 4)}},
         {VN(4)}},
        {"cạ groups of two and three",
         CardGroups::GetListCa,
         {VN(6), V(2), S(6), CC(1), V(6), VN(2)},
         {{V(6), VN(6), S(6)}, {V(2), VN(2)}},
         {CC(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table row is const and the grouping edits its argument, so it works on a copy that
        // afterwards holds the cards left over.
        Cards list = c.list;
        EXPECT_EQ(c.take(list), c.groups);
        EXPECT_EQ(list, c.left);
    }
}

TEST(ChanCardGroups, TheExchangeSortsDoNotKeepTheOrderOfEqualNumbers) {
    Cards list = {V(8), VN(2), VN(8), V(2, 1), V(2, 2)};
    CardGroups::SortListCard(list);
    EXPECT_EQ(list, (Cards{VN(2), V(2, 1), V(2, 2), V(8), VN(8)}));

    CardGroupList groups = {{S(4)}, {V(4), V(4, 2)}, {VN(2)}, {VN(4)}};
    // S(4) is the first of the three groups of number 4 and ends up last. A stable sort would keep
    // it ahead of the others, so replacing the exchange sort with one changes the result.
    CardGroups::SortListCompoCard(groups);
    EXPECT_EQ(groups, (CardGroupList{{VN(2)}, {V(4), V(4, 2)}, {VN(4)}, {S(4)}}));
    EXPECT_EQ(CardGroups::GetSoCompoCard({}), -1);
}

TEST(ChanCardGroups, SortCardsPutsQuadsTriplesPairsCaAndSinglesInTurn) {
    struct Case {
        const char* name;
        Cards hand, sorted;
    };
    // In the second row each triple has partners of its number: V(3, 1) and V(3, 2) go out as a
    // pair and V(3, 3) joins VN(3) as a cạ. In the third row no other 4 exists, so the triple
    // stays together. In the fourth the cạ of three 5s comes before the cạ of two 2s, although 5
    // is the higher number.
    const Case cases[] = {
        {"the worked hand",
         {V(8), VN(2), VN(8), V(2, 1), V(2, 2)},
         {V(2, 1), V(2, 2), V(8), VN(8), VN(2)}},
        {"two triples split by cạ among the singles",
         {V(3, 1), V(3, 2), V(3, 3), S(6, 1), S(6, 2), S(6, 3), VN(3), V(6), VN(9)},
         {V(3, 1), V(3, 2), S(6, 1), S(6, 2), V(3, 3), VN(3), S(6, 3), V(6), VN(9)}},
        {"a triple without a cạ stays whole, a quad comes first",
         {S(7), V(4, 1), V(4, 2), V(4, 3), CC(1), CC(2), CC(3), CC(4), VN(5)},
         {CC(1), CC(2), CC(3), CC(4), V(4, 1), V(4, 2), V(4, 3), VN(5), S(7)}},
        {"cạ triples before cạ pairs",
         {V(5), VN(2), VN(5), S(5), S(2)},
         {V(5), VN(5), S(5), VN(2), S(2)}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardGroups::SortCards(c.hand), c.sorted);
    }
}

}  // namespace
