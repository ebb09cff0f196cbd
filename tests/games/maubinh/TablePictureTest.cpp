// Pictures of the table for a person to look at, and the check that what a player must see and
// touch stays inside the stage, uncovered.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "host/GameScreenLayout.h"
#include "host/board/CompoMatchResult.h"
#include "support/PieceCheck.h"

namespace {

using namespace binhtest;
using support::Piece;

// The stage bounds of what is shown of an object: a container's hidden children (which the
// runtime's bounds count) are left out.
bool allShown(const runtime::DisplayObjectContainer& c) {
    // Tests each child, then its children, so one hidden object at any depth gives false. The
    // container's own flag is left to the caller, and a container without children counts as
    // shown.
    for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (!child->visible()) return false;
        if (auto cc = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child); cc && !allShown(*cc))
            return false;
    }
    return true;
}

// Only a container with something hidden inside is measured child by child; anything else takes
// the runtime's own bounds. All boxes are asked for with the same null target, so they share one
// coordinate space and can be joined.
runtime::Rectangle visibleBounds(const runtime::DisplayObject& object) {
    if (!object.visible()) return {};
    const auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&object);
    if (!c || allShown(*c)) return object.getBounds(nullptr);
    runtime::Rectangle r;
    for (int i = 0; i < c->numChildren(); ++i) {
        const auto b = visibleBounds(*c->getChildAt(i));
        // A hidden child comes back as an empty box. Joined like the others, it would stretch the
        // result towards its own x and y, so it is skipped.
        if (b.width <= 0 || b.height <= 0) continue;
        if (r.width <= 0 || r.height <= 0) {
            r = b;
            continue;
        }
        // Joins two boxes by their outer edges: x 10 width 20 and x 25 width 30 give x 10, right
        // edge 55, width 45.
        const double x = std::min(r.x, b.x), y = std::min(r.y, b.y);
        r = {x, y, std::max(r.x + r.width, b.x + b.width) - x, std::max(r.y + r.height, b.y + b.height) - y};
    }
    return r;
}

std::vector<Piece> visiblePieces(binh::BinhTable& game) {
    std::vector<Piece> out;
    for (int i = 0; i < game.numChildren(); ++i) {
        auto child = game.getChildAt(i);
        const auto& n = child->name();
        // Children with these names take no part in the check at all, so they may reach past the
        // stage or lie over others. The match is by exact name: a renamed child is checked again.
        if (!child->visible() || n == "boardBG_mc" || n == "chiaBaiTest" || n == "maskOnArrange_mc" ||
            n == "compoChiaBai")
            continue;
        const auto b = visibleBounds(*child);
        if (b.width <= 0 || b.height <= 0) continue;
        // The name alone decides what counts as pressable. rfind with position 0 is a prefix test,
        // while "_btn" may stand anywhere. "chiaBaiTest" would match the "chi" prefix too, but has
        // been skipped above.
        const bool touch = n.rfind("position_", 0) == 0 || n.find("_btn") != std::string::npos ||
                           n == "chonBan_mc" || n.rfind("chi", 0) == 0;
        out.push_back({n, b, touch});
    }
    return out;
}

// Every piece inside the stage, the host's around the table among them, and no two pressable
// ones over each other.
void expectReadable(binh::BinhTable& game, host::GameScreen& screen, double w, double h) {
    auto pieces = visiblePieces(game);
    hosttest::addGameScreen(pieces, screen);
    support::expectInsideAndApart(pieces, w, h);
}

class TablePictureTest : public TableFixture {};

TEST_F(TablePictureTest, AFourSeatTable) {
    module->setDisplayDealerButton(ME);
    frames(40);
    snapshot("binh-table-four-seats");
    // The size must equal the fixture's stage, 1280 by 720 by default.
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

TEST_F(TablePictureTest, TwoPlayersAndTwoFreeSeats) {
    // Replaces the full board that the constructor seated: the own user stays at 1 and user 1002
    // now sits at 3.
    seatBoard(1, {3});
    frames(40);
    snapshot("binh-table-two-seats");
    expectReadable(*game, *host->gameScreen, 1280, 720);
    // Asked for separately, since the readability check passes over hidden pieces and would not
    // notice a missing button.
    EXPECT_TRUE(game->positionButton(2)->visible());
    EXPECT_TRUE(game->positionButton(4)->visible());
}

class ViewerPictureTest : public TableFixture {
  protected:
    ViewerPictureTest() : TableFixture(-1) {}
};

TEST_F(ViewerPictureTest, AViewersTableDuringAMatch) {
    // Numbers the others from 1002 in the order given, so positions 1 to 3 hold 1002 to 1004, the
    // same uids the message below lists.
    seatBoard(-1, {1, 2, 3});
    pm({{"md", {{{"uid", 1002}, {"pn", 1}, {"pos", 1}, {"st", 0}},
                {{"uid", 1003}, {"pn", 2}, {"pos", 2}, {"st", 1}},
                {{"uid", 1004}, {"pn", 3}, {"pos", 3}, {"st", 0}}}}},
       "gd");
    frames(40);
    snapshot("binh-table-viewer");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

// A match at three seats, the own one at position 1.
class MatchPictureTest : public MatchFixture {
  protected:
    explicit MatchPictureTest(bool modern = false) : MatchFixture(1, modern) {
        // These room variables replace the default ones as a whole. Seating comes before the deal,
        // which counts on three players.
        seatBoard(1, {2, 3}, {{"ttp", 3}});
        host->globalComponents->compoMatchResult()->setIsNotDisplayAgain(true);
        dealt(handOf(0), 0, 3);
    }
};

TEST_F(MatchPictureTest, ArrangingTheClassicHand) {
    frames(20);
    snapshot("binh-match-arranging-classic");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

TEST_F(MatchPictureTest, ASubmittedHandTold) {
    gui().CardOwner->Cards = handOf(0);
    pointer.tap(*game->binhXong_btn());
    // The tap only sends the player's move; the server's word on player 1 has to be played by the
    // test.
    pm({{"cmd", 1}, {"pn", 1}});
    frames(20);
    snapshot("binh-match-submitted");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

TEST_F(MatchPictureTest, TheRevealOfTheSecondChi) {
    // The last three numbers balance across the players in each column: 3 - 1 - 2, -1 + 2 - 1 and
    // -2 + 1 + 1 are all 0.
    pm(viewAll({{handOf(0), true, 0, 0, 0, 0, 3, -1, -2},
                {handOf(1), true, 0, 0, 0, 0, -1, 2, 1},
                {handOf(2), true, 0, 0, 0, 0, -2, -1, 1}}));
    // The wait picks the moment of the reveal that the picture shows. No assertion names the chi,
    // so a change in the reveal's timing would shift the picture without failing here.
    loop.advance(7100);
    frames(20);
    snapshot("binh-match-reveal");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

class ModernPictureTest : public MatchPictureTest {
  protected:
    // The style has to go in through the constructors, because it is stored before the module
    // starts; a test body would be too late.
    ModernPictureTest() : MatchPictureTest(true) {}
};

TEST_F(ModernPictureTest, ArrangingOnTheModernBoard) {
    frames(20);
    snapshot("binh-match-arranging-modern");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

}  // namespace
