/*
 * Builds a new, separate button at each call, scaled equally both ways; the caller must make it
 * visible and attach its press handler.
 */
#include "games/shared/table/StartButton.h"

#include "games/shared/table/DrawnButton.h"
#include "runtime/display/SimpleButton.h"

namespace games {

std::shared_ptr<runtime::SimpleButton> startButton(double scale) {
    auto button = drawnButton("Bắt đầu", 0xC62828, 190, 72);
    button->setName("dealCards_btn");
    button->setScaleX(scale);
    button->setScaleY(scale);
    button->setVisible(false);
    return button;
}

}  // namespace games
