#include <gtest/gtest.h>

#include "BinhCards.h"
#include "games/maubinh/rules/XapXamRule.h"

namespace {

using binh::Cards;
using binh::XapXamRule;
using binhtest::cards;
using binhtest::show;

TEST(BinhOrderings, XepGiamAndXepTangWithTheWheelRule) {
    struct Case {
        Cards in, down, up;
    };
    const Case cases[] = {
        {cards("2s As 5c 3d 4h"), cards("5c 4h 3d 2s As"), cards("As 2s 3d 4h 5c")},
        {cards("As Kc Qd Jh 10s"), cards("As Kc Qd Jh 10s"), cards("10s Jh Qd Kc As")},
        // Six cards: the wheel rule is for exactly A-5-4-3-2.
        {cards("As 6c 5c 4d 3h 2s"), cards("As 6c 5c 4d 3h 2s"), cards("2s 3h 4d 5c 6c As")},
        // Within one value the higher suit comes first.
        {cards("9s 9h 9c"), cards("9h 9c 9s"), cards("9s 9c 9h")},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        Cards down = c.in, up = c.in;
        XapXamRule::XepGiam(down);
        XapXamRule::XepTang(up);
        EXPECT_EQ(down, c.down) << show(c.in) << " -> " << show(down);
        EXPECT_EQ(up, c.up) << show(c.in) << " -> " << show(up);
    }
}

TEST(BinhOrderings, SwapAMovesTheTopCardWhateverItIs) {
    Cards withAce = cards("2s As Kc");
    XapXamRule::SwapA(withAce);
    EXPECT_EQ(withAce, cards("Kc 2s As"));
    Cards noAce = cards("2s Qc Kc");
    XapXamRule::SwapA(noAce);
    EXPECT_EQ(noAce, cards("Qc 2s Kc"));
    Cards empty;
    XapXamRule::SwapA(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(BinhOrderings, TachBaiTakesOneSuitInWheelOrder) {
    const Cards hand = cards("2h As 5h 3h Kc 4h Ah");
    EXPECT_EQ(XapXamRule::TachBai(hand, XapXamRule::_CO), cards("5h 4h 3h 2h Ah"));
    EXPECT_EQ(XapXamRule::TachBai(hand, XapXamRule::_CHUON), cards("Kc"));
    EXPECT_TRUE(XapXamRule::TachBai(hand, XapXamRule::_RO).empty());
}

TEST(BinhOrderings, SortStyleGroupsBySuit) {
    const Cards hand = cards("2h 9d As 7h Kh 3d 5d");
    // Modern: hearts, diamonds, clubs, spades.
    EXPECT_EQ(XapXamRule::SortStyle(hand), cards("Kh 7h 2h 9d 5d 3d As"));
    // Classic: by group size with the exchange sort; the two groups of three change places
    // through the spade.
    EXPECT_EQ(XapXamRule::SortStyle(hand, false), cards("As 9d 5d 3d Kh 7h 2h"));
    EXPECT_EQ(hand, cards("2h 9d As 7h Kh 3d 5d")) << "the input is unchanged";

    struct Case {
        Cards in, classic;
    };
    const Case cases[] = {
        // Sizes 4, 1, 2: the exchange sort is smallest first.
        {cards("Ah Kh Qh Jh 9d 5c 4c"), cards("9d 5c 4c Ah Kh Qh Jh")},
        // Equal sizes that meet directly keep their order.
        {cards("Ah Kh 9d 8d"), cards("Ah Kh 9d 8d")},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XapXamRule::SortStyle(c.in, false), c.classic) << show(c.in);
}

}  // namespace
