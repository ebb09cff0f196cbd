/*
 * Checks how three-card hands are classified and ranked, in two independent ways. One test
 * classifies the whole deck's hands and compares the totals per type and per point with counts
 * worked out by arithmetic, so a misjudged hand shows up as a total that is off. The other
 * compares chosen pairs of hands in both directions. The ranking cases are spelled as short text
 * that hand() and card() turn into ids, while the exhaustive test passes the raw ids 0 to 51.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "games/shared/betting/Cards.h"
#include "games/lieng/rules/LiengHandUtils.h"

using betting::Cards;
using lieng::LiengHand;
using lieng::LiengHandUtils;

namespace {

// Cards written as value and suit letter: "A♠" is "As", ten "Ts".
int card(const std::string& s) {
    // The index in each string plus one is the number idOf gets, so the order of the letters
    // matters: "Ts" becomes value 10, suit 1, and "Ah" value 1, suit 4. Both letters must come
    // from these strings.
    const std::string values = "A23456789TJQK", suits = "scdh";
    return Cards::idOf(static_cast<int>(values.find(s[0])) + 1,
                       static_cast<int>(suits.find(s[1])) + 1);
}

LiengHand hand(const char* a, const char* b, const char* c) {
    return LiengHandUtils::classify({card(a), card(b), card(c)});
}

}  // namespace

TEST(LiengHand, EveryThreeCardHandCountedByTypeAgainstItsCombinatorics) {
    std::map<int, int> byType;
    std::array<int, 10> byPoint{};
    // With a < b < c each hand comes up once, whatever the order of its cards: 22100 hands in all.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const LiengHand h = LiengHandUtils::classify({a, b, c});
                ++byType[h.type];
                if (h.type == LiengHand::NUT) ++byPoint[h.point];
            }
    // 13 values, C(4,3) suits; 12 runs of three (A-2-3 to Q-K-A) in 4 suits, or 4³ − 4 mixed;
    // three of the 12 court cards, less their three of a kind and the J-Q-K runs.
    const int sap = 13 * 4, dongChat = 12 * 4, lieng = 12 * (64 - 4), anh = 220 - 3 * 4 - 64;
    // The totals are 52, 48, 720 and 144 hands, which leaves 21136 to be scored by points.
    EXPECT_EQ(byType[LiengHand::SAP], sap);
    EXPECT_EQ(byType[LiengHand::LIENG_DONG_CHAT], dongChat);
    EXPECT_EQ(byType[LiengHand::LIENG], lieng);
    EXPECT_EQ(byType[LiengHand::ANH], anh);
    EXPECT_EQ(byType[LiengHand::NUT], 22100 - sap - dongChat - lieng - anh);
    // The lookups above have already created these five keys, so a larger size means that classify
    // returned a sixth type.
    EXPECT_EQ(byType.size(), 5u);

    // Points by value sums: count the hands of each sum over the value multisets, less the
    // hands the stronger types took.
    std::array<long, 10> want{};
    for (int x = 1; x <= 13; ++x)
        for (int y = x; y <= 13; ++y)
            for (int z = y; z <= 13; ++z) {
                const auto pts = [](int v) { return v >= 10 ? 0 : v; };
                long ways = 0;
                if (x == y && y == z)
                    ways = 0;  // sáp
                else if (x == y)
                    ways = 6 * 4;  // C(4,2) × 4
                else if (y == z)
                    ways = 4 * 6;
                else
                    ways = 64;
                // Values are sorted here, so the run Q-K-A appears as 1, 12, 13 and needs its own
                // test. A run loses all 64 suit choices, the 4 of one suit included.
                const bool run = (y == x + 1 && z == y + 1) || (x == 1 && y == 12 && z == 13);
                // x is the smallest value, so x >= 11 means three court cards. A ten counts 0
                // points as they do but is not one of them: 10-J-K stays a 0-point hand.
                const bool court = x >= 11;
                if (run) ways = 0;
                if (court) ways = 0;
                want[(pts(x) + pts(y) + pts(z)) % 10] += ways;
            }
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(byPoint[p], want[p]) << p << " points";
}

TEST(LiengHand, OrderWithinAndAcrossTypes) {
    struct Case {
        const char* what;
        LiengHand a, b;
        int sign;
    };
    const Case cases[] = {
        {"sáp over liêng đồng chất", hand("2s", "2c", "2d"), hand("Qh", "Kh", "Ah"), 1},
        {"sáp A over sáp K", hand("As", "Ac", "Ad"), hand("Ks", "Kc", "Kd"), 1},
        {"same-suit run over any run", hand("As", "2s", "3s"), hand("Qh", "Kc", "Ad"), 1},
        {"Q-K-A the highest run", hand("Qh", "Kc", "Ad"), hand("Jh", "Qc", "Kd"), 1},
        {"A-2-3 the lowest run", hand("As", "2c", "3d"), hand("2h", "3c", "4d"), -1},
        {"K-A-2 is no run: 3 points to 7", hand("Ks", "Ac", "2d"), hand("As", "2c", "4d"), -1},
        {"a run over ảnh", hand("2h", "3c", "4d"), hand("Ks", "Kc", "Qd"), 1},
        {"ảnh over 9 points", hand("Js", "Jc", "Qd"), hand("4s", "5c", "Kd"), 1},
        {"ảnh by its highest value", hand("Ks", "Jc", "Jd"), hand("Qs", "Qc", "Jd"), 1},
        {"points decide", hand("9s", "Tc", "Kd"), hand("As", "7c", "Qd"), 1},
        {"equal points split", hand("4s", "5c", "Kd"), hand("2h", "7d", "Ts"), 0},
        {"equal runs split", hand("4s", "5c", "6d"), hand("4h", "5d", "6s"), 0},
    };
    for (const auto& c : cases) {
        // The swapped call must give the opposite sign, which also holds a split to exactly 0 both
        // ways.
        EXPECT_EQ(LiengHandUtils::compare(c.a, c.b), c.sign) << c.what;
        EXPECT_EQ(LiengHandUtils::compare(c.b, c.a), -c.sign) << c.what;
    }
    EXPECT_EQ(hand("9s", "Tc", "Kd").point, 9);
    EXPECT_EQ(hand("As", "2s", "3s").type, LiengHand::LIENG_DONG_CHAT);
}
