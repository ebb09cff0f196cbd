/*
 * Checks CheckCHI, which takes thirteen ids as a front of three, a middle of five and a back of
 * five, and answers 0 when they are in order, 1 when the front beats the middle and 2 when the
 * middle beats the back. Fixed hands pin down single verdicts, and random hands test rules that
 * must hold for any deal. The generators have fixed seeds, so a failure comes back on the next
 * run. The helper check builds a new user for each call, so no chi is left over from an earlier
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "BinhCards.h"
#include "games/maubinh/rules/XapXamUser.h"

namespace {

using binh::Cards;
using binh::XapXamRule;
using binh::XapXamUser;
using binhtest::cards;
using binhtest::mixed;
using binhtest::show;

// "front / middle / back" in values, suits mixed across the whole hand.
Cards hand(std::string text) {
    std::replace(text.begin(), text.end(), '/', ' ');
    Cards h = mixed(text);
    // EXPECT is used because gtest's ASSERT macros return without a value and so don't compile in
    // a function that returns one.
    EXPECT_EQ(h.size(), 13u) << text;
    return h;
}

int check(const Cards& ids) {
    XapXamUser user;
    return user.CheckCHI(ids);
}

TEST(BinhCheckChi, ArrangementsInAndOutOfOrder) {
    struct Case {
        Cards ids;
        int result;
    };
    // The two hands with A K in front show how far the comparison goes: A K 6 beats A K 4 3 2 on
    // the third card and gives 1, while A K 4 is equal on all three cards and passes.
    const Case cases[] = {
        {hand("7 7 7 / 5 5 5 K 2 / A K Q J 10"), 1},
        {hand("Q Q 5 / Q Q 5 3 2 / 8 8 8 7 7"), 0},
        {hand("2 3 4 / 9 9 K 5 3 / K K Q Q 2"), 0},
        {hand("4 3 2 / J J 9 9 5 / K K 7 6 4"), 2},
        {hand("A A A / K K Q Q 2 / J J 5 4 3"), 2},  // both faults: the back one is told
        {hand("2 2 3 / 9 8 7 6 5 / 9 8 7 6 5"), 0},  // equal chi are in order
        {hand("A K 6 / A K 4 3 2 / 10 10 7 7 5"), 1},
        {hand("A K 4 / A K 4 3 2 / 10 10 7 7 5"), 0},
        // Four of a kind: the four decide, so K-K-K-K-2 holds over 9-9-9-9-A.
        {hand("Q J 10 / 9 9 9 9 A / K K K K 2"), 0},
        {hand("Q J 10 / K K K K 2 / 9 9 9 9 A"), 2},
        // Arranging examples with their suits.
        {cards("As Ah 2c Ks Kh 3d 4c 9h 5s 5h 6s 6d Jc"), 1},
        {cards("As Ah 2c Ks Kh 3d 4c 9h 5s 6s 8d Jc Qh"), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(c.ids), c.result) << show(c.ids);
}

TEST(BinhCheckChi, TheChiTakeTheThreePartsSorted) {
    XapXamUser user;
    const Cards ids = cards("2c As Kd 9h 5s 9s Jc 3d 4h 7h 8h Qh 6h");
    EXPECT_EQ(user.CheckCHI(ids), 0);
    EXPECT_EQ(user.chiDau.cardList, cards("As Kd 2c"));
    EXPECT_EQ(user.chiGiua.cardList, cards("Jc 9h 9s 5s 3d"));
    EXPECT_EQ(user.chiCuoi.cardList, cards("Qh 8h 7h 6h 4h"));
    EXPECT_THROW(user.CheckCHI(Cards(ids.begin(), ids.end() - 1)), std::invalid_argument);
}

TEST(BinhCheckChi, OrderInsideAChiNeverMatters) {
    std::mt19937_64 rng(1328);
    for (int round = 0; round < 2000; ++round) {
        const Cards ids = binhtest::randomHand(rng);
        Cards shuffled = ids;
        // Each shuffle stays within 0 to 3, 3 to 8 or 8 to 13; a card that crossed a border would
        // make a different arrangement.
        std::shuffle(shuffled.begin(), shuffled.begin() + 3, rng);
        std::shuffle(shuffled.begin() + 3, shuffled.begin() + 8, rng);
        std::shuffle(shuffled.begin() + 8, shuffled.end(), rng);
        ASSERT_EQ(check(shuffled), check(ids)) << show(ids) << " / " << show(shuffled);
    }
}

// The swap-chi button puts the back in the middle: that always mends a weak back.
TEST(BinhCheckChi, SwappingMiddleAndBackMendsAWeakBack) {
    std::mt19937_64 rng(2813);
    int mended = 0;
    for (int round = 0; round < 3000; ++round) {
        const Cards ids = binhtest::randomHand(rng);
        if (check(ids) != 2) continue;
        Cards swapped(ids.begin(), ids.begin() + 3);
        swapped.insert(swapped.end(), ids.begin() + 8, ids.end());
        swapped.insert(swapped.end(), ids.begin() + 3, ids.begin() + 8);
        // Only 2 is ruled out. The new middle is the weaker of the two fives, so the front may now
        // beat it and give 1.
        ASSERT_NE(check(swapped), 2) << show(ids);
        ++mended;
    }
    // Hands without a weak back are skipped above, so this makes sure that the loop really tested
    // something.
    EXPECT_GT(mended, 500);
}

}  // namespace
