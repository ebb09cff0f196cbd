/*
 * Holds XapXamRule to fixed hands, to a count of every possible hand and to shuffled copies of
 * random hands. The rule works on lists of card ids, and several of its calls sort or shorten the
 * list they are given, so the tests copy a list before passing it where the original is still
 * needed. Where an expectation depends on positions or on equal values standing together, the list
 * is first put in descending order with XepGiam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BinhCards.h"
#include "games/maubinh/rules/Combinations.h"
#include "games/maubinh/rules/XapXamRule.h"

namespace {

using binh::Cards;
using binh::XapXamRule;
using binhtest::cards;
using binhtest::mixed;
using binhtest::show;

TEST(BinhCardTable, IdsRunByValueThenSuitWithTheAceOnTop) {
    struct Row {
        int id, value, suit;
    };
    // Below the aces an id is (value - 2) * 4 + (suit - 1): id 35 gives 35 / 4 + 2 = 10 and 35 % 4
    // + 1 = suit 4. The aces hold 48 to 51 but keep the value 1.
    for (const Row& r : {Row{0, 2, 1}, Row{3, 2, 4}, Row{4, 3, 1}, Row{35, 10, 4}, Row{44, 13, 1},
                         Row{47, 13, 4}, Row{48, 1, 1}, Row{51, 1, 4}}) {
        EXPECT_EQ(XapXamRule::GetCard(r.id), r.value) << r.id;
        EXPECT_EQ(XapXamRule::GetStyle(r.id), r.suit) << r.id;
    }
    for (int id = 0; id < 52; ++id) {
        EXPECT_EQ(XapXamRule::CARDS[id][0], XapXamRule::GetCard(id));
        // Rank differs from value for the ace alone, 14 against 1, so comparing ranks puts it
        // above the king (id 47 gives 47 / 4 + 2 = 13).
        EXPECT_EQ(XapXamRule::GetRank(id), id < 48 ? id / 4 + 2 : 14);
    }
    // Ids from a peer that are no card read as no value rather than outside the table.
    for (int bad : {-1, 52, 53, 111, 1 << 30}) {
        EXPECT_EQ(XapXamRule::GetCard(bad), 0);
        EXPECT_EQ(XapXamRule::GetStyle(bad), 0);
    }
    // Only id 2 is a card here. No type is right for such a list, so the test asks just for a
    // result within the range of types.
    Cards malformed{-1, 111, 53, 2, 1 << 30};
    const int type = XapXamRule::GetType(malformed);  // some type, read inside the table
    EXPECT_TRUE(type >= XapXamRule::_RAC && type <= XapXamRule::_THUNGPHASANH);
}

TEST(BinhCardTable, FrameworkIdsOfAll54) {
    // The host numbers cards (rank - 1) * 4 + (suit - 1) with the ace first; 52 is the back.
    for (int id = 0; id < 54; ++id) {
        // Ids 52 and 53 need their own branch: both read as value 0 and suit 0, and the formula
        // would give (0 - 1) * 4 + 0 - 1 = -5.
        const int expected =
            id >= 52 ? 52 : (XapXamRule::GetCard(id) - 1) * 4 + XapXamRule::GetStyle(id) - 1;
        EXPECT_EQ(XapXamRule::getSSCardId(id), expected) << id;
    }
    // Worked values: id 0 is a two of suit 1, (2 - 1) * 4 + 0 = 4, while id 48 is an ace of suit
    // 1, (1 - 1) * 4 + 0 = 0.
    EXPECT_EQ(XapXamRule::getSSCardId(0), 4);
    EXPECT_EQ(XapXamRule::getSSCardId(3), 7);
    EXPECT_EQ(XapXamRule::getSSCardId(44), 48);
    EXPECT_EQ(XapXamRule::getSSCardId(48), 0);
    EXPECT_EQ(XapXamRule::getSSCardId(51), 3);
    EXPECT_EQ(XapXamRule::getSSCardId(-1), 52);
}

struct TypeCase {
    Cards list;
    int type;
};

TEST(BinhHandTypes, GetTypeOfFiveAndThreeCards) {
    // Hands built by mixed must not come out in one suit, or A 5 4 3 2 would be _THUNGPHASANH
    // instead of _SANH. Fours, triples and pairs appear both above and below the odd cards,
    // because sorting moves the group: 9 9 9 9 A becomes A 9 9 9 9.
    const TypeCase cases[] = {
        {cards("Ah Kh Qh Jh 10h"), XapXamRule::_THUNGPHASANH},
        {cards("5s 4s 3s 2s As"), XapXamRule::_THUNGPHASANH},
        {cards("9c 8c 7c 6c 5c"), XapXamRule::_THUNGPHASANH},
        {mixed("9 9 9 9 A"), XapXamRule::_TUQUY},
        {mixed("2 A A A A"), XapXamRule::_TUQUY},
        {mixed("9 9 9 A A"), XapXamRule::_CU},
        {mixed("9 9 A A A"), XapXamRule::_CU},
        {cards("Kh 9h 7h 4h 2h"), XapXamRule::_THUNG},
        {mixed("A 5 4 3 2"), XapXamRule::_SANH},
        {mixed("A K Q J 10"), XapXamRule::_SANH},
        {mixed("6 5 4 3 2"), XapXamRule::_SANH},
        {mixed("A K 4 3 2"), XapXamRule::_RAC},  // no wrap-around but the wheel
        {mixed("A 2 3 4 6"), XapXamRule::_RAC},
        {mixed("9 9 9 K 2"), XapXamRule::_XAM},
        {mixed("K K 9 9 2"), XapXamRule::_THU},
        {mixed("K 2 2 9 9"), XapXamRule::_THU},
        {mixed("K K 9 5 2"), XapXamRule::_ZACH},
        {mixed("K Q 9 5 2"), XapXamRule::_RAC},
        // Three cards: never a straight or a flush.
        {mixed("A 2 3"), XapXamRule::_RAC},
        {cards("Ah Kh Qh"), XapXamRule::_RAC},
        {mixed("A 3 3"), XapXamRule::_ZACH},
        {mixed("7 7 7"), XapXamRule::_XAM},
    };
    for (const auto& c : cases) {
        Cards l = c.list;
        EXPECT_EQ(XapXamRule::GetType(l), c.type) << show(c.list);
        // Ascending when read backwards means descending ids, aces first. Callers may rely on
        // GetType leaving the list this way.
        EXPECT_TRUE(std::is_sorted(l.rbegin(), l.rend())) << "left unsorted: " << show(l);
    }
}

TEST(BinhHandTypes, PredicatesOnTheirOwnAndOnShortLists) {
    // Given out of order on purpose: the check must find the run without a sorted list from the
    // caller.
    Cards wheel = mixed("2 A 5 3 4");
    EXPECT_TRUE(XapXamRule::IsSANH12345(wheel));
    EXPECT_FALSE(XapXamRule::IsSANH10JQKA(wheel));
    Cards broadway = mixed("10 J Q K A");
    EXPECT_TRUE(XapXamRule::IsSANH10JQKA(broadway));
    Cards aceThree = mixed("A 3 2"), aceThreeLong = mixed("A 3 2 4");
    // The predicate accepts A 3 2 as a run, yet GetType calls the same values _RAC, since it gives
    // three cards no straight.
    EXPECT_TRUE(XapXamRule::IsSANH(aceThree));
    EXPECT_FALSE(XapXamRule::IsSANH(aceThreeLong));  // A-3 only joins on three cards
    // Two cards are too few for a run, and a repeated value breaks one: 5 5 4 3 2 spans only four
    // values.
    Cards twoCards = mixed("3 2"), paired = mixed("5 5 4 3 2");
    EXPECT_FALSE(XapXamRule::IsSANH(twoCards));
    EXPECT_FALSE(XapXamRule::IsSANH(paired));
    Cards thirteen = mixed("A K Q J 10 9 8 7 6 5 4 3 2");
    EXPECT_TRUE(XapXamRule::IsSANH(thirteen));

    EXPECT_FALSE(XapXamRule::IsTHUNG(cards("Ah Kh Qh")));  // flushes need more than three
    EXPECT_TRUE(XapXamRule::IsTHUNG(cards("Ah Kh Qh 2h")));
    // One suit, but K 9 7 5 2 has gaps, so the flush condition holds and the run condition must
    // fail.
    Cards flushOnly = cards("2h 9h 5h Kh 7h");
    EXPECT_FALSE(XapXamRule::IsTHUNGPHASANH(flushOnly));
    Cards notFlush = mixed("6 2 3 4 5");
    EXPECT_FALSE(XapXamRule::IsTHUNGPHASANH(notFlush));
    EXPECT_EQ(notFlush, mixed("6 2 3 4 5")) << "sorts only a flush";

    EXPECT_TRUE(XapXamRule::IsBA(mixed("7 7 7 2")));
    EXPECT_FALSE(XapXamRule::IsBA(mixed("7 7")));
    EXPECT_TRUE(XapXamRule::IsDOI(mixed("7 7 2")));
    EXPECT_FALSE(XapXamRule::IsDOI(mixed("7")));
    EXPECT_TRUE(XapXamRule::IsTUQUI(mixed("7 7 7 7 2")));
    EXPECT_FALSE(XapXamRule::IsTUQUI(mixed("2 7 7 7 7")));  // entries 0..3 only
    // HasTUQUI finds the four sevens behind the two, in the very list that IsTUQUI refuses.
    Cards quadLater = mixed("2 7 7 7 7"), three = mixed("7 7 7");
    EXPECT_TRUE(XapXamRule::HasTUQUI(quadLater));
    EXPECT_FALSE(XapXamRule::HasTUQUI(three));

    // From here each predicate must turn down lists of another length and hands that belong to a
    // different type, such as two pairs offered as one.
    EXPECT_FALSE(XapXamRule::IsCU(mixed("9 9 9 2")));
    EXPECT_TRUE(XapXamRule::IsXAM(mixed("9 9 9 K 2")));
    EXPECT_FALSE(XapXamRule::IsXAM(mixed("9 9 9 2 2")));  // the rest is a pair: full house
    EXPECT_FALSE(XapXamRule::IsXAM(mixed("9 9 9 2")));
    EXPECT_FALSE(XapXamRule::IsTHU(mixed("9 9 9 2 2")));
    EXPECT_FALSE(XapXamRule::IsZACH(mixed("9 9 2 2")));
    EXPECT_FALSE(XapXamRule::IsZACH(mixed("9 9 9")));
}

TEST(BinhHandTypes, GroupCountsRemoveWhatTheyCount) {
    struct Case {
        Cards list;
        int pairs;
        size_t leftAfterPairs;
        int triples;
    };
    // Each pair takes two cards out, so leftAfterPairs is the size less twice the pairs: 9 9 9 5 5
    // gives 5 - 4 = 1. Four of a kind counts as two pairs but as one triple.
    const Case cases[] = {
        {mixed("9 9 9 5 5"), 2, 1, 1},
        {mixed("9 9 9 9 5"), 2, 1, 1},
        {mixed("9 9 9 5 3"), 1, 3, 1},
        {mixed("K Q 9 5 3"), 0, 5, 0},
        {mixed("A A K K Q Q J J 10 10 9 9 2"), 6, 1, 0},
    };
    for (const auto& c : cases) {
        // Two copies are needed: once the pairs are taken from 9 9 9 5 5 a single nine remains,
        // and no triple could be counted.
        Cards l = c.list, t = c.list;
        XapXamRule::XepGiam(l);
        XapXamRule::XepGiam(t);
        EXPECT_EQ(XapXamRule::GetAmountDOI(l), c.pairs) << show(c.list);
        EXPECT_EQ(l.size(), c.leftAfterPairs) << show(c.list);
        EXPECT_EQ(XapXamRule::GetAmountBA(t), c.triples) << show(c.list);
    }
    Cards full = mixed("9 9 9 5 5");
    XapXamRule::GetAmountDOI(full);
    EXPECT_EQ(XapXamRule::GetCard(full[0]), 9) << "the third nine is left";
}

TEST(BinhHandTypes, GetDoiAndGetBa) {
    const Cards trips = mixed("9 9 9 5 3");
    // Unlike GetAmountDOI, which counts one pair in three nines, GetDOI returns both neighbouring
    // pairs, so its result can be longer than the cards involved.
    const Cards pairsOfTrips = XapXamRule::GetDOI(trips);
    EXPECT_EQ(pairsOfTrips, (Cards{trips[0], trips[1], trips[1], trips[2]}))
        << "the middle nine twice";
    Cards twoPairs = mixed("K K 9 9 5");
    XapXamRule::XepGiam(twoPairs);
    EXPECT_EQ(XapXamRule::GetDOI(twoPairs),
              (Cards{twoPairs[0], twoPairs[1], twoPairs[2], twoPairs[3]}));
    EXPECT_TRUE(XapXamRule::GetDOI(mixed("K Q 9")).empty());

    Cards full = mixed("A A 7 7 7");
    // Sorting puts the aces at 0 and 1 and the sevens at 2 to 4, which the indices below depend
    // on.
    XapXamRule::XepGiam(full);
    EXPECT_EQ(XapXamRule::GetBA(full), (Cards{full[2], full[3], full[4]}));
    EXPECT_TRUE(XapXamRule::GetBA(mixed("A A 7 7")).empty());
}

TEST(BinhHandTypes, RunsOfOneSuit) {
    Cards clubs;
    // Steps of four stay in one suit: 49, 45, ..., 1 makes thirteen ids.
    for (int id = 49; id >= 0; id -= 4)
        clubs.push_back(id);  // A, K, ..., 2 of clubs
    ASSERT_EQ(clubs.size(), 13u);
    EXPECT_TRUE(XapXamRule::IsDAY(clubs));
    EXPECT_TRUE(XapXamRule::HasSANHFrom2ToA(clubs));
    Cards straight = mixed("A K Q J 10 9 8 7 6 5 4 3 2");
    XapXamRule::XepGiam(straight);
    // The same thirteen values in several suits are still a run for IsSANH, but HasSANHFrom2ToA
    // also wants one suit.
    EXPECT_FALSE(XapXamRule::HasSANHFrom2ToA(straight));
    EXPECT_TRUE(XapXamRule::IsSANH(straight));
    EXPECT_FALSE(XapXamRule::HasSANHFrom2ToA(Cards{}));
    EXPECT_FALSE(XapXamRule::HasSANHFrom2ToA(cards("Kc Qc Jc")));  // no ace on top
}

// Every five-card and three-card hand, counted by type: the well-known figures.
TEST(BinhHandTypes, ExhaustiveCountsOfEveryHand) {
    int deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    long five[10] = {};
    // Sized beforehand because pick writes through the bare pointer. GetType reorders the hand,
    // which does no harm as the next pick overwrites it.
    Cards hand(5);
    binh::combinations::forEachSubset(52, 5, [&](uint64_t mask) {
        binh::combinations::pick(mask, deck, hand.data());
        ++five[XapXamRule::GetType(hand)];
    });
    // The index is the type. The figures add up to 2598960, all the five-card hands, so a hand put
    // in the wrong type, even in the unchecked slot 0, leaves another count short. The 10200
    // straights are ten runs, the wheel included, times 4^5 - 4 suit choices.
    const long expectedFive[10] = {0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(five[t], expectedFive[t]) << "type " << t;

    long three[10] = {};
    hand.resize(3);
    binh::combinations::forEachSubset(52, 3, [&](uint64_t mask) {
        binh::combinations::pick(mask, deck, hand.data());
        ++three[XapXamRule::GetType(hand)];
    });
    // These add up to all 22100 three-card hands. Runs and flushes of three fall under _RAC, so
    // only pairs (3744) and triples (13 * 4 = 52) stand apart.
    const long expectedThree[10] = {0, 18304, 3744, 0, 52, 0, 0, 0, 0, 0};
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(three[t], expectedThree[t]) << "three cards, type " << t;
}

TEST(BinhHandTypes, GetTypeIgnoresTheOrderGiven) {
    // A fixed seed, so a failing hand comes up again when the test is rerun.
    std::mt19937_64 rng(28);
    Cards deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const size_t n = round % 2 ? 5 : 3;
        Cards a(deck.begin(), deck.begin() + n), b = a;
        std::shuffle(b.begin(), b.end(), rng);
        const int type = XapXamRule::GetType(a);
        EXPECT_EQ(XapXamRule::GetType(b), type) << show(a);
        // GetType has sorted both lists by now, and distinct ids have just one descending order.
        EXPECT_EQ(a, b);
    }
}

}  // namespace
