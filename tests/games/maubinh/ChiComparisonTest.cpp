/*
 * Checks the comparison of chi from two sides. Fixed tables pin each type's tie-breaks and the
 * meeting of a front of three with a middle of five, and random deals then check that the order
 * has no contradictions. Card lists are wrapped into Chi by small helpers and handed to
 * XapXamRule. The last test holds chiStrength to the same order, so a change to either the rules
 * or the strength number must keep both in step. The two helpers give opposite signs: compareEqual
 * returns 1 when its first chi wins, compareFront returns 1 when its second, the middle, wins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BinhCards.h"
#include "games/maubinh/rules/Chi.h"
#include "games/maubinh/rules/ChiStrength.h"
#include "games/maubinh/rules/XapXamRule.h"

namespace {

using binh::Cards;
using binh::Chi;
using binh::XapXamRule;
using binhtest::cards;
using binhtest::mixed;
using binhtest::show;

Chi chi(const Cards& list) {
    Chi c;
    c.cardList = list;
    return c;
}

// The lists go in exactly as given, without a pass through XepGiam. The random tests therefore
// also show that the result does not depend on sorted input.
int compareEqual(const Cards& a, const Cards& b) {
    Chi ca = chi(a), cb = chi(b);
    return XapXamRule::CompareEqualCHI(ca, cb);
}

// Only the front passes through XepGiam here; the middle goes in as listed.
int compareFront(const Cards& front, const Cards& middle) {
    Chi f = chi(front), m = chi(middle);
    XapXamRule::XepGiam(f.cardList);
    return XapXamRule::CompareNotEqualCHI(f, m);
}

// The sense of result depends on the table: in the five-card table 1 means a wins, in the front
// table 1 means b wins.
struct Pair {
    Cards a, b;
    int result;
};

TEST(BinhChiComparison, FiveAgainstFive) {
    const Pair cases[] = {
        // Straights: A-K-Q-J-10 first, A-5-4-3-2 second, then by the highest card.
        {mixed("A 5 4 3 2"), mixed("K Q J 10 9"), 1},
        {mixed("A 5 4 3 2"), mixed("A K Q J 10"), -1},
        {mixed("6 5 4 3 2"), mixed("A 5 4 3 2"), -1},
        {mixed("9 8 7 6 5"), mixed("9 8 7 6 5"), 0},
        {mixed("A K Q J 10"), mixed("A K Q J 10"), 0},
        {mixed("A 5 4 3 2"), mixed("A 5 4 3 2"), 0},
        {mixed("A K Q J 10"), mixed("A 5 4 3 2"), 1},
        {mixed("7 6 5 4 3"), mixed("6 5 4 3 2"), 1},
        // Straight flushes through the card-by-card rule.
        {cards("5s 4s 3s 2s As"), cards("Kh Qh Jh 10h 9h"), 1},
        {cards("5s 4s 3s 2s As"), cards("Ah Kh Qh Jh 10h"), -1},
        // Four of a kind: the four first, then the fifth card.
        {mixed("9 9 9 9 A"), mixed("K K K K 2"), -1},
        {mixed("K K K K 2"), mixed("9 9 9 9 3"), 1},
        {mixed("2 2 2 2 A"), mixed("A A A A 3"), -1},
        // Types decide before any card.
        {cards("Kh 9h 7h 4h 2h"), mixed("A K Q J 10"), 1},
        {mixed("6 5 4 3 2"), mixed("A A A K Q"), 1},
        {mixed("2 2 2 3 3"), cards("Ah Kh Qh Jh 9h"), 1},
        // Full house and three of a kind: the triple's first id; the rest is not looked at.
        {mixed("9 9 9 2 2"), mixed("7 7 7 A A"), 1},
        {mixed("5 5 5 2 3"), mixed("4 4 4 A K"), 1},
        // Two pairs: higher pair, lower pair, single.
        {mixed("K K 9 9 5"), mixed("K K 9 9 3"), 1},
        {mixed("K K 9 9 5"), mixed("K K 9 9 5"), 0},
        {mixed("K K 3 3 2"), mixed("Q Q J J A"), 1},
        {mixed("K K 3 3 A"), mixed("K K 4 4 2"), -1},
        // One pair: the pair, then the rest card by card.
        {mixed("9 9 A 5 2"), mixed("9 9 K Q J"), 1},
        {mixed("9 9 A 5 2"), mixed("9 9 A 5 2"), 0},
        {mixed("2 2 A K Q"), mixed("3 3 4 5 6"), -1},
        // High card and flush: card by card by rank, the ace high.
        {mixed("A 7 5 3 2"), mixed("K Q J 9 8"), 1},
        {cards("Ah 9h 7h 4h 2h"), cards("As 9s 7s 4s 3s"), -1},
        {cards("Ah 9h 7h 4h 2h"), cards("As 9s 7s 4s 2s"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareEqual(c.a, c.b), c.result) << show(c.a) << " vs " << show(c.b);
        // Each row is also run with its sides swapped, so one entry covers both directions, and a
        // 0 must stay 0.
        EXPECT_EQ(compareEqual(c.b, c.a), -c.result) << show(c.b) << " vs " << show(c.a);
    }
}

// Calls the comparator of each type directly, so the choice by type is bypassed and both chi must
// already be of that type.
TEST(BinhChiComparison, TieBreaksOfEachType) {
    const auto t = [](int (*f)(const Chi&, const Chi&), const std::string& a,
                      const std::string& b) {
        Chi ca = chi(mixed(a)), cb = chi(mixed(b));
        // Unlike in compareEqual, both lists pass through XepGiam before the comparator gets them.
        XapXamRule::XepGiam(ca.cardList);
        XapXamRule::XepGiam(cb.cardList);
        return f(ca, cb);
    };
    EXPECT_EQ(t(XapXamRule::Compare2TUQUY, "K K K K 2", "9 9 9 9 A"), 1);
    // The triple decides: 3 beats 2 although the other side's pair is aces.
    EXPECT_EQ(t(XapXamRule::Compare2CU, "3 3 3 2 2", "2 2 2 A A"), 1);
    // The ace ranks high in a triple, so A A A beats 3 3 3.
    EXPECT_EQ(t(XapXamRule::Compare2XAM, "3 3 3 2 4", "A A A 5 6"), -1);
    EXPECT_EQ(t(XapXamRule::Compare2SANH, "9 8 7 6 5", "10 9 8 7 6"), -1);
    EXPECT_EQ(t(XapXamRule::Compare2THU, "A A 2 2 3", "K K Q Q J"), 1);
    // The fives tie, then K beats Q, so the lower J and 9 of the other side no longer count.
    EXPECT_EQ(t(XapXamRule::Compare2ZACH, "5 5 K 3 2", "5 5 Q J 9"), 1);
    EXPECT_EQ(t(XapXamRule::Compare2RAC, "K 9 7 5 3", "K 9 7 5 2"), 1);

    EXPECT_EQ(XapXamRule::CompareEqualRAC(mixed("K 9"), mixed("K 9 7")), 0) << "a's positions only";
    // The first position settles it, A over K; the ace in second place on the other side is not
    // reached.
    EXPECT_EQ(XapXamRule::CompareEqualRAC(mixed("A 2"), mixed("K A")), 1);
    const Cards a = cards("Ah 9h 7h"), b = cards("9h 2c");
    // Keeps the cards of a that b lacks, in a's order. 9h is in both and drops out; 2c is only in
    // b and does not appear.
    EXPECT_EQ(XapXamRule::GetCardDifferent(a, b), cards("Ah 7h"));
}

TEST(BinhChiComparison, FrontAgainstMiddle) {
    // 1: the middle is stronger; -1: the front is.
    const Pair cases[] = {
        {mixed("A A A"), cards("6h 5h 4h 3h 2h"), 1},
        {mixed("A A A"), mixed("6 5 4 3 2"), 1},  {mixed("A A A"), cards("9h 7h 5h 3h 2h"), 1},
        {mixed("A A A"), mixed("2 2 2 3 3"), 1},  {mixed("A A A"), mixed("2 2 2 2 3"), 1},
        {mixed("7 7 7"), mixed("5 5 5 K 2"), -1}, {mixed("5 5 5"), mixed("7 7 7 K 2"), 1},
        {mixed("A A K"), mixed("2 2 2 K 3"), 1},  {mixed("2 2 2"), mixed("K K Q Q 3"), -1},
        {mixed("A A K"), mixed("3 3 2 2 4"), 1},  {mixed("2 2 2"), mixed("A A K Q J"), -1},
        {mixed("A K Q"), mixed("2 2 3 4 5"), 1},  {mixed("Q Q 4"), mixed("Q Q 5 3 2"), 1},
        {mixed("Q Q 7"), mixed("Q Q 5 3 2"), -1}, {mixed("Q Q 5"), mixed("Q Q 5 3 2"), 0},
        {mixed("K K 2"), mixed("Q Q A K J"), -1}, {mixed("2 2 A"), mixed("3 3 4 5 6"), 1},
        {mixed("3 3 2"), mixed("A K Q J 9"), -1}, {mixed("2 2 2"), mixed("A K Q J 9"), -1},
        {mixed("A K 4"), mixed("A K 4 3 2"), 0},  {mixed("A K 6"), mixed("A K 4 3 2"), -1},
        {mixed("A K 3"), mixed("A K 4 3 2"), 1},
    };
    // Run one way only, because the two sides have fixed roles and sizes. Types decide first, so A
    // A A loses to 2 2 2 3 3. Within a type only the front's three cards count: A K 4 ties A K 4 3
    // 2, while A K 6 beats it.
    for (const auto& c : cases)
        EXPECT_EQ(compareFront(c.a, c.b), c.result) << show(c.a) << " vs " << show(c.b);
}

// Fills out with disjoint groups cut from one shuffled deck of ids 0 to 51 and returns the whole
// deck. The sizes must add up to at most 52, or the iterators run past the end.
Cards drawDisjoint(std::mt19937_64& rng, std::vector<size_t> sizes, std::vector<Cards>& out) {
    Cards deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    // Clearing lets a caller reuse one vector in each round, but references into it from the round
    // before become invalid.
    out.clear();
    size_t at = 0;
    for (size_t n : sizes) {
        // Each group starts where the last ended: sizes 5, 5, 3 take positions 0-4, 5-9 and 10-12.
        out.emplace_back(deck.begin() + at, deck.begin() + at + n);
        at += n;
    }
    return deck;
}

// Three chi drawn from one deck, as the chi of one hand are.
TEST(BinhChiComparison, CompareEqualChiIsAntisymmetricAndTransitive) {
    // A fixed seed gives the same deals on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937_64 rng(2828);
    std::vector<Cards> chis;
    for (int round = 0; round < 4000; ++round) {
        drawDisjoint(rng, {5, 5, 5}, chis);
        const Cards &a = chis[0], &b = chis[1], &c = chis[2];
        const int ab = compareEqual(a, b), ba = compareEqual(b, a);
        ASSERT_EQ(ab, -ba) << show(a) << " vs " << show(b);
        const int bc = compareEqual(b, c), ac = compareEqual(a, c);
        // With a at least b and b at least c, one strict step is enough to make a beat c: ab = 1
        // and bc = 0 must give ac = 1. Two ties are handled below.
        if (ab >= 0 && bc >= 0 && (ab > 0 || bc > 0)) {
            ASSERT_EQ(ac, 1) << show(a) << " > " << show(b) << " > " << show(c);
        }
        if (ab == 0 && bc == 0) {
            ASSERT_EQ(ac, 0);
        }
    }
}

// The search compares chi by one number per chi: it must order them as the comparison does.
TEST(BinhChiComparison, StrengthOrdersChiAsTheComparisonDoes) {
    std::mt19937_64 rng(28);
    std::vector<Cards> chis;
    // Reduces a difference of any size to -1, 0 or 1, the values the comparison returns.
    const auto sign = [](int64_t d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); };
    for (int round = 0; round < 20000; ++round) {
        drawDisjoint(rng, {5, 5, 3}, chis);
        const int64_t a = binh::chiStrength(chis[0]), b = binh::chiStrength(chis[1]);
        const int64_t f = binh::chiStrength(chis[2]);
        ASSERT_EQ(sign(a - b), compareEqual(chis[0], chis[1]))
            << show(chis[0]) << " vs " << show(chis[1]);
        // Only "the front beats the middle" is compared, not a tie against a loss. Where
        // compareFront gives 0, the front's number must simply not be the greater one.
        ASSERT_EQ(f > a, compareFront(chis[2], chis[0]) == -1)
            << show(chis[2]) << " vs " << show(chis[0]);
    }
    // Every tie that the random draw rarely meets.
    const Cards ties[][2] = {
        {mixed("A 5 4 3 2"), mixed("A 5 4 3 2")}, {mixed("A K Q J 10"), mixed("A K Q J 10")},
        {mixed("9 8 7 6 5"), mixed("9 8 7 6 5")}, {mixed("K K 9 9 5"), mixed("K K 9 9 5")},
        {mixed("9 9 A 5 2"), mixed("9 9 A 5 2")}, {mixed("A 9 7 5 2"), mixed("A 9 7 5 2")},
    };
    // Ties need exactly equal numbers; a small remainder from suits or card ids would turn a draw
    // into a win.
    for (const auto& t : ties)
        EXPECT_EQ(binh::chiStrength(t[0]), binh::chiStrength(t[1]));
    const Cards fronts[][2] = {
        {mixed("Q Q 5"), mixed("Q Q 5 3 2")}, {mixed("A K 4"), mixed("A K 4 3 2")},
        {mixed("Q Q 7"), mixed("Q Q 5 3 2")}, {mixed("A K 6"), mixed("A K 4 3 2")},
        {mixed("7 7 7"), mixed("5 5 5 K 2")}, {mixed("5 5 5"), mixed("7 7 7 K 2")},
    };
    // The first two rows are ties, the next two are won by the front's third card, and the last
    // two set triple against triple.
    for (const auto& t : fronts)
        EXPECT_EQ(binh::chiStrength(t[0]) > binh::chiStrength(t[1]), compareFront(t[0], t[1]) == -1)
            << show(t[0]) << " vs " << show(t[1]);
}

}  // namespace
