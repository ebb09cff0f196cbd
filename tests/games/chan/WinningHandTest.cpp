/*
 * Checks the winning rule for a hand: twenty cards, loose and already eaten, must split into ten
 * pairs with at least six chắn, the rest being cạ. A table of hands feeds both the yes-or-no
 * answer and the pairing behind it, and the two must agree. The last test tries the pairing step
 * alone and the form that takes the twentieth card separately.
 */
#include <gtest/gtest.h>

#include "ChanCards.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/utils/WinningHand.h"

namespace {

using danhchan::DanhChanRule;
using danhchan::WinningHand;
using Cards = std::vector<int>;
using namespace chantest;

// Card ids run four to a group, so a count of 9 reaches group 8, the Chi Chi cards 32 and 33, and
// a count of 10 adds 36 and 37.
Cards chanPairs(int count) {  // Nhị Vạn to Cửu Vạn, then Nhị Văn..., two copies each
    Cards out;
    for (int group = 0; group < count; ++group)
        out.insert(out.end(), {group * 4, group * 4 + 1});
    return out;
}
// The first list comes in by value, so fourCa stays unchanged for the next row that extends it.
Cards plus(Cards a, const Cards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ChanWinningHand, TenPairsWithAtLeastSixChan) {
    struct Case {
        const char* name;
        Cards loose;
        std::vector<Cards> eaten;
        bool wins;
    };
    const Cards fourCa = {S(2), VN(2), S(3), VN(3), S(4), VN(4), S(5), VN(5)};
    const Cards ten = chanPairs(10);
    // The row with five chắn and five cạ still has 10 + 8 + 2 = 20 cards, so it can lose only on
    // its number of chắn.
    const std::vector<Case> cases = {
        {"ten chắn", chanPairs(10), {}, true},
        {"six chắn and four cạ", plus(chanPairs(6), fourCa), {}, true},
        {"five chắn and five cạ", plus(chanPairs(5), plus(fourCa, {S(9), VN(9)})), {}, false},
        {"nineteen cards", Cards(ten.begin(), ten.end() - 1), {}, false},
        {"two kinds odd make one cạ",
         plus(chanPairs(8), {V(5, 3), V(5, 4), VN(5), S(5)}),
         {},
         true},
        {"three of a kind and a cạ of it",
         plus(chanPairs(8), {V(9, 3), VN(9), CC(1), CC(2)}),
         {},
         true},
        {"an odd count of one number",
         plus(chanPairs(8), {V(6, 3), VN(6), S(6), CC(1)}),
         {},
         false},
        {"Chi Chi only pair among themselves", plus(chanPairs(9), {CC(3), VN(2, 3)}), {}, false},
        {"no card is no win", plus(chanPairs(9), {V(9, 3), 101}), {}, false},
        {"eaten groups count as they lie",
         plus(chanPairs(5), {S(9), S(9, 2)}),
         {{S(2), VN(2)}, {S(3, 1), S(3, 2), S(3, 3), S(3, 4)}, {S(4), VN(4)}},
         true},
        {"an eaten cạ stays a cạ",
         chanPairs(5),
         {{S(2), VN(2)}, {S(3), VN(3)}, {S(4), VN(4)}, {S(5), VN(5)}, {S(6), VN(6)}},
         false},
        {"a broken eaten group", chanPairs(9), {{S(2), S(5)}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WinningHand::wins(c.loose, c.eaten), c.wins);
        const auto pairs = WinningHand::tenPairs(c.loose, c.eaten);
        ASSERT_EQ(pairs.has_value(), c.wins);
        if (!pairs) continue;
        ASSERT_EQ(pairs->size(), 10u);
        int chan = 0;
        for (const auto& [a, b] : *pairs) {
            EXPECT_TRUE(DanhChanRule::isChan(a, b) || DanhChanRule::isCa(a, b)) << a << "," << b;
            chan += DanhChanRule::isChan(a, b);
        }
        EXPECT_GE(chan, 6);
    }
}

// Three Vạn, one Văn and two Sách of number five could pair as three cạ. Two chắn first leave one
// Vạn and the Văn, so a single cạ is enough.
TEST(ChanWinningHand, PairingTakesTheFewestCa) {
    const auto pairs = WinningHand::pairUp({V(5, 1), V(5, 2), V(5, 3), VN(5, 1), S(5, 1), S(5, 2)});
    ASSERT_TRUE(pairs);
    int ca = 0;
    for (const auto& [a, b] : *pairs)
        ca += DanhChanRule::isCa(a, b);
    EXPECT_EQ(pairs->size(), 3u);
    EXPECT_EQ(ca, 1);
    EXPECT_FALSE(WinningHand::pairUp({V(5), VN(5), S(5)}));
    const Cards ten = chanPairs(10);
    const Cards nineteen(ten.begin(), ten.end() - 1);
    // The nineteen cards end with a lone 36, and the separate card 37 completes its chắn.
    EXPECT_TRUE(WinningHand::wins(nineteen, ten.back(), {}));
    EXPECT_FALSE(WinningHand::wins(nineteen, -1, {}));
}

}  // namespace
