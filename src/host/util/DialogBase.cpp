/*
 * Draws the panel, title and optional close button once, in the constructor, and from then on
 * changes only visibility. A dialog starts hidden, so its owner must call Show().
 */
#include "host/util/DialogBase.h"

#include "host/util/Widgets.h"

namespace host {

DialogBase::DialogBase(double width, double height, const std::string& title, bool closeButton)
    : width_(width), height_(height) {
    widgets::box(*this, 0, 0, width, height, 0x14233A, 0.97, 30);
    graphics().lineStyle(3, 0xE8B04A);
    graphics().drawRoundRect(0, 0, width, height, 30);
    title_ = widgets::text(title, 32, 0xFFFFFF, true, width, runtime::TextFormatAlign::Center);
    title_->setName("lbTitle");
    title_->setY(18);
    addChild(title_);
    if (closeButton) {
        // Reads playSoundClick at click time, so it may be set after construction; Hide() is
        // virtual, so a subclass's override runs here too.
        auto close = widgets::button("Đóng", 110, 50, [this] {
            clickSound();
            Hide();
        });
        close->setName("btnClose");
        close->setX(width - 126);
        close->setY(14);
        addChild(close);
    }
    setVisible(false);
}

DialogBase::~DialogBase() = default;

void DialogBase::Show() {
    setVisible(true);
}

void DialogBase::Hide() {
    setVisible(false);
}

}  // namespace host
