/*
 * Builds a full 1280 by 720 panel with a title and a close button. Closing only hides the panel,
 * so its fields keep their values for the next showing.
 */
#include "host/ui/lobby/ThongTinScreen.h"

#include "host/utils/Widgets.h"

namespace host {

ThongTinScreen::ThongTinScreen() {
    widgets::box(*this, 0, 0, 1280, 720, 0x0B1A33, 0.97);
    auto close = widgets::button("Đóng", 140, 60, [this] { setVisible(false); });
    close->setX(1120);
    close->setY(20);
    addChild(close);
    auto title = widgets::text("Thông tin cá nhân", 40, 0xFFFFFF, true, 1280,
                               runtime::TextFormatAlign::Center);
    title->setY(30);
    addChild(title);
}

ThongTinScreen::~ThongTinScreen() = default;

void ThongTinScreen::loadDataThongTinScreen() {
    ++loads_;
}

}  // namespace host
