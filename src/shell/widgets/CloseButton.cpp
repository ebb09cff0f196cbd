/*
 * Draws the face first and the cross over it; both strokes run between 18 and 42, so they meet at
 * (30, 30), the centre of either face.
 */
#include "shell/widgets/CloseButton.h"

#include "runtime/display/Sprite.h"

namespace shell {

std::shared_ptr<runtime::Sprite> CloseButton::make(uint32_t colour, bool round) {
    auto button = std::make_shared<runtime::Sprite>();
    auto& g = button->graphics();
    g.beginFill(colour);
    if (round)
        g.drawCircle(30, 30, 26);
    else
        g.drawRoundRect(0, 0, 60, 60, 14);
    g.endFill();
    g.lineStyle(6, 0xFFFFFF);
    g.moveTo(18, 18);
    g.lineTo(42, 42);
    g.moveTo(42, 18);
    g.lineTo(18, 42);
    button->setButtonMode(true);
    return button;
}

}  // namespace shell
