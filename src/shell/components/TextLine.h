#pragma once

#include <memory>

#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace shell {

// A text the player reads and never edits or presses: the shell's titles, notes and messages.
inline std::shared_ptr<runtime::TextField> makeTextLine(const runtime::TextFormat& format,
                                                        double width, double height,
                                                        bool wrap = true) {
    auto field = std::make_shared<runtime::TextField>();
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setMouseWheelEnabled(false);
    field->setWordWrap(wrap);
    field->setMultiline(wrap);
    field->setWidth(width);
    field->setHeight(height);
    return field;
}

}  // namespace shell
