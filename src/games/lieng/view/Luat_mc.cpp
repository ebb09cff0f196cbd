#include "games/lieng/view/Luat_mc.h"

#include <algorithm>

namespace lieng {

Luat_mc::Luat_mc() {
    chk_Solo = std::make_shared<kit::CheckBox>("checkStyle");
    chk_Solo->setName("chk_Solo");
    chk_Solo->setLabel("Bàn Solo");
    chk_Solo->setX(5);
    chk_Solo->setY(35);
    addChild(chk_Solo);

    error_txt = std::make_shared<runtime::TextField>();
    error_txt->setName("error_txt");
    error_txt->setX(5);
    error_txt->setY(75);
    error_txt->setWidth(500);
    error_txt->setHeight(100);
    error_txt->setSelectable(false);
    error_txt->setMultiline(true);
    error_txt->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 25, .color = 0xFF0000});
    error_txt->setText(SOLO_REFUSAL);
    error_txt->setAlpha(0);
    addChild(error_txt);

    error_timer.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        // Counted from full opacity, so the last step is exactly transparent.
        error_txt->setAlpha(std::max(0.0, 1 - 0.2 * error_timer.currentCount()));
    });
}

}  // namespace lieng
