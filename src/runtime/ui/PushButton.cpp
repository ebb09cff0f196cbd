#include "runtime/ui/PushButton.h"

namespace runtime {

PushButton::PushButton(std::string_view label, std::function<void(MouseEvent&)> onClick)
    : UIComponent(100, 22), label_(std::make_shared<TextField>()) {
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    label_->setDefaultTextFormat(TextFormat{.align = TextFormatAlign::Center});
    label_->setAutoSize(TextFieldAutoSize::Center);
    addChild(label_);
    setMouseChildren(false);
    setButtonMode(true);
    if (onClick) addEventListener<MouseEvent>(MouseEvent::CLICK, std::move(onClick));
    setLabel(label);
}

void PushButton::setLabel(std::string_view label) {
    label_->setText(label);
    draw();
}

void PushButton::setTextFormat(const TextFormat& format) {
    label_->setDefaultTextFormat(format);
    label_->setTextFormat(format);
    draw();
}

void PushButton::pointerStateChanged(bool over, bool down) {
    over_ = over;
    down_ = down;
    draw();
}

void PushButton::draw() {
    uint32_t face = 0xE6E6E6;
    if (!enabled())
        face = 0xF2F2F2;
    else if (down_)
        face = 0xC8C8C8;
    else if (over_)
        face = 0xF4F4F4;
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, enabled() ? 0x888888 : 0xCCCCCC);
    g.beginFill(face);
    g.drawRoundRect(0, 0, width_, height_, 6);
    g.endFill();
    const uint32_t ink = enabled() ? 0x000000 : 0x999999;
    if (label_->textColor() != ink) label_->setTextColor(ink);
    label_->setX((width_ - label_->width()) / 2);
    label_->setY((height_ - label_->height()) / 2);
}

}  // namespace runtime
