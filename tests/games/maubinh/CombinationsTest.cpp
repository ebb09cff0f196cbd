/*
 * Checks that forEachSubset visits each k-bit mask below 2^n once in rising order, and that pick
 * copies the array entries whose bits are set.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "games/maubinh/rules/Combinations.h"

namespace {

using namespace binh::combinations;

TEST(BinhCombinations, EverySubsetOnceInIncreasingOrder) {
    struct Case {
        int n, k;
        size_t count;
    };
    // Includes the edges: k = 0 gives one empty mask, k > n gives none, and n = 64 uses the full
    // word.
    for (const Case& c : {Case{13, 3, 286}, Case{13, 5, 1287}, Case{5, 5, 1}, Case{5, 0, 1},
                          Case{4, 5, 0}, Case{64, 1, 64}, Case{64, 63, 64}, Case{64, 64, 1}}) {
        std::set<uint64_t> seen;
        uint64_t last = 0;
        bool increasing = true;
        forEachSubset(c.n, c.k, [&](uint64_t m) {
            EXPECT_EQ(std::popcount(m), c.k);
            // Shifting a 64-bit value by 64 is undefined, so the bound is skipped there.
            EXPECT_TRUE(c.n == 64 || m < (uint64_t{1} << c.n));
            // The first mask may be 0, which is not above the initial last.
            increasing = increasing && (seen.empty() || m > last);
            last = m;
            seen.insert(m);
        });
        EXPECT_EQ(seen.size(), c.count) << c.n << " choose " << c.k;
        EXPECT_TRUE(increasing);
    }
}

TEST(BinhCombinations, PickTakesTheEntriesOfTheMask) {
    const int from[] = {10, 11, 12, 13, 14};
    int out[5] = {};
    // Bits 1, 2 and 4 are set.
    EXPECT_EQ(pick(0b10110, from, out), 3);
    EXPECT_EQ(out[0], 11);
    EXPECT_EQ(out[1], 12);
    EXPECT_EQ(out[2], 14);
    EXPECT_EQ(pick(0, from, out), 0);
}

}  // namespace
