#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"

namespace host::widgets {

// Small builders for the host's code-drawn pieces.

// A text field that takes no pointer, sized to width (0: to its text) on one line unless
// wrapped.
std::shared_ptr<runtime::TextField> text(
    std::string_view content, double size, uint32_t colour, bool bold = false, double width = 0,
    runtime::TextFormatAlign align = runtime::TextFormatAlign::Left, bool wordWrap = false);
// A labelled push button of that size whose click runs onClick.
std::shared_ptr<runtime::PushButton> button(std::string_view label, double width, double height,
                                            std::function<void()> onClick, double fontSize = 24);
// Fills (x, y, width, height) of the sprite's drawing, rounded by corner when above 0.
void box(runtime::Sprite& sprite, double x, double y, double width, double height, uint32_t colour,
         double alpha = 1, double corner = 0);

}  // namespace host::widgets
