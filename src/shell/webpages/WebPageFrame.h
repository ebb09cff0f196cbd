#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
class Shape;
class Sprite;
class TextField;
}  // namespace runtime

namespace shell {

// The drawn parts of the web-page popups, on the 1280 x 720 design grid.
struct WebPageFrame {
    // The background over the whole screen with the white page area on it.
    static std::shared_ptr<runtime::Shape> background(const runtime::Rectangle& pageArea);
    // A line of white bold type, centred in its box.
    static std::shared_ptr<runtime::TextField> label(const std::string& text, double size,
                                                     double width, double height);
    // A title in white bold 60-point type, centred across the top.
    static std::shared_ptr<runtime::TextField> title(const std::string& text);
    // The orange close button at the top right.
    static std::shared_ptr<runtime::Sprite> closeButton();
    // A design rectangle of the object, in stage pixels.
    static runtime::Rectangle toStage(const runtime::DisplayObject& object,
                                      const runtime::Rectangle& rect);
};

}  // namespace shell
