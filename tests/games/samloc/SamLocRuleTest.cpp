/*
 * Checks the rule that says whether one play beats another, first against a hand-written table and
 * then against plays drawn from random hands. Cards are written as text and turned by cards() into
 * ids of 4 * rank + suit, so 3s is 0 and 2h is 51. The rule takes the table's cards first and the
 * new play second, and it reorders both lists, so every comparison needs lists of its own. The
 * random part asks the rule in both directions and accepts a mutual win only between straights
 * ending K, A.
 */
#include <gtest/gtest.h>

#include <random>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocRule.h"

namespace {

using samloc::CardList;
using samloc::SamLocRule;
using samloctest::cards;

// Both lists are named locals because checkToDown sorts its arguments in place. A misspelt card
// makes cards() throw, so a typing error in a row can't pass for a play that loses.
bool beats(const std::string& table, const std::string& play) {
    CardList t = cards(table), n = cards(play);
    return SamLocRule::checkToDown(t, n);
}

TEST(SamLocRule, BeatingTableRowByRow) {
    struct Case {
        const char* table;
        const char* play;
        bool beats;
    };
    // Each row reads as table, play, answer; the order of the first two matters. With the A low,
    // "As 2s 3s" tops out at 3 and so loses to "2d 3d 4d", while "Qs Ks Ah" ends in the A and
    // beats "Jd Qd Kd".
    const Case cases[] = {
        // A single.
        {"5s", "6s", true},
        {"5s", "5h", false},  // equal values never beat, whatever the suits
        {"Kh", "As", true},
        {"As", "Kh", false},
        {"Ah", "2s", true},
        {"5s", "6s 6h", false},
        {"5s", "9s 9c 9d 9h", false},
        // A single 2.
        {"2s", "2h", false},
        {"2s", "9s 9c 9d 9h", true},
        {"2h", "3s 3c 3d 3h", true},
        {"2s", "9s 9c 9d 9h 3s 3c 3d 3h", true},
        {"2s", "2c 2h", false},
        {"2s", "5s 5c 5d", false},
        {"2s", "As", false},
        // A pair.
        {"Ks Kh", "As Ah", true},
        {"5d 5h", "5s 5c", false},
        {"5s 5c", "5d 5h", false},
        {"5d 5h", "6s 6c", true},
        {"As Ah", "2s 2c", true},
        {"6s 6c", "5d 5h", false},
        {"5d 5h", "9s 9c 9d 9h", false},
        // A pair of 2s: only two fours.
        {"2s 2c", "2d 2h", false},
        {"2s 2c", "9s 9c 9d 9h 3s 3c 3d 3h", true},
        {"2s 2c", "9s 9c 9d 9h", false},
        // Three of a kind.
        {"5s 5c 5d", "6s 6c 6d", true},
        {"6s 6c 6d", "5s 5c 5h", false},
        {"As Ac Ad", "2s 2c 2d", true},
        // Three 2s: nothing.
        {"2s 2c 2d", "9s 9c 9d 9h", false},
        {"2s 2c 2d", "9s 9c 9d 9h 3s 3c 3d 3h", false},
        // A four.
        {"9s 9c 9d 9h", "10s 10c 10d 10h", true},
        {"10s 10c 10d 10h", "9s 9c 9d 9h", false},
        {"As Ac Ad Ah", "2s 2c 2d 2h", true},
        {"9s 9c 9d 9h", "10s 10c 10d 10h 3s 3c 3d 3h", false},  // not by two fours
        // Four 2s: nothing.
        {"2s 2c 2d 2h", "As Ac Ad Ah", false},
        {"2s 2c 2d 2h", "9s 9c 9d 9h 3s 3c 3d 3h", false},
        // Two fours, by their higher four.
        {"4s 4c 4d 4h Qs Qc Qd Qh", "3s 3c 3d 3h Ks Kc Kd Kh", true},
        {"3s 3c 3d 3h Ks Kc Kd Kh", "4s 4c 4d 4h Qs Qc Qd Qh", false},
        {"4s 4c 4d 4h Ks Kc Kd Kh", "3s As 3c Ac 3d Ad 3h Ah", true},
        // Straights of one length, by their top value with the A low, or ending K, A.
        {"As 2s 3s", "2d 3d 4d", true},
        {"2d 3d 4d", "As 2s 3s", false},
        {"3s 4s 5s", "4d 5d 6d", true},
        {"4s 5s 6s", "4d 5d 6h", false},
        {"Qs Ks Ah", "Jd Qd Kd", false},
        {"Jd Qd Kd", "Qs Ks Ah", true},
        {"Qs Ks Ah", "Qd Kd Ac", true},  // ending K, A beats another one ending K, A
        {"Qd Kd Ac", "Qs Ks Ah", true},
        {"9s 10s Js Qs Ks", "10d Jd Qd Kd Ad", true},
        {"10d Jd Qd Kd Ad", "9s 10s Js Qs Ks", false},
        {"3s 4s 5s", "3d 4d 5d 6d", false},  // another length
        {"3d 4d 5d 6d", "7s 8s 9s", false},
        {"5s", "3d 4d 5d", false},
        // No play type never beats.
        {"5s", "6s 8h", false},
        {"5s 5h", "6s 8h", false},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; the loop then carries on, so one run reports every
        // wrong row.
        SCOPED_TRACE(std::string(c.play) + " on " + c.table);
        EXPECT_EQ(beats(c.table, c.play), c.beats);
    }
}

TEST(SamLocRule, CheckToDownSortsBothListsInPlaceDescending) {
    CardList table = cards("3s 2c 9h");
    CardList play = cards("4d Kh 7s 2d");
    // The answer is dropped: neither list forms a play, yet both must come back sorted. The play's
    // ids 6, 43, 16, 50 become 50, 43, 16, 6.
    SamLocRule::checkToDown(table, play);
    EXPECT_EQ(table, cards("2c 9h 3s"));
    EXPECT_EQ(play, cards("2d Kh 7s 4d"));

    // Within one rank the suit decides the order: 5h is 11 and 5s is 8, so the heart comes first.
    CardList pair = cards("5s 5h");
    CardList higher = cards("6c 6d");
    EXPECT_TRUE(SamLocRule::checkToDown(pair, higher));
    EXPECT_EQ(pair, cards("5h 5s"));
    EXPECT_EQ(higher, cards("6d 6c"));
}

// Valid plays drawn from random ten-card hands, by length.
std::vector<std::vector<CardList>> randomPlaysByLength(uint64_t seed, int hands) {
    std::mt19937_64 rng(seed);
    // Indexed by number of cards, 1 to 10; entry 0 stays empty because the empty set is never
    // tried.
    std::vector<std::vector<CardList>> byLength(11);
    CardList deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int h = 0; h < hands; ++h) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Each bit of the mask picks one of the ten cards, so 5 (binary 101) takes deck[0] and
        // deck[2]. That makes 1023 sets a hand.
        for (unsigned mask = 1; mask < 1024; ++mask) {
            CardList set;
            for (int i = 0; i < 10; ++i)
                if (mask & (1u << i)) set.push_back(deck[i]);
            if (SamLocRule::getType(set) != 0) byLength[set.size()].push_back(set);
        }
    }
    return byLength;
}

TEST(SamLocRule, BeatingIsMutualOnlyBetweenTwoStraightsEndingKingAce) {
    const auto byLength = randomPlaysByLength(11, 100);
    std::mt19937_64 rng(3);
    auto endsKingAce = [](const CardList& c) {
        auto values = SamLocRule::changeListCardToListValueCard(c);
        std::sort(values.begin(), values.end(), std::greater<>());
        return SamLocRule::getType(c) == SamLocRule::SANH &&
               SamLocRule::isSanhHaveDzachInValue(values);
    };
    int mutual = 0, tried = 0;
    // Same lengths (where beating happens), and every length against a single 2 and a pair of 2s.
    for (size_t len = 1; len < byLength.size(); ++len) {
        const auto& plays = byLength[len];
        // Without this, size() - 1 would wrap around for an empty group and the pick would index
        // out of range.
        if (plays.empty()) continue;
        std::uniform_int_distribution<size_t> pick(0, plays.size() - 1);
        for (int i = 0; i < 3000; ++i) {
            CardList a = plays[pick(rng)], b = plays[pick(rng)];
            // The first call sorts a and b, so the opposite direction gets copies in the order
            // drawn.
            CardList a2 = a, b2 = b;
            const bool ab = SamLocRule::checkToDown(a, b);
            const bool ba = SamLocRule::checkToDown(b2, a2);
            ++tried;
            if (ab && ba) {
                ++mutual;
                ASSERT_TRUE(endsKingAce(a) && endsKingAce(b))
                    << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b);
            }
        }
    }
    for (const CardList& low : {cards("2s"), cards("2s 2h")})
        for (size_t len = 1; len < byLength.size(); ++len)
            for (const CardList& p : byLength[len]) {
                CardList t = low, n = p, t2 = low, n2 = p;
                ASSERT_FALSE(SamLocRule::checkToDown(t, n) && SamLocRule::checkToDown(n2, t2));
            }
    EXPECT_GT(tried, 10000);
    // Without a mutual pair the assertion in the loop would never have been put to the test.
    EXPECT_GT(mutual, 0);  // straights ending K, A were met
}

}  // namespace
