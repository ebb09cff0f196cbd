// Pictures of the table for a person to look at, and the check that what a player must see and
// touch stays inside the stage, uncovered.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "support/PieceCheck.h"

namespace {

using namespace binhtest;
using support::Piece;

std::vector<Piece> visiblePieces(binh::BinhXapXam& game) {
    std::vector<Piece> out;
    for (int i = 0; i < game.numChildren(); ++i) {
        auto child = game.getChildAt(i);
        const auto& n = child->name();
        if (!child->visible() || n == "boardBG_mc" || n == "chiaBaiTest" || n == "maskOnArrange_mc" ||
            n == "compoChiaBai")
            continue;
        const auto b = child->getBounds(nullptr);
        if (b.width <= 0 || b.height <= 0) continue;
        const bool touch = n.rfind("position_", 0) == 0 || n.find("_btn") != std::string::npos ||
                           n == "chonBan_mc" || n.rfind("chi", 0) == 0;
        out.push_back({n, b, touch});
    }
    return out;
}

// Every piece inside the stage, and no two pressable ones over each other.
void expectReadable(binh::BinhXapXam& game, double w, double h) {
    support::expectInsideAndApart(visiblePieces(game), w, h);
}

class TablePictureTest : public TableFixture {};

TEST_F(TablePictureTest, AFourSeatTable) {
    game->setDisplayDealerButton(ME);
    frames(40);
    snapshot("binh-table-four-seats");
    expectReadable(*game, 1280, 720);
}

TEST_F(TablePictureTest, TwoPlayersAndTwoFreeSeats) {
    seatBoard(1, {3});
    frames(40);
    snapshot("binh-table-two-seats");
    expectReadable(*game, 1280, 720);
    EXPECT_TRUE(game->positionButton(2)->visible());
    EXPECT_TRUE(game->positionButton(4)->visible());
}

class ViewerPictureTest : public TableFixture {
  protected:
    ViewerPictureTest() : TableFixture(-1) {}
};

TEST_F(ViewerPictureTest, AViewersTableDuringAMatch) {
    seatBoard(-1, {1, 2, 3});
    pm({{"md", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}, {"st", 0}},
                {{"uid", 1003}, {"pn", 2}, {"pos", 2}, {"st", 1}},
                {{"uid", 1004}, {"pn", 3}, {"pos", 3}, {"st", 0}}}}},
       "gd");
    frames(40);
    snapshot("binh-table-viewer");
    expectReadable(*game, 1280, 720);
}

}  // namespace
