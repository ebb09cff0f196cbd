/*
 * Draws a 240 by 56 rounded box with a centred caption and starts it hidden; show() and hide()
 * only switch its visibility.
 */
#include "host/ui/jackpot/Jackpot.h"

#include "host/utils/Widgets.h"

namespace host {

Jackpot::Jackpot() {
    setName("jackPot");
    widgets::box(*this, 0, 0, 240, 56, 0x5A1E78, 0.9, 28);
    auto label =
        widgets::text("JACKPOT", 24, 0xFFD54F, true, 240, runtime::TextFormatAlign::Center);
    label->setY(12);
    addChild(label);
    setVisible(false);
}

Jackpot::~Jackpot() = default;

void Jackpot::show() {
    setVisible(true);
}

void Jackpot::hide() {
    setVisible(false);
}

}  // namespace host
