// What a win is worth as the game server finds it: the cước of the cards and of the match, their
// points, the board's rules on small wins and a declaration judged against what was found.
#include <gtest/gtest.h>

#include "games/chan/rules/match/ChanScoring.h"

namespace {

using danhchan::ChanScoring;
using Cards = std::vector<int>;

// Copies 1 and 2 of each group.
Cards pairsOf(std::initializer_list<int> groups) {
    Cards out;
    for (int g : groups) {
        out.push_back(4 * g);
        out.push_back(4 * g + 1);
    }
    return out;
}
Cards with(Cards a, const Cards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* what;
    ChanScoring::WinFacts win;
    std::vector<int> codes;
    int points;
};

TEST(ChanScoring, TheCuocOfTheCardsAndOfTheMatch) {
    const Case cases[] = {
        {"ten chắn, six red cards", {with(pairsOf({0, 1, 2, 3, 4, 5, 6, 7, 8}), {36}), 37, {}}, {20}, 3},
        {"a cạ and no red card", {with(pairsOf({0, 1, 2, 3, 4, 5, 9, 10, 11}), {48}), 14, {}}, {17}, 3},
        {"eight red cards in two lèo", {with(pairsOf({6, 7, 8, 23, 0, 1, 2, 3, 4}), {20}), 21, {}},
         {20, 19, 14}, 7},
        {"the four Chi Chi chíu'd, a tôm, on the dealt twenty, winning again",
         {{4, 72, 56}, -1, {{32, 33, 34, 35}}, true, true}, {2, 3, 22, 9, 23}, 8},
        {"won on the card whose three other copies are held", {{5, 6, 7, 40}, 4, {}}, {5, 17}, 5},
        {"nothing but the win", {{0, 24, 36}, -1, {}}, {1}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChanScoring::find(c.win), c.codes) << c.what;
        EXPECT_EQ(ChanScoring::points(c.codes), c.points) << c.what;
    }
}

TEST(ChanScoring, TheBoardsRulesRefuseABareXuongOrAWinUnderFourPoints) {
    EXPECT_EQ(ChanScoring::refusal({1}, "2,4"), "Bàn không chơi ù xuông.");
    EXPECT_EQ(ChanScoring::refusal({17}, "2,4"), "");
    EXPECT_EQ(ChanScoring::refusal({17}, "2,5"), "Bàn không chơi ù dưới 4 điểm.");
    EXPECT_EQ(ChanScoring::refusal({20, 17}, "2,5"), "");
    EXPECT_EQ(ChanScoring::refusal({1}, "2,3"), "");
}

TEST(ChanScoring, ADeclarationIsJudgedAgainstWhatWasFound) {
    // The order, and Địa Ù with Chíu Ù as two codes or one, do not matter.
    EXPECT_EQ(ChanScoring::judge({17, 20}, {20, 17}).points, 6);
    EXPECT_EQ(ChanScoring::judge({17, 20}, {20, 17}).notice, "");
    EXPECT_EQ(ChanScoring::judge({4, 5}, {39}).notice, "");
    const auto wrong = ChanScoring::judge({1, 9}, {20});
    EXPECT_EQ(wrong.points, 1);
    EXPECT_EQ(wrong.notice, "Xướng sai, cước đúng: Thập Thành");
    EXPECT_EQ(ChanScoring::names({9, 14, 1}), "Xuông - 2 Lèo - 1 Tôm");
}

}  // namespace
