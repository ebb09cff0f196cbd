// A table in play drawn headless, for a person to look at (test-output/tlmn-table.png).
#include <gtest/gtest.h>

#include "CardNames.h"
#include "TableFixture.h"
#include "runtime/display/BitmapData.h"

namespace {

using namespace tlmntest;

class TablePictureTest : public TableFixture {};

TEST_F(TablePictureTest, ATableInPlay) {
    game->handleUnknownObject("typeboard", "1");
    toOwnTurn(cards("3S 4C 5D 6H 7S 8C 9D 10H JS QC KD AH 2S"));
    tapCard(card("QC"));
    loop.advance(1000);
    snapshot("tlmn-table");
    // What the picture must show: the hand, the pair to beat, the pile, four seats, one clock.
    EXPECT_EQ(hand().cards().size(), 13u);
    EXPECT_TRUE(onTable(card("9S")) && onTable(card("4S")));
    EXPECT_EQ(gui().listCardsThrew, cards("4S 4H"));
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(panel(p), nullptr);
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_TRUE(table().play_btn()->visible() && table().pass_btn()->visible());
}

// The table's felt carries no writing (a placeholder's name in the middle of the table).
TEST_F(TablePictureTest, TheBoardIsFeltWithoutWriting) {
    for (const char* name : {"board1", "board2"}) {
        SCOPED_TRACE(name);
        const auto pic = host->gameServices().screen.getBitmapDataTextureOfAtlas(
            name, 0, "atlasBoardShared");
        ASSERT_TRUE(pic);
        const int w = pic->width(), h = pic->height();
        const uint32_t felt = pic->getPixel32(w / 5, h / 2);
        int marked = 0;
        for (int y = h * 3 / 10; y < h * 7 / 10; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x) {
                const uint32_t p = pic->getPixel32(x, y);
                for (int shift = 0; shift <= 16; shift += 8)
                    if (std::abs(int((p >> shift) & 0xFF) - int((felt >> shift) & 0xFF)) > 8) {
                        ++marked;
                        break;
                    }
            }
        EXPECT_EQ(marked, 0);
    }
}

}  // namespace
