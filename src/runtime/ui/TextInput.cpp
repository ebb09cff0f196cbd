#include "runtime/ui/TextInput.h"

namespace runtime {

TextInput::TextInput() : UIComponent(100, 22), field_(std::make_shared<TextField>()) {
    field_->setType(TextFieldType::Input);
    addChild(field_);
    draw();
}

void TextInput::setEditable(bool v) {
    editable_ = v;
    draw();
}

void TextInput::setTextFormat(const TextFormat& format) {
    field_->setDefaultTextFormat(format);
    field_->setTextFormat(format);
}

void TextInput::setShowsBackground(bool v) {
    background_ = v;
    draw();
}

void TextInput::draw() {
    auto& g = graphics();
    g.clear();
    if (background_) {
        g.lineStyle(1, enabled() ? 0x999999 : 0xCCCCCC);
        g.beginFill(enabled() ? 0xFFFFFF : 0xF0F0F0);
        g.drawRect(0, 0, width_, height_);
        g.endFill();
    }
    // The field fills the box, so a press anywhere on it gives the field the focus.
    field_->setWidth(width_);
    field_->setHeight(height_);
    const bool input = editable_ && enabled();
    field_->setType(input ? TextFieldType::Input : TextFieldType::Dynamic);
    field_->setSelectable(input);
}

}  // namespace runtime
