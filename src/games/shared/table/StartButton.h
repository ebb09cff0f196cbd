#pragma once

#include <memory>

namespace runtime {
class SimpleButton;
}

namespace games {

// The start button of a table that draws its own: "Bắt đầu" on a red plate, named
// "dealCards_btn", at the table's scale and hidden until a match may start. The table places it
// and says what a press does.
std::shared_ptr<runtime::SimpleButton> startButton(double scale);

}  // namespace games
