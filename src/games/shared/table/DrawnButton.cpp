/*
 * Builds labels, plates and buttons from vector drawing and text alone. Each function builds on
 * the one before: a button is two plates, and a plate is a rounded rectangle with a label on it.
 */
#include "games/shared/table/DrawnButton.h"

#include <cmath>

#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace games {

std::shared_ptr<runtime::TextField> drawnLabel(const std::string& text, double textSize, double w,
                                               double h, uint32_t color) {
    auto field = std::make_shared<runtime::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(runtime::TextFormat{.font = "Arial",
                                                    .size = textSize,
                                                    .color = color,
                                                    .bold = true,
                                                    .align = runtime::TextFormatAlign::Center});
    field->setWidth(w);
    field->setHeight(h);
    field->setText(text);
    return field;
}

std::shared_ptr<runtime::Sprite> drawnPlate(const std::string& text, uint32_t color, double w,
                                            double h, double textSize) {
    auto face = std::make_shared<runtime::Sprite>();
    face->graphics().lineStyle(3, 0xFFFFFF);
    face->graphics().beginFill(color);
    face->graphics().drawRoundRect(0, 0, w, h, 24, 24);
    face->graphics().endFill();
    auto field = drawnLabel(text, textSize, w, h);
    // The field is as high as the plate and its text starts at the top, so it is moved down to
    // centre one line: for h 64 and size 26, 32 - 17 = 15.
    field->setY(h / 2 - std::round(textSize * 0.65));
    face->addChild(field);
    return face;
}

std::shared_ptr<runtime::SimpleButton> drawnButton(const std::string& text, uint32_t color,
                                                   double w, double h) {
    auto up = drawnPlate(text, color, w, h);
    // Halves each colour channel; the mask drops the bit that the shift carries in from the
    // channel above. 0x00897B becomes 0x0044BD, then 0x00443D.
    auto down = drawnPlate(text, color / 2 & 0x7F7F7F, w, h);
    // One plate serves as the up, over and hit-test face.
    return std::make_shared<runtime::SimpleButton>(up, up, down, up);
}

}  // namespace games
