/*
 * Draws one centred line on a dark rounded box and keeps two texts: the standing question in
 * `asked_` and what shows now in `shown_`. ask, tell and clear all draw through showText, and a
 * non-zero `tellTimeout_` means a notice has the line.
 */
#include "games/shared/table/TurnPrompt.h"

#include "games/shared/table/OwnedTimeout.h"
#include "runtime/text/FitText.h"
#include "runtime/text/TextField.h"

namespace games {

TurnPrompt::TurnPrompt(double width, double height) : width_(width), height_(height) {
    setName(NAME);
    setMouseEnabled(false);
    setMouseChildren(false);
    field_ = std::make_shared<runtime::TextField>();
    field_->setName("turnPrompt_txt");
    field_->setSelectable(false);
    field_->setWidth(width_ - 16);
    field_->setHeight(height_ - 4);
    field_->setX(8);
    field_->setY(2);
    addChild(field_);
    setVisible(false);
}

void TurnPrompt::ask(const std::string& text) {
    asked_ = text;
    // A running notice is not cut short. After tell("B"), ask("C") only stores C, and C shows when
    // B's time ends.
    if (!tellTimeout_) showText(text);
}

void TurnPrompt::tell(const std::string& text, double ms) {
    showText(text);
    std::weak_ptr<bool> alive = alive_;
    setOwnedTimeout(*this, tellTimeout_, ms, [this, alive] {
        if (alive.expired()) return;
        // Zeroed before the question returns, or ask would go on storing texts without showing
        // them.
        tellTimeout_ = 0;
        showText(asked_);
    });
}

void TurnPrompt::clear() {
    asked_.clear();
    // Without this the notice's timer would still fire and redraw after the clear.
    clearOwnedTimeout(*this, tellTimeout_);
    showText("");
}

void TurnPrompt::showText(const std::string& text) {
    shown_ = text;
    setVisible(!text.empty());
    graphics().clear();
    if (text.empty()) return;
    graphics().beginFill(0x000000, 0.6);
    graphics().drawRoundRect(0, 0, width_, height_, 16, 16);
    graphics().endFill();
    field_->setDefaultTextFormat(runtime::TextFormat{.font = "Arial",
                                                     .size = 20,
                                                     .color = 0xFFFFFF,
                                                     .bold = true,
                                                     .align = runtime::TextFormatAlign::Center});
    field_->setMultiline(false);
    field_->setWordWrap(false);
    field_->setText(text);
    runtime::fitText(*field_, 12);
}

}  // namespace games
