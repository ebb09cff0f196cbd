#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace shell {

// Adds an element laid out on the 1280 x 720 design grid: scaled by the design scale and
// placed at its design position times that scale.
inline void placeOnGrid(runtime::DisplayObjectContainer& screen,
                        const std::shared_ptr<runtime::DisplayObject>& element, double x, double y,
                        double scale) {
    element->setScaleX(scale);
    element->setScaleY(scale);
    element->setX(x * scale);
    element->setY(y * scale);
    screen.addChild(element);
}

}  // namespace shell
