#pragma once

#include <memory>

namespace runtime {
class DisplayObject;
}

namespace host {

// Drags one display object with the pointer, as a press on a handle starts it and the release
// stops it: the object keeps the offset between the pointer and its place at the start.
class Dragging {
  public:
    static void startDrag(const std::shared_ptr<runtime::DisplayObject>& object);
    static void stopDrag();
    static bool dragging(const runtime::DisplayObject* object);
};

}  // namespace host
