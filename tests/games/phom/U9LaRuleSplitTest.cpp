/*
 * Checks how a hand is split into melds and when a meld holding an eaten card can be rebuilt with
 * cards from the hand. Cards are ids from 0 to 51, four to a rank in the order spade, club,
 * diamond, heart, so 24 to 27 are the 7s. GetListPhom leaves the hand alone, while CanChangePhom
 * may reorder the meld it is given, so the tests build new melds for each call whose outcome
 * depends on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhomCards.h"
#include "games/phom/rules/U9LaRule.h"

namespace {

using phomtest::cards;
using phomtest::cardsOf;
using phomtest::text;
using u::Cards;
using u::Phom;
using u::U9LaRule;

TEST(GetListPhom, TheBetterOfTheTwoOrdersWins) {
    struct Case {
        const char* name;
        Cards hand;
        // The expected melds in the order returned, each with its highest card first.
        std::vector<Cards> split;
    };
    // Points decide between the two orders. In the first case 27 is the 7 of hearts and fits both
    // melds, but only one can have it: the run 7-8-9 counts 24 and the three 7s count 21, so the
    // run wins.
    const Case cases[] = {
        {"run 24 points over set 21", {27, 26, 24, 31, 35}, {{35, 31, 27}}},
        {"set of Ks 39 over run J-Q-K 36", {43, 47, 51, 48, 49}, {{51, 49, 48}}},
        {"runs first: two melds over the four alone",
         {24, 25, 26, 27, 31, 35},
         {{35, 31, 27}, {26, 25, 24}}},
        {"equal ranks first: two sets over one run",
         cards("5H 6H 7H 5S 5D 7S 7D"),
         {{27, 26, 24}, {19, 18, 16}}},
        {"equal splits: runs first", cards("2S 3S 4S 9S 9C 9D"), {{12, 8, 4}, {34, 33, 32}}},
        {"a six-card run stays one meld", cards("AH 2H 3H 4H 5H 6H"), {{23, 19, 15, 11, 7, 3}}},
        {"a four is one meld", cards("7S 7C 7D 7H 2S 9D"), {{27, 26, 25, 24}}},
        {"ace low only", cards("QH KH AH 2H 3H"), {{11, 7, 3}}},
        {"a four gives a card to a run",
         cards("3D 4D 5D 5S 5C 5H KS"),
         {{18, 14, 10}, {19, 17, 16}}},
        {"no meld", cards("AS 3S 5S 7S 9S JS QD"), {}},
        {"too few cards", cards("7S 7C"), {}},
        {"nothing", {}, {}},
        {"ids that are no card stay out", {-1, 27, 26, 52, 25}, {{27, 26, 25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Cards hand = c.hand;
        const auto split = U9LaRule::GetListPhom(hand);
        EXPECT_EQ(cardsOf(split), c.split);
        EXPECT_EQ(hand, c.hand);
        // A meld found in a hand has no id and no eaten card yet, and -1 marks both.
        for (const auto& m : split) {
            EXPECT_EQ(m.id(), -1);
            EXPECT_EQ(m.cardAnId(), -1);
        }
    }
}

// An eaten meld as the match state builds it: the eaten card first, then the two hand cards.
Phom eaten(const char* names) {
    // Relies on cards() keeping the order of the names, since the first one becomes the eaten
    // card; at(0) throws on an empty list.
    const Cards c = cards(names);
    return Phom(5, c.at(0), 2, c, false, {});
}

TEST(CanChangePhom, EachTestInItsOrder) {
    struct Case {
        const char* name;
        const char* meld;  // eaten card first
        const char* hand;
        bool anLao, changeable;
    };
    // A new meld must hold the eaten card and differ from the present one. For 6H 5H 7H with 8H in
    // hand, 8-7-6 keeps the eaten 6H and qualifies. For 7H 5H 6H with 4H, the window 6-5-4 would
    // lose the eaten 7H, so nothing changes.
    const Case cases[] = {
        {"four", "7D 7S 7C", "7H 2S", false, true},
        {"window 8-7-6", "6H 5H 7H", "8H", false, true},
        {"set of 5s", "5H 6H 7H", "5S 5D", false, true},
        {"run 9-8-7", "7H 5H 6H", "8H 9H", false, true},
        {"nothing fits", "6H 5H 7H", "2S KD", false, false},
        {"not without 7", "9H 9S 2D", "9D", false, false},
        {"with 7 the meld's 9S joins the hand", "9H 9S 2D", "9D", true, true},
        {"the same run is no change", "6H 5H 7H", "", false, false},
        {"a run only downwards stays similar", "7H 5H 6H", "4H", false, false},
        {"window 6-5-4 without 7", "6H 5H 7H", "4H", false, true},
        // Under "7" the meld's other hearts are in the suit already and meet the meld's
        // cards again: the repeated ids break the window 6-5-4.
        {"the repeated ids break the window under 7", "6H 5H 7H", "4H", true, false},
        {"a set in the hand without the eaten card", "6H 5H 7H", "9S 9C 9D", false, false},
        {"the eaten set's card in another set", "7D 7S 7C", "7H", false, true},
        {"a set through the eaten card", "7D 8D 9D", "7S 7C", false, true},
        {"ace low: K-A-2 is none", "AH 2H 3H", "KH QH", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Phom m = eaten(c.meld);
        EXPECT_EQ(U9LaRule::CanChangePhom(m, cards(c.hand), c.anLao), c.changeable);
    }
}

// After a call the eaten card may no longer come first: 5H 6H 7H is left as 7H 6H 5H. Code that
// needs the eaten card should read cardAnId() and not the first position.
TEST(CanChangePhom, TheTestsThatMeetTheEatenCardSortTheMeld) {
    struct Case {
        const char* name;
        const char* meld;
        const char* hand;
        Cards after;
    };
    const Case cases[] = {
        {"the run test", "7H 5H 6H", "8H 9H", cards("7H 6H 5H")},
        {"the set test", "5H 6H 7H", "5S 5D", cards("7H 6H 5H")},
        {"the window test does not", "6H 5H 7H", "8H", cards("6H 5H 7H")},
        {"nor the four", "7D 7S 7C", "7H", cards("7D 7S 7C")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Phom m = eaten(c.meld);
        EXPECT_TRUE(U9LaRule::CanChangePhom(m, cards(c.hand)));
        EXPECT_EQ(m.listCards(), c.after) << text(m.listCards());
    }
}

TEST(CanChangePhom, AMeldWithoutAnEatenCardIsNeverChangeable) {
    // Ids on both sides of the valid range count as no eaten card. The 7H would otherwise complete
    // a four, so the refusal comes from the id alone.
    for (int none : {-1, 52, 60}) {
        Phom m(5, none, 2, cards("7D 7S 7C"), false, {});
        EXPECT_FALSE(U9LaRule::CanChangePhom(m, cards("7H 8D 9D"), true)) << none;
    }
}

TEST(CheckCanChangePhom, AnyEatenMeldOfAPlayerWhoHasNotLaidDown) {
    const Cards hand = cards("8H 2S");
    // Builds both melds anew for each call, because a tested meld may come back reordered.
    auto melds = [] {
        return std::vector<Phom>{Phom(1, -1, 1, cards("7D 7S 7C"), false, {}), eaten("6H 5H 7H")};
    };
    auto list = melds();
    // The second meld decides: its eaten 6H forms 8-7-6 with the 8H. One changeable meld in the
    // list is enough.
    EXPECT_TRUE(U9LaRule::checkCanChangePhom(hand, list, false));
    EXPECT_EQ(hand, cards("8H 2S"));
    // Laid down: nothing is changeable.
    list = melds();
    EXPECT_FALSE(U9LaRule::checkCanChangePhom(hand, list, true));
    // The meld that could take a four has no eaten card.
    list = melds();
    EXPECT_FALSE(U9LaRule::checkCanChangePhom(cards("7H"), list, false));
    // The rule flag reaches the meld test.
    std::vector<Phom> lao = {eaten("9H 9S 2D")};
    EXPECT_FALSE(U9LaRule::checkCanChangePhom(cards("9D"), lao, false));
    // The same hand and meld as the call before, which left the flag out; it defaults to false.
    EXPECT_TRUE(U9LaRule::checkCanChangePhom(cards("9D"), lao, false, true));
    // A tested meld may be left sorted.
    std::vector<Phom> run = {eaten("7H 5H 6H")};
    EXPECT_TRUE(U9LaRule::checkCanChangePhom(cards("8H 9H"), run, false));
    EXPECT_EQ(run[0].listCards(), cards("7H 6H 5H"));
    std::vector<Phom> none;
    EXPECT_FALSE(U9LaRule::checkCanChangePhom(hand, none, false));
}

}  // namespace
