#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace runtime {
class SimpleButton;
class Sprite;
class TextField;
}  // namespace runtime

namespace games {

// The label of a face drawn in code: bold Arial of that size and colour (white unless told),
// centred in a field of that size, taking no touch.
std::shared_ptr<runtime::TextField> drawnLabel(const std::string& text, double textSize,
                                               double width, double height,
                                               uint32_t color = 0xFFFFFF);
// A face drawn in code where a table has no picture for a control: a rounded plate in a colour
// with its label in white.
std::shared_ptr<runtime::Sprite> drawnPlate(const std::string& text, uint32_t color, double width,
                                            double height, double textSize = 26);
// A button of such a plate, darker while pressed.
std::shared_ptr<runtime::SimpleButton> drawnButton(const std::string& text, uint32_t color,
                                                   double width = 150, double height = 64);

}  // namespace games
