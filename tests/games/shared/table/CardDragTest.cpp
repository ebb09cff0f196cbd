// A dragged hand card: it keeps the point where the pointer took it, in the hand's units, and
// hears the pointer area only until the drag ends; a drop puts it right after its target.
#include <gtest/gtest.h>

#include <vector>

#include "games/shared/table/CardDrag.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Sprite.h"

namespace {

runtime::MouseEvent pointer(const char* type, double x, double y) {
    runtime::MouseEvent e{type};
    e.stageX = x;
    e.stageY = y;
    return e;
}

TEST(CardDrag, TheCardKeepsItsGrabInAMovedAndScaledHandAndStopsHearingAtTheEnd) {
    runtime::Sprite box, card, area;
    box.setX(100);
    box.setY(50);
    box.setScaleX(2);
    box.setScaleY(2);
    card.setX(30);
    card.setY(10);
    int moves = 0, releases = 0;
    games::CardDrag drag;
    // Taken 5 x 4 of the hand's units into the card: stage (100 + 35 * 2, 50 + 14 * 2).
    drag.begin(
        box, card, pointer(runtime::MouseEvent::MOUSE_DOWN, 170, 78), &area,
        [&](runtime::MouseEvent&) { ++moves; }, [&](runtime::MouseEvent&) { ++releases; });
    EXPECT_EQ(drag.origin(), (runtime::Point{30, 10}));
    EXPECT_EQ(drag.follow(box, pointer(runtime::MouseEvent::MOUSE_MOVE, 210, 98)),
              (runtime::Point{50, 20}));

    area.dispatchEvent(pointer(runtime::MouseEvent::MOUSE_MOVE, 210, 98));
    area.dispatchEvent(pointer(runtime::MouseEvent::MOUSE_UP, 210, 98));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 1);

    drag.end();
    area.dispatchEvent(pointer(runtime::MouseEvent::MOUSE_MOVE, 0, 0));
    area.dispatchEvent(pointer(runtime::MouseEvent::MOUSE_UP, 0, 0));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(drag.origin(), (runtime::Point{30, 10}));  // still there for a put-back
}

TEST(CardDrag, ADropPutsTheCardRightAfterItsTarget) {
    struct Case {
        int moved, target;
        std::vector<int> row;
        bool moves;
    };
    const std::vector<Case> cases = {
        {1, 3, {2, 3, 1, 4}, true},   // rightwards
        {4, 1, {1, 4, 2, 3}, true},   // leftwards
        {2, 9, {1, 3, 4, 2}, true},   // a target that left the row: last
        {9, 2, {1, 2, 3, 4}, false},  // a card no longer in the row
        {2, 2, {1, 2, 3, 4}, false},  // dropped on itself
    };
    for (const auto& c : cases) {
        std::vector<int> row{1, 2, 3, 4};
        EXPECT_EQ(games::moveAfter(row, c.moved, c.target), c.moves) << c.moved << "->" << c.target;
        EXPECT_EQ(row, c.row) << c.moved << "->" << c.target;
    }
}

}  // namespace
