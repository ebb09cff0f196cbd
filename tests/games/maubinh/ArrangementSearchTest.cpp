/*
 * Tests the search over all ways to lay out thirteen cards, with CheckCHI and chiStrength as the
 * measure. A split holds masks for the front and the middle, the back being what remains, and
 * arrange turns it into ids in chi order that CheckCHI can read. The splits are shared by all
 * hands, while check, valid and best belong to a search built for one hand. The free functions
 * canSplit and dealtOrder are tested on the same kinds of hands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <tuple>

#include "BinhCards.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/ChiStrength.h"
#include "games/maubinh/rules/XapXamUser.h"

namespace {

using binh::Arrangement;
using binh::ArrangementSearch;
using binh::Cards;
using binh::XapXamRule;
using binhtest::cards;
using binhtest::mixed;
using binhtest::show;

Cards asCards(const Arrangement& a) {
    return Cards(a.begin(), a.end());
}

TEST(BinhArrangementSearch, EverySplitOnce) {
    const auto& splits = ArrangementSearch::allSplits();
    // Three of thirteen for the front and five of the remaining ten for the middle: 286 x 252 =
    // 72072.
    EXPECT_EQ(splits.size(), 72072u);
    std::set<uint32_t> seen;
    for (const auto& s : splits) {
        ASSERT_EQ(std::popcount(unsigned{s.front}), 3);
        ASSERT_EQ(std::popcount(unsigned{s.middle}), 5);
        ASSERT_EQ(s.front & s.middle, 0);
        // The front mask goes above the sixteen low bits and the middle mask into them, so two
        // splits share a key only when both masks are equal. A repeated split would leave the set
        // smaller than the list.
        seen.insert(uint32_t{s.front} << 16 | s.middle);
    }
    EXPECT_EQ(seen.size(), splits.size());
}

// The search judges each split as CheckCHI does, on all 72,072 splits of a few hands.
TEST(BinhArrangementSearch, AgreesWithCheckChiOnEverySplit) {
    std::mt19937_64 rng(28);
    // Two random hands and two full of pairs, triples and fours, where many splits come close to
    // each other in strength and ties matter.
    const Cards hands[] = {binhtest::randomHand(rng), binhtest::randomHand(rng),
                           mixed("A A K K Q Q J J 10 10 9 9 2"),
                           mixed("7 7 7 7 3 3 3 2 2 A K Q J")};
    for (const Cards& hand : hands) {
        const ArrangementSearch search(hand);
        binh::XapXamUser user;
        size_t passing = 0;
        for (const auto& split : ArrangementSearch::allSplits()) {
            const Cards ids = asCards(search.arrange(split));
            const int expected = user.CheckCHI(ids);
            ASSERT_EQ(search.check(split), expected) << show(ids);
            // The bool adds 1 for each split that CheckCHI passes, which gives the size that
            // valid() must have.
            passing += expected == 0;
        }
        EXPECT_EQ(search.valid().size(), passing) << show(hand);
    }
}

TEST(BinhArrangementSearch, BestIsTheStrongestMiddleThatPasses) {
    std::mt19937_64 rng(2828);
    for (int round = 0; round < 6; ++round) {
        const Cards hand = binhtest::randomHand(rng);
        const ArrangementSearch search(hand);
        const Cards best = asCards(search.best());
        binh::XapXamUser user;
        ASSERT_EQ(user.CheckCHI(best), 0) << show(best);
        // Copies are sorted because best has to keep its chi order for the score below.
        Cards sortedBest = best, sortedHand = hand;
        std::sort(sortedBest.begin(), sortedBest.end());
        std::sort(sortedHand.begin(), sortedHand.end());
        ASSERT_EQ(sortedBest, sortedHand) << "the same thirteen cards";
        // No passing split is stronger by middle, then front, then back.
        const auto score = [](const Cards& a) {
            return std::make_tuple(binh::chiStrength(Cards(a.begin() + 3, a.begin() + 8)),
                                   binh::chiStrength(Cards(a.begin(), a.begin() + 3)),
                                   binh::chiStrength(Cards(a.begin() + 8, a.end())));
        };
        const auto top = score(best);
        for (const auto& split : search.valid())
            ASSERT_LE(score(asCards(search.arrange(split))), top) << show(hand);
    }
    // Four of a kind and a straight: the straight in the middle, the four behind it.
    const Cards best = asCards(ArrangementSearch(mixed("9 9 9 9 A K Q J 10 5 4 3 2")).best());
    Cards middle(best.begin() + 3, best.begin() + 8), back(best.begin() + 8, best.end());
    EXPECT_EQ(XapXamRule::GetType(back), XapXamRule::_TUQUY) << show(best);
    EXPECT_EQ(XapXamRule::GetType(middle), XapXamRule::_SANH) << show(best);
}

TEST(BinhArrangementSearch, CanSplitTriesEveryWay) {
    const auto straight = [](Cards& c) { return XapXamRule::IsSANH(c); };
    const auto anything = [](Cards&) { return true; };
    const auto triple = [](Cards& c) { return XapXamRule::IsBA(c); };
    const auto flushOfFive = [](Cards& c) { return XapXamRule::IsTHUNG(c); };
    // The first test is for the front and the second must hold for both fives: A-2-3, 4 to 8 and 9
    // to K pass. With Q Q and no king, each queen would have to top a straight of its own and
    // needs a jack below it, but there is only one jack.
    EXPECT_TRUE(binh::canSplit(mixed("A 2 3 4 5 6 7 8 9 10 J Q K"), straight, straight));
    EXPECT_FALSE(binh::canSplit(mixed("A 2 3 4 5 6 7 8 9 10 J Q Q"), straight, straight));
    EXPECT_TRUE(binh::canSplit(mixed("7 7 7 2 3 4 5 6 9 10 J Q K"), triple, anything));
    EXPECT_FALSE(binh::canSplit(mixed("7 7 2 3 4 5 6 8 9 10 J Q K"), triple, anything));
    // Eight hearts fill the front and one five, and the five spades fill the other. With the 3
    // turned into a club only four spades are left, so a second flush of five can't be made.
    EXPECT_TRUE(
        binh::canSplit(cards("Ah Kh Qh Jh 10h 9h 8h 7h As Ks 4s 3s 2s"), anything, flushOfFive));
    EXPECT_FALSE(
        binh::canSplit(cards("Ah Kh Qh Jh 10h 9h 8h 7h As Ks 4s 3c 2s"), anything, flushOfFive));
    EXPECT_FALSE(binh::canSplit(mixed("A 2 3"), anything, anything));
}

// The hand as dealt: thirteen cards of the deck in chi that are in order, each high to low,
// though high to low the whole hand is binh lủng; anything else high to low.
TEST(BinhArrangementSearch, TheDealtOrderIsInOrder) {
    std::mt19937_64 rng(76);
    const Cards hands[] = {binhtest::randomHand(rng), binhtest::randomHand(rng),
                           mixed("A A 2 3 4 5 6 7 8 9 10 J Q"), mixed("A K Q 2 2 3 3 4 5 6 7 8 9")};
    binh::XapXamUser user;
    for (const Cards& hand : hands) {
        Cards desc = hand;
        XapXamRule::XepGiam(desc);
        // Makes sure the hand is a real trial: if plain high to low were already in order,
        // dealtOrder could pass by only sorting.
        ASSERT_NE(user.CheckCHI(desc), 0) << show(hand) << " is in order high to low";
        const Cards dealt = binh::dealtOrder(hand);
        EXPECT_EQ(user.CheckCHI(dealt), 0) << show(dealt);
        Cards same = dealt;
        std::sort(same.begin(), same.end());
        std::sort(desc.begin(), desc.end());
        EXPECT_EQ(same, desc) << show(dealt);
        for (auto [from, to] : {std::pair{0, 3}, {3, 8}, {8, 13}}) {
            Cards chi(dealt.begin() + from, dealt.begin() + to), sorted = chi;
            XapXamRule::XepGiam(sorted);
            EXPECT_EQ(chi, sorted) << show(dealt);
        }
    }
    // Twelve cards, a hand with id 0 twice, one with id 53, which lies beyond the deck's 0 to 51,
    // and an empty list. None can be arranged, and dealtOrder answers with the sorted list where
    // the search's constructor would throw.
    const Cards notAHand[] = {mixed("A 2 3 4 5 6 7 8 9 10 J Q"), {0, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44},
                              {53, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, {}};
    for (const Cards& hand : notAHand) {
        Cards desc = hand;
        XapXamRule::XepGiam(desc);
        EXPECT_EQ(binh::dealtOrder(hand), desc) << hand.size();
    }
}

TEST(BinhArrangementSearch, OnlyThirteenCards) {
    EXPECT_THROW(ArrangementSearch(mixed("A 2 3")), std::invalid_argument);
}

}  // namespace
