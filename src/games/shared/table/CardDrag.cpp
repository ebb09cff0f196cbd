/*
 * Keeps the point where a card was grabbed so that it follows the pointer without jumping, and
 * reorders the row of ids when a card is dropped on another.
 */
#include "games/shared/table/CardDrag.h"

#include <algorithm>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/DisplayObject.h"

namespace games {

void CardDrag::begin(const runtime::DisplayObject& box, const runtime::DisplayObject& card,
                     const runtime::MouseEvent& press, runtime::EventDispatcher* area, Handler move,
                     Handler release) {
    listeners_.removeAll();
    origin_ = {card.x(), card.y()};
    const auto local = box.globalToLocal({press.stageX, press.stageY});
    // Pressed at 200, 50 in the box on a card at 160, 0, the hold is 40, 50; with the pointer at
    // 300, 60, follow gives 260, 10.
    grab_ = {local.x - card.x(), local.y - card.y()};
    if (!area) return;
    listeners_ += area->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_MOVE,
                                                              std::move(move));
    listeners_ += area->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_UP,
                                                              std::move(release));
}

runtime::Point CardDrag::follow(const runtime::DisplayObject& box,
                                const runtime::MouseEvent& e) const {
    const auto local = box.globalToLocal({e.stageX, e.stageY});
    return {local.x - grab_.x, local.y - grab_.y};
}

bool moveAfter(std::vector<int>& row, int moved, int target) {
    auto from = std::find(row.begin(), row.end(), moved);
    // A card dropped on itself stays: erased first, it would not find itself and go last.
    if (from == row.end() || moved == target) return false;
    row.erase(from);
    auto at = std::find(row.begin(), row.end(), target);
    // Row 3, 7, 9, 12 with 3 moved after 9 becomes 7, 9, 3, 12; the target is looked up after the
    // erase, which shifts places. An absent target puts the card last.
    row.insert(at == row.end() ? at : at + 1, moved);
    return true;
}

}  // namespace games
