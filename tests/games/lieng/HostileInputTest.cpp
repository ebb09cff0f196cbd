// What the server may send that no Liêng table holds: more cards than a hand, hand types and
// times beyond any integer, board types outside the backgrounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "LiengFixture.h"
#include "games/lieng/view/BoxCards.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/MovieClip.h"

namespace {

using liengtest::TableFixture;
using nlohmann::json;

class LiengHostileInput : public TableFixture {
  protected:
    LiengHostileInput() { closeTopUp(); }
};

TEST_F(LiengHostileInput, ADealPutsAtMostAHandOfTheDecksCardsAndAnyHandType) {
    pm(start(4));
    loop.advance(100 * 5 + 800);
    json d = deal(4);
    d["lc"][0] = json(std::vector<int>(8000, 48));
    d["lc"][0][1] = 9999;  // not a card: dropped
    d["ty"] = 2147483647;
    pm(d);
    loop.advance(3000);
    ASSERT_TRUE(seat(1)->boxCard);
    EXPECT_EQ(seat(1)->boxCard->Cards, (std::vector<int>{48, 48, 48}));
    // A hand type the game does not know shows no result.
    EXPECT_EQ(seat(1)->Result_effect()->currentFrame(), 1);
}

TEST_F(LiengHostileInput, ASnapshotKeepsAHandATurnAndAHandTypeTheTableCanShow) {
    json upi = players(4);
    const json snapshot = {{"isp", true},
                           {"mt",
                            {{"upi", upi},
                             {"dc", true},
                             {"dp", 1002},
                             {"nac", 91},
                             {"cp", 1},
                             {"ty", 2147483647},
                             {"p", 7},
                             {"lc", json(std::vector<int>(8000, 44))},
                             {"tr", 1e308}}}};
    host->gameScreen->handleUnknownObject("recodt", snapshot);
    loop.advance(1500);
    ASSERT_TRUE(seat(1)->boxCard);
    EXPECT_EQ(seat(1)->boxCard->count(), 3u);
    EXPECT_EQ(seat(1)->Result_effect()->currentFrame(), 1);
    // More time left than a turn has is a whole turn.
    EXPECT_EQ(panel(1)->clockTimeCount(), 20);
}

TEST_F(LiengHostileInput, ABoardTypeOutsideTheBackgroundsLeavesItAsItIs) {
    auto& board = *widgets().board_mc();
    host->gameScreen->handleUnknownObject("typeboard", 2);
    for (const json& type : {json(-2147483648.0), json(1e308), json(-1e308), json("x")}) {
        host->gameScreen->handleUnknownObject("typeboard", type);
        EXPECT_EQ(board.curFrame, 1) << type.dump();
    }
}

}  // namespace
