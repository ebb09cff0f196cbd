#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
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

// Sets the text of a clip's text field of that name (nothing when it has none).
inline void setChildText(const std::shared_ptr<runtime::DisplayObjectContainer>& clip,
                         const char* name, const std::string& text) {
    if (auto field = clip->getChildByName<runtime::TextField>(name)) field->setText(text);
}

inline void setChildHtml(const std::shared_ptr<runtime::DisplayObjectContainer>& clip,
                         const char* name, const std::string& html) {
    if (auto field = clip->getChildByName<runtime::TextField>(name)) field->setHtmlText(html);
}

}  // namespace shell
