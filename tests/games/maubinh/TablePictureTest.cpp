// Pictures of the table for a person to look at, and the check that what a player must see and
// touch stays inside the stage, uncovered.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace {

using namespace binhtest;

// What the player sees or touches on the table: name, bounds on the stage, and whether it
// takes presses.
struct Piece {
    std::string name;
    runtime::Rectangle bounds;
    bool interactive;
};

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

bool overlap(const runtime::Rectangle& a, const runtime::Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every piece inside the stage, and no two pressable ones over each other.
void expectReadable(binh::BinhXapXam& game, double w, double h) {
    const auto pieces = visiblePieces(game);
    for (const auto& p : pieces) {
        EXPECT_GE(p.bounds.x, -1) << p.name;
        EXPECT_GE(p.bounds.y, -1) << p.name;
        EXPECT_LE(p.bounds.x + p.bounds.width, w + 1) << p.name;
        EXPECT_LE(p.bounds.y + p.bounds.height, h + 1) << p.name;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].interactive && pieces[j].interactive) {
                EXPECT_FALSE(overlap(pieces[i].bounds, pieces[j].bounds))
                    << pieces[i].name << " over " << pieces[j].name;
            }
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
