/*
 * Turns cards into integers that can be compared directly. Both entry points reduce the cards to
 * ranks, let group() order them by count and value, and let pack() write the result into four-bit
 * fields behind a leading class. classify() leads with the hand code, faceUpScore() with a scale
 * of its own from 0 to 4, so keys of the two kinds must not be compared with each other.
 */
#include "games/xito/rules/XiToHandUtils.h"

#include <algorithm>
#include <utility>

#include "games/shared/betting/Cards.h"
#include "games/xito/rules/XiToRule.h"

namespace xito {

namespace {

using betting::Cards;

// Values ordered by how many cards hold them, then by value, each with its count.
struct Groups {
    int value[5] = {};
    int count[5] = {};
    int n = 0;
};

// At most five ranks fit. Ranks 9 13 9 13 4 become values 13, 9, 4 with counts 2, 2, 1.
Groups group(const int* ranks, int size) {
    // Ranks from the highest; then runs of one value, ordered by length and then value.
    int r[5] = {};
    for (int i = 0; i < size; ++i)
        r[i] = ranks[i];
    for (int i = 1; i < size; ++i)
        for (int j = i; j > 0 && r[j] > r[j - 1]; --j)
            std::swap(r[j], r[j - 1]);
    Groups g;
    for (int i = 0; i < size;) {
        int j = i;
        while (j < size && r[j] == r[i])
            ++j;
        g.value[g.n] = r[i];
        g.count[g.n] = j - i;
        ++g.n;
        i = j;
    }
    // The strict comparison keeps groups of equal count in their order from the highest value,
    // which decides between two pairs or two kickers.
    for (int i = 1; i < g.n; ++i)
        for (int j = i; j > 0 && g.count[j] > g.count[j - 1]; --j) {
            std::swap(g.value[j], g.value[j - 1]);
            std::swap(g.count[j], g.count[j - 1]);
        }
    return g;
}

// The code lands above five four-bit values, and unused places are 0. A pair of 13 with 9, 5 and 3
// under code 2 gives 0x2D9530.
uint32_t pack(int code, const Groups& g) {
    uint32_t key = static_cast<uint32_t>(code);
    for (int i = 0; i < 5; ++i)
        key = key << 4 | static_cast<uint32_t>(i < g.n ? g.value[i] : 0);
    return key;
}

}  // namespace

XiToHand XiToHandUtils::classify(const std::array<int, 5>& cards) {
    int ranks[5];
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ranks[i] = Cards::rank(cards[i]);
        if (Cards::getCardStyle(cards[i]) != Cards::getCardStyle(cards[0])) flush = false;
    }
    const Groups g = group(ranks, 5);
    int top = 0;  // the highest card of a straight
    // With five different values, a spread of 4 can only be a straight. 14 followed by 5 leaves
    // only 4, 3 and 2 for the rest.
    if (g.n == 5) {
        if (g.value[0] - g.value[4] == 4)
            top = g.value[0];
        else if (g.value[0] == 14 && g.value[1] == 5)
            top = 5;  // the wheel
    }
    // The order of the tests matters: a straight flush also satisfies the flush and straight
    // tests, and a full house also holds a three.
    int code = XiToRule::MAU_THAU;
    if (top && flush)
        code = XiToRule::THUNG_PHA_SANH;
    else if (g.count[0] == 4)
        code = XiToRule::TU_QUY;
    else if (g.count[0] == 3 && g.count[1] == 2)
        code = XiToRule::CU_LU;
    else if (flush)
        code = XiToRule::THUNG;
    else if (top)
        code = XiToRule::_SANH;
    else if (g.count[0] == 3)
        code = XiToRule::SAM_CO;
    else if (g.count[0] == 2 && g.count[1] == 2)
        code = XiToRule::THU;
    else if (g.count[0] == 2)
        code = XiToRule::DZACH;
    // A straight is keyed by its top alone. The wheel thus packs as 0x550000, below a six-high
    // straight at 0x560000, where its ace would otherwise have led with 14.
    if (top) {
        Groups s;
        s.value[0] = top;
        s.n = 1;
        return {code, pack(code, s)};
    }
    return {code, pack(code, g)};
}

int64_t XiToHandUtils::faceUpScore(const std::vector<int>& faceUp) {
    int ranks[5] = {};
    int n = 0;
    int highest = -1;
    for (int id : faceUp) {
        // Face-down placeholders lie above 51 and are skipped here.
        if (id < 0 || id > 51 || n == 5) continue;
        ranks[n++] = Cards::rank(id);
        highest = std::max(highest, id);
    }
    const Groups g = group(ranks, n);
    int kind = 0;
    if (n > 0 && g.count[0] == 4)
        kind = 4;
    else if (n > 0 && g.count[0] == 3)
        kind = 3;
    else if (n > 1 && g.count[0] == 2 && g.count[1] == 2)
        kind = 2;
    else if (n > 0 && g.count[0] == 2)
        kind = 1;
    // Six bits hold the highest id plus one, 0 to 52, so it only separates equal ranks. No usable
    // card scores 0. XiToBot reads the group kind back from bit 26 and the leading value from bit
    // 22.
    return static_cast<int64_t>(pack(kind, g)) << 6 | (highest + 1);
}

}  // namespace xito
