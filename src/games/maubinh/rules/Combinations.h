#pragma once

#include <bit>
#include <cstdint>

// Subsets of positions as bit masks, walked without allocating: the exhaustive checks walk
// millions of them.
namespace binh::combinations {

// Calls f(mask) for every mask of k bits among the low n bits (n <= 64), in increasing order.
template <class F>
void forEachSubset(int n, int k, F&& f) {
    if (k < 0 || k > n || n > 64) return;
    if (k == 0) {
        f(uint64_t{0});
        return;
    }
    const uint64_t limit = n == 64 ? 0 : uint64_t{1} << n;
    uint64_t mask = k == 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1;
    for (;;) {
        f(mask);
        // The next larger mask with as many bits (Gosper).
        const uint64_t low = mask & (~mask + 1);
        const uint64_t ripple = mask + low;
        if (ripple == 0) return;  // the top bits were the last subset of a 64-bit set
        mask = ripple | (((ripple ^ mask) >> 2) / low);
        if (limit != 0 && mask >= limit) return;
    }
}

// Calls f(position) for each set bit, lowest first.
template <class F>
void forEachBit(uint64_t mask, F&& f) {
    while (mask) {
        f(std::countr_zero(mask));
        mask &= mask - 1;
    }
}

// Writes the entries of `from` at the mask's positions to `out`; returns how many.
inline int pick(uint64_t mask, const int* from, int* out) {
    int n = 0;
    forEachBit(mask, [&](int pos) { out[n++] = from[pos]; });
    return n;
}

}  // namespace binh::combinations
