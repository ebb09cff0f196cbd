#include "runtime/ui/Label.h"

namespace runtime {

Label::Label(std::string_view text) : UIComponent(100, 20), field_(std::make_shared<TextField>()) {
    field_->setSelectable(false);
    field_->setMouseEnabled(false);
    field_->setMouseWheelEnabled(false);
    field_->setAutoSize(TextFieldAutoSize::Left);
    addChild(field_);
    setMouseChildren(false);  // a press on the text is a press on the label
    setText(text);
}

void Label::setText(std::string_view text) {
    field_->setText(text);
    fit();
}

void Label::setHtmlText(std::string_view html) {
    field_->setHtmlText(html);
    fit();
}

void Label::setColor(uint32_t rgb) {
    field_->setTextColor(rgb);
}

void Label::setTextFormat(const TextFormat& format) {
    field_->setDefaultTextFormat(format);
    field_->setTextFormat(format);
    fit();
}

void Label::setAutoSize(TextFieldAutoSize autoSize) {
    field_->setAutoSize(autoSize);
    draw();
}

void Label::setWordWrap(bool v) {
    field_->setWordWrap(v);
    draw();
}

void Label::draw() {
    if (field_->autoSize() == TextFieldAutoSize::None || field_->wordWrap()) {
        field_->setX(0);
        field_->setWidth(width_);
        if (field_->autoSize() == TextFieldAutoSize::None) field_->setHeight(height_);
    }
    fit();
}

// The component's size follows an auto-sized text; its placement keeps the label at the
// component's origin whichever edge the text grows from.
void Label::fit() {
    if (field_->autoSize() == TextFieldAutoSize::None) return;
    const double w = field_->width(), h = field_->height();
    if (field_->autoSize() == TextFieldAutoSize::Right)
        setX(x() + width_ - w);
    else if (field_->autoSize() == TextFieldAutoSize::Center)
        setX(x() + (width_ - w) / 2);
    field_->setX(0);
    width_ = w;
    height_ = h;
}

}  // namespace runtime
