// The own hand's automatic selection: the cards that complete two picked cards into a play
// that beats the table.
#include <gtest/gtest.h>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocAutoSelect.h"
#include "games/samloc/rules/SamLocRule.h"

namespace {

using samloc::CardList;
using samloc::SamLocAutoSelect;
using samloctest::cards;

CardList sorted(CardList c) {
    std::sort(c.begin(), c.end());
    return c;
}

TEST(SamLocAutoSelect, CompletesTwoPickedCardsAgainstTheTable) {
    struct Case {
        const char* what;
        const char* table;
        const char* hand;
        const char* picked;
        bool inRound;
        const char* selected;  // "" for nothing
    };
    const Case cases[] = {
        // A single 2: a four holding either picked card.
        {"four on a 2", "2s", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 3s", true, "9s 9c 9d 9h"},
        {"not in the round", "2s", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 3s", false, ""},
        {"no four", "2s", "9s 9c 9d 8h 3s 4c 5d Kh As 2h", "9s 3s", true, ""},
        // A pair of 2s: the four and exactly one more.
        {"two fours on 2s", "2s 2c", "9s 9c 9d 9h 4s 4c 4d 4h As Kd", "9s Kd", true,
         "4s 4c 4d 4h 9s 9c 9d 9h"},
        {"one four on 2s", "2s 2c", "9s 9c 9d 9h 4s 4c 4d 3h As Kd", "9s Kd", true, ""},
        // A four: a higher four holding both picked cards.
        {"higher four", "7s 7c 7d 7h", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 9c", true,
         "9s 9c 9d 9h"},
        {"lower four", "Js Jc Jd Jh", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 9c", true, ""},
        {"the four needs both", "7s 7c 7d 7h", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 3s", true,
         ""},
        // A straight: the lowest that holds both picked cards and beats the table.
        {"straight", "4s 5c 6d", "5h 6s 7c 8d 9h Ks As 2h 3d 3c", "7c 8d", true, "6s 7c 8d"},
        {"too far apart", "4s 5c 6d", "5h 6s 7c 8d 9h Ks As 2h 3d 3c", "5h 9h", true, ""},
        {"out of the round too", "4s 5c 6d", "5h 6s 7c 8d 9h Ks As 2h 3d 3c", "7c 8d", false,
         "6s 7c 8d"},
        // Q-K-A beats every three-card straight: 10-J-Q may not be offered on it.
        {"nothing beats Q-K-A", "Qs Kc Ad", "10h Js Qc Kh 3s 4d 5c 6h 8d 9c", "10h Js", true, ""},
        {"K-A on Q-K-A", "Qs Kc Ad", "Jh Qh Kd Ah 3s 4d 5c 6h 8d 9c", "Kd Ah", true,
         "Qh Kd Ah"},
        // A triple: two of a higher value than the table's.
        {"higher triple", "Ks Kc Kd", "As Ac Ad 3s 3c 3d 5h 6h 7h 8h", "As Ac", true,
         "As Ac Ad"},
        {"lower triple", "Ks Kc Kd", "As Ac Ad 3s 3c 3d 5h 6h 7h 8h", "3s 3c", true, ""},
        {"below aces", "As Ac Ad", "Ah 3s 3c 3d 5h 6h 7h 8h 9h 10h", "3s 3c", true, ""},
        // Only two picked cards, and only against these tables.
        {"three picked", "2s", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 9c 3s", true, ""},
        {"a single", "5s", "9s 9c 9d 9h 3s 4c 5d Kh As 2h", "9s 9c", true, ""},
    };
    for (const auto& c : cases) {
        const CardList got = SamLocAutoSelect::selectCardAutomatically(
            cards(c.picked), cards(c.table), cards(c.hand), c.inRound);
        EXPECT_EQ(sorted(got), sorted(cards(c.selected))) << c.what;
        if (!got.empty()) {
            CardList t = cards(c.table), g = got;
            EXPECT_TRUE(samloc::SamLocRule::checkToDown(t, g)) << c.what;
        }
    }
}

}  // namespace
