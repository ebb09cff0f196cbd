#include "runtime/ui/TextArea.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr double THUMB_WIDTH = 6;
}

TextArea::TextArea()
    : UIComponent(100, 100),
      field_(std::make_shared<TextField>()),
      thumb_(std::make_shared<Shape>()) {
    field_->setType(TextFieldType::Input);
    field_->setMultiline(true);
    field_->setWordWrap(true);
    addChild(field_);
    addChild(thumb_);
    field_->addEventListener(TextField::SCROLL, [this](Event&) { thumbDirty_ = true; });
    field_->addEventListener(Event::CHANGE, [this](Event&) { thumbDirty_ = true; });
    draw();
}

void TextArea::setText(std::string_view text) {
    field_->setText(text);
    thumbDirty_ = true;
}

void TextArea::setHtmlText(std::string_view html) {
    field_->setHtmlText(html);
    thumbDirty_ = true;
}

void TextArea::appendText(std::string_view text) {
    field_->appendText(text);
    thumbDirty_ = true;
}

void TextArea::setEditable(bool v) {
    field_->setType(v ? TextFieldType::Input : TextFieldType::Dynamic);
}

void TextArea::setWordWrap(bool v) {
    field_->setWordWrap(v);
    thumbDirty_ = true;
}

void TextArea::setTextFormat(const TextFormat& format) {
    field_->setDefaultTextFormat(format);
    field_->setTextFormat(format);
    thumbDirty_ = true;
}

int TextArea::scrollV() const {
    applyPending();
    return field_->scrollV();
}

void TextArea::scrollToEnd() {
    toEnd_ = true;
    thumbDirty_ = true;
}

void TextArea::applyPending() const {
    if (!toEnd_) return;
    toEnd_ = false;
    field_->setScrollV(field_->maxScrollV());
}

void TextArea::setScrollV(int line) {
    toEnd_ = false;
    field_->setScrollV(line);
    thumbDirty_ = true;
}

void TextArea::draw() {
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, enabled() ? 0x999999 : 0xCCCCCC);
    g.beginFill(enabled() ? 0xFFFFFF : 0xF0F0F0);
    g.drawRect(0, 0, width_, height_);
    g.endFill();
    field_->setX(1);
    field_->setY(1);
    field_->setWidth(std::max(0.0, width_ - 2 - THUMB_WIDTH));
    field_->setHeight(std::max(0.0, height_ - 2));
    field_->setSelectable(enabled());
    thumbDirty_ = true;
}

void TextArea::draw(RenderContext& context) const {
    applyPending();
    if (thumbDirty_) drawThumb();
    UIComponent::draw(context);
}

void TextArea::drawThumb() const {
    thumbDirty_ = false;
    auto& g = thumb_->graphics();
    g.clear();
    const int lines = field_->numLines();
    const int shown = field_->bottomScrollV() - field_->scrollV() + 1;
    if (field_->maxScrollV() <= 1 || lines <= 0) return;
    const double track = std::max(0.0, height_ - 4);
    const double h = std::max(10.0, track * shown / lines);
    const double y = 2 + (track - h) * (field_->scrollV() - 1) / (field_->maxScrollV() - 1);
    g.beginFill(0x888888, 0.8);
    g.drawRoundRect(width_ - THUMB_WIDTH - 1, y, THUMB_WIDTH - 1, h, 4);
    g.endFill();
}

}  // namespace runtime
