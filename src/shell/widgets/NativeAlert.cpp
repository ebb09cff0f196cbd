/*
 * Draws a modal dialog: a dimming cover the size of the screen, then a centred panel with title,
 * message and a row of buttons. Everything is built in the constructor, and the caller adds the
 * alert to the display. Pressing a button removes the alert from its parent and then runs that
 * button's action.
 */
#include "shell/widgets/NativeAlert.h"

#include <algorithm>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/ui/PushButton.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 260;

std::shared_ptr<runtime::TextField> field(double size, bool bold, double y, double height) {
    // 48 units less than the dialog's width, placed at 24, leaves equal margins on both sides.
    auto f = makeTextLine(runtime::TextFormat{.font = "Arial",
                                              .size = size,
                                              .color = 0x202020,
                                              .bold = bold,
                                              .align = runtime::TextFormatAlign::Center},
                          kWidth - 48, height);
    f->setX(24);
    f->setY(y);
    return f;
}

}  // namespace

NativeAlert::NativeAlert(const std::string& title, const std::string& message,
                         std::vector<Button> buttons, double screenWidth, double screenHeight) {
    setName("nativeAlert");
    // Nothing under the dialog takes a press while it is up.
    auto cover = std::make_shared<runtime::Sprite>();
    cover->graphics().beginFill(0x000000, 0.35);
    cover->graphics().drawRect(0, 0, screenWidth, screenHeight);
    cover->graphics().endFill();
    addChild(cover);

    auto dialog = std::make_shared<runtime::Sprite>();
    dialog->setName("dialog");
    auto& g = dialog->graphics();
    g.lineStyle(1, 0x9A9A9A);
    g.beginFill(0xF2F2F2);
    g.drawRoundRect(0, 0, kWidth, kHeight, 18);
    g.endFill();
    // A 1280 x 720 screen puts the dialog at (360, 230). On a screen smaller than the dialog the
    // offset would be negative, so it is held at 0 and the top left corner stays visible.
    dialog->setX(std::max(0.0, (screenWidth - kWidth) / 2));
    dialog->setY(std::max(0.0, (screenHeight - kHeight) / 2));
    addChild(dialog);

    title_ = field(24, true, 18, 36);
    title_->setText(title);
    dialog->addChild(title_);
    message_ = field(20, false, 64, 110);
    message_->setText(message);
    dialog->addChild(message_);

    const double gap = 24, w = 160;
    // The row is centred as a whole: two buttons take 2 * 160 + 24 = 344, so they start at 108 and
    // 292; a single one starts at 200. The size is unsigned, so the test for an empty list keeps
    // size() - 1 from wrapping round.
    const double total = buttons.size() * w + (buttons.size() > 0 ? (buttons.size() - 1) * gap : 0);
    double x = (kWidth - total) / 2;
    for (auto& [label, action] : buttons) {
        auto button = runtime::UIComponent::create<runtime::PushButton>(
            label, [this, action = action](runtime::MouseEvent&) {
                // The alert is taken down before the action runs, so whatever the action shows
                // does not appear beneath it.
                close();
                if (action) action();
            });
        button->setName(label);
        button->setSize(w, 48);
        button->setX(x);
        button->setY(kHeight - 72);
        dialog->addChild(button);
        x += w + gap;
    }
}

void NativeAlert::close() {
    // Does nothing while the alert has no parent.
    if (auto* p = parent()) p->removeChild(this);
}

}  // namespace shell
