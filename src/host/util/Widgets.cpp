/*
 * Builds the texts, buttons and filled boxes that the dialogs and other drawn pieces are made of.
 * text() and button() return new objects that the caller must still place and add to a parent,
 * while box() draws straight into the sprite it is given.
 */
#include "host/util/Widgets.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/ui/UIComponent.h"

namespace host::widgets {

std::shared_ptr<runtime::TextField> text(std::string_view content, double size, uint32_t colour,
                                         bool bold, double width, runtime::TextFormatAlign align,
                                         bool wordWrap) {
    auto field = std::make_shared<runtime::TextField>();
    field->setDefaultTextFormat(runtime::TextFormat{
        .font = "Arial", .size = size, .color = colour, .bold = bold, .align = align});
    field->setSelectable(false);
    field->setMouseEnabled(false);
    // Wrapping needs a width to break at, so wordWrap with width 0 falls through to the one-line
    // case at the end.
    if (width > 0 && wordWrap) {
        field->setWidth(width);
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setAutoSize(runtime::TextFieldAutoSize::Left);
        field->setText(content);
    } else if (width > 0) {
        // A box of that width, one line tall, in which the text is aligned.
        field->setAutoSize(runtime::TextFieldAutoSize::None);
        field->setWidth(width);
        // An empty field is measured with sample letters, one tall and one with a descender, so it
        // gets a full line's height; the real content is put back afterwards.
        field->setText(content.empty() ? std::string_view("Ag") : content);
        field->setHeight(field->textHeight() + 4);
        field->setText(content);
    } else {
        field->setAutoSize(runtime::TextFieldAutoSize::Left);
        field->setText(content);
    }
    return field;
}

std::shared_ptr<runtime::PushButton> button(std::string_view label, double width, double height,
                                            std::function<void()> onClick, double fontSize) {
    auto b = runtime::UIComponent::create<runtime::PushButton>(
        label, [fn = std::move(onClick)](runtime::MouseEvent&) {
            // An empty callback is allowed and makes the click do nothing.
            if (fn) fn();
        });
    b->setTextFormat(runtime::TextFormat{.font = "Arial", .size = fontSize, .bold = true});
    b->setSize(width, height);
    return b;
}

void box(runtime::Sprite& sprite, double x, double y, double width, double height, uint32_t colour,
         double alpha, double corner) {
    auto& g = sprite.graphics();
    // Adds to what the sprite already has drawn, without clearing it, so boxes can be layered in
    // call order.
    g.beginFill(colour, alpha);
    if (corner > 0)
        g.drawRoundRect(x, y, width, height, corner);
    else
        g.drawRect(x, y, width, height);
    g.endFill();
}

}  // namespace host::widgets
