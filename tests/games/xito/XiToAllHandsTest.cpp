/*
 * Deals every five-card hand of a 52-card deck and checks the rule code against a second
 * classifier written here. categorize gives a hand its code and forming cards;
 * XiToRule::getCompoCardlist, handed that code, must pick the same cards in the same order, and
 * XiToHandUtils::classify must reach the code by itself. The tally per code is then held against
 * fixed totals, so a mistake in categorize shows up too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "games/xito/rules/XiToHandUtils.h"
#include "games/xito/rules/XiToRule.h"

using xito::XiToRule;

namespace {

// A classifier of its own: value histogram and bit patterns, the ace high or in the wheel.
// The forming cards come out in the order of the (ascending) hand.
struct Category {
    int code = 0;
    std::array<int, 5> forming{};
    int size = 0;
};

// The ids must be distinct and ascending; id 51 is value 12, an ace, in suit 3.
Category categorize(const std::array<int, 5>& ids) {
    int count[13] = {};  // by value 2 (0) to ace (12)
    unsigned suits = 0, values = 0;
    for (int id : ids) {
        ++count[id / 4];
        suits |= 1u << (id % 4);
        values |= 1u << (id / 4);
    }
    int pairs = 0, three = -1, four = -1;
    for (int v = 0; v < 13; ++v) {
        if (count[v] == 2) ++pairs;
        if (count[v] == 3) three = v;
        if (count[v] == 4) four = v;
    }
    // Clearing the lowest set bit leaves zero only if all five cards share a suit.
    const bool flush = (suits & (suits - 1)) == 0;
    bool straight = values == 0x100Fu;  // A-2-3-4-5
    // The last run, low = 8, is ten to ace. A paired hand sets fewer than five bits and cannot
    // match.
    for (int low = 0; low <= 8; ++low)
        if (values == (0x1Fu << low)) straight = true;

    Category c;
    // Keeps the cards whose value occurs n times, or all five for n = 0: ids 0, 1, 20, 30, 40 with
    // n = 2 keep 0 and 1.
    auto keep = [&](int code, int n) {
        c.code = code;
        for (int id : ids)
            if (n == 0 || count[id / 4] == n) c.forming[c.size++] = id;
        return c;
    };
    // The first match returns, so a full house must be tested before three of a kind.
    if (straight && flush) return keep(XiToRule::THUNG_PHA_SANH, 0);
    if (four >= 0) return keep(XiToRule::TU_QUY, 4);
    if (three >= 0 && pairs == 1) return keep(XiToRule::CU_LU, 0);
    if (flush) return keep(XiToRule::THUNG, 0);
    if (straight) return keep(XiToRule::_SANH, 0);
    if (three >= 0) return keep(XiToRule::SAM_CO, 3);
    if (pairs == 2) return keep(XiToRule::THU, 2);
    if (pairs == 1) return keep(XiToRule::DZACH, 2);
    return keep(XiToRule::MAU_THAU, 0);
}

bool same(const std::vector<int>& pick, const Category& c) {
    return pick.size() == static_cast<size_t>(c.size) &&
           std::equal(pick.begin(), pick.end(), c.forming.begin());
}

}  // namespace

TEST(XiToAllHands, ThePickIsExactlyTheCardsFormingEachHandAndTheStandInAgrees) {
    std::array<long, 10> perCode{};
    long wrongPick = 0, wrongCode = 0;
    std::array<int, 5> h{};
    std::vector<int> row(5);
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) {
                        const Category c = categorize(h);
                        ++perCode[c.code];
                        // The row in another order than its ids'.
                        row = {h[3], h[0], h[4], h[2], h[1]};
                        // Only mismatches are counted, and only the first four are printed.
                        if (!same(XiToRule::getCompoCardlist(row, c.code), c) && ++wrongPick < 5)
                            ADD_FAILURE() << "pick for code " << c.code << " of " << h[0] << ","
                                          << h[1] << "," << h[2] << "," << h[3] << "," << h[4];
                        if (xito::XiToHandUtils::classify(h).code != c.code && ++wrongCode < 5)
                            ADD_FAILURE() << "stand-in code for " << h[0] << "," << h[1] << ","
                                          << h[2] << "," << h[3] << "," << h[4];
                    }
    EXPECT_EQ(wrongPick, 0);
    EXPECT_EQ(wrongCode, 0);
    // Indexed by code, with 0 unused. Flushes exclude the 40 straight flushes: 4 * 1287 - 40 =
    // 5108.
    const std::array<long, 10> want = {0,     1302540, 1098240, 123552, 54912,
                                       10200, 5108,    3744,    624,    40};
    EXPECT_EQ(perCode, want);
}
