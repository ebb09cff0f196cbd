#pragma once

#include <functional>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
class MouseEvent;
}  // namespace runtime

namespace games {

// A hand card carried by the pointer: where it lay, where on it the pointer took it, and the
// listeners on the area that sees every move and release (the stage, so that a pointer that
// leaves the table is still followed) until the drag ends. Each hand decides what a move and a
// drop do; this is the part they all do alike.
class CardDrag {
  public:
    using Handler = std::function<void(runtime::MouseEvent&)>;

    // Takes the card at the press, in the box's units. With no area nothing is heard, and the
    // card follows nothing until a hand's own release ends the drag.
    void begin(const runtime::DisplayObject& box, const runtime::DisplayObject& card,
               const runtime::MouseEvent& press, runtime::EventDispatcher* area, Handler move,
               Handler release);
    // Where the card's origin goes for the pointer of e, in the box's units.
    runtime::Point follow(const runtime::DisplayObject& box, const runtime::MouseEvent& e) const;
    // Where the card lay at the press.
    runtime::Point origin() const { return origin_; }
    void end() { listeners_.removeAll(); }

  private:
    runtime::Point origin_;
    runtime::Point grab_;
    runtime::ListenerGroup listeners_;
};

// The moved card out of the row and in again right after the target (at the end when the
// target is not in the row); false, and the row as it was, when the moved card is not in it
// or is the target.
bool moveAfter(std::vector<int>& row, int moved, int target);

}  // namespace games
