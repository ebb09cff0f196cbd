#pragma once

#include <array>

namespace lieng {

// The game-server stand-in's ranking of three-card hands (the client never ranks: the server
// sends each hand's type). Ours, from the strongest: sáp (three of a value), liêng đồng chất
// (a liêng of one suit), liêng (three consecutive values, A-2-3 the lowest and Q-K-A the
// highest), ảnh (three of J, Q and K) and points (the values summed, A 1 and 10 to K 0, mod 10),
// with the hand-type codes 5 down to 1 (the codes of the server's end-of-match records).
struct LiengHand {
    static constexpr int NUT = 1;
    static constexpr int ANH = 2;
    static constexpr int LIENG = 3;
    static constexpr int LIENG_DONG_CHAT = 4;
    static constexpr int SAP = 5;

    int type = 0;
    int point = 0;  // the points of a points hand (0 to 9)
    // Within a type: a sáp by its value (the ace highest), a liêng by its highest card (A-2-3
    // by its 3), an ảnh by its values from the highest, points by the points; equal keys split.
    std::array<int, 3> key{};
};

struct LiengHandUtils {
    // Three card ids 0 to 51 (any order).
    static LiengHand classify(const std::array<int, 3>& cards);
    // Above 0 when a beats b, below 0 when b beats a, 0 for a split.
    static int compare(const LiengHand& a, const LiengHand& b);
};

}  // namespace lieng
