#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

namespace runtime {

class BitmapData;

// Something native laid over the whole display tree (the web view): the stage draws its
// picture above everything and gives it the pointer inside its bounds, and the keys after a
// press inside it, until a press elsewhere.
class StageOverlay {
  public:
    enum class Pointer { Move, Press, Release, Wheel };

    virtual ~StageOverlay() = default;

    // Stage pixels; an empty rectangle takes nothing and shows nothing.
    virtual Rectangle overlayBounds() const = 0;
    // Drawn at the bounds' top-left corner, unscaled; nullptr while there is nothing to show.
    virtual std::shared_ptr<BitmapData> overlayPicture() const = 0;

    // Positions are relative to the bounds' top-left corner.
    virtual void overlayPointer(Pointer what, Point local, int wheelDelta) = 0;
    // Keys other than the back key, by the runtime's key codes.
    virtual void overlayKey(bool down, uint32_t keyCode) = 0;
    virtual void overlayText(const std::string& text) = 0;
    virtual void overlayFocus(bool focused) = 0;
};

}  // namespace runtime
