/*
 * Builds the parts a web-page popup is drawn from and converts design rectangles to stage pixels.
 * Each builder returns a new object with no parent, which the caller adds in the order it wants
 * them stacked.
 */
#include "shell/webpages/WebPageFrame.h"

#include <algorithm>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/CloseButton.h"

namespace shell {

std::shared_ptr<runtime::Shape> WebPageFrame::background(const runtime::Rectangle& pageArea) {
    auto bg = std::make_shared<runtime::Shape>();
    auto& g = bg->graphics();
    g.beginFill(0x14213D);
    g.drawRect(0, 0, 1280, 720);
    g.beginFill(0xFFFFFF);
    g.drawRect(pageArea.x, pageArea.y, pageArea.width, pageArea.height);
    g.endFill();
    bg->setName("background");
    return bg;
}

std::shared_ptr<runtime::TextField> WebPageFrame::label(const std::string& text, double size,
                                                        double width, double height) {
    auto field = std::make_shared<runtime::TextField>();
    runtime::TextFormat format;
    format.font = "Arial";
    format.size = size;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = runtime::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setWidth(width);
    field->setHeight(height);
    field->setText(text);
    return field;
}

std::shared_ptr<runtime::TextField> WebPageFrame::title(const std::string& text) {
    auto field = label(text, 60, 1280, 80);
    field->setName("title");
    return field;
}

std::shared_ptr<runtime::Sprite> WebPageFrame::closeButton() {
    auto button = CloseButton::make(0xF76707);
    // The button's box is 60 units wide, so it runs from 1210 to 1270 and leaves 10 units to the
    // right edge, the same as above it.
    button->setX(1280 - 70);
    button->setY(10);
    button->setName("close_btn");
    return button;
}

runtime::Rectangle WebPageFrame::toStage(const runtime::DisplayObject& object,
                                         const runtime::Rectangle& rect) {
    // Two opposite corners are mapped, so the object's position and scale both count. At scale 0.5
    // with no offset, {10, 80, 1260, 630} has corners (10, 80) and (1270, 710), which become (5,
    // 40) and (635, 355), giving {5, 40, 630, 315}. The min and abs keep the size positive if an
    // axis is mirrored.
    const runtime::Point a = object.localToGlobal({rect.x, rect.y});
    const runtime::Point b = object.localToGlobal({rect.right(), rect.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace shell
