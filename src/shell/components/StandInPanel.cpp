/*
 * Builds a framed panel once, in its constructor, and afterwards just toggles its visibility and
 * changes its detail line. Positions are in the panel's own unscaled units; centreOn scales the
 * whole and places it on the screen. The sound and close callbacks are looked up at each press, so
 * they may be set after construction.
 */
#include "shell/components/StandInPanel.h"

#include "runtime/display/Shape.h"
#include "shell/components/TextLine.h"

namespace shell {

namespace {

std::shared_ptr<runtime::TextField> line(const std::string& text, double y, double width,
                                         double size, uint32_t colour, bool bold) {
    auto field = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                  .size = size,
                                                  .color = colour,
                                                  .bold = bold,
                                                  .align = runtime::TextFormatAlign::Center},
                              width - 40, size * 2.6);
    // The field is 40 narrower than the panel, so starting at 20 leaves equal margins and the
    // centred text sits on the panel's middle.
    field->setX(20);
    field->setY(y);
    field->setText(text);
    return field;
}

}  // namespace

StandInPanel::StandInPanel(std::string title, double width, double height)
    : title_(std::move(title)), width_(width), height_(height) {
    auto frame = std::make_shared<runtime::Shape>();
    auto& g = frame->graphics();
    g.lineStyle(3, 0xE8B04A);
    g.beginFill(0x14233A, 0.96);
    g.drawRoundRect(0, 0, width, height, 30);
    g.endFill();
    g.lineStyle();
    g.beginFill(0x0B1626);
    g.drawRoundRect(8, 8, width - 16, 64, 20);
    g.endFill();
    addChild(frame);
    auto heading = line(title_, 20, width, 30, 0xF5D36B, true);
    heading->setName("title");
    addChild(heading);
    auto note = line(NOTE, 110, width, 22, 0xFFFFFF, false);
    note->setName("note");
    addChild(note);
    // Starts empty and is kept as a member, because show(detail) fills it later.
    detail_ = line("", 170, width, 22, 0xBFD3EA, false);
    detail_->setName("detail");
    addChild(detail_);
    // The red "Đóng" of the shell's notices.
    close_ = std::make_shared<ShellButton>("btnClose", "Đóng", 140, 48, 0xB3261E, 22);
    close_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (playSoundClick) playSoundClick();
        // Hidden before onClose runs, so a callback that shows the panel again has the last word.
        hide();
        if (onClose) onClose();
    });
    close_->setX((width - 140) / 2);
    close_->setY(height - 72);
    addChild(close_);
}

void StandInPanel::centreOn(double scaleX, double scaleY, double screenWidth, double screenHeight) {
    setScaleX(scaleX);
    setScaleY(scaleY);
    // The scaled width counts: 640 at scale 1.5 on a screen 1280 wide gives (1280 - 960) / 2 =
    // 160.
    setX((screenWidth - width_ * scaleX) / 2);
    setY((screenHeight - height_ * scaleY) / 2);
}

void StandInPanel::show() {
    setVisible(true);
}

void StandInPanel::show(const std::string& detail) {
    detail_->setText(detail);
    // Goes through the virtual show(), so a subclass's override also runs for this form.
    show();
}

void StandInPanel::hide() {
    setVisible(false);
}

std::shared_ptr<runtime::PushButton> StandInPanel::addAction(const std::string& name,
                                                             const std::string& label,
                                                             std::function<void()> action) {
    auto button = runtime::UIComponent::create<runtime::PushButton>(
        label, [this, action = std::move(action)](runtime::MouseEvent&) {
            if (playSoundClick) playSoundClick();
            if (action) action();
        });
    button->setName(name);
    button->setSize(180, 48);
    // Buttons are 180 wide with a gap of 20: the first three start at 20, 220 and 420, and the
    // third ends at 600 of the default 640.
    button->setX(20 + 200.0 * actions_);
    button->setY(height_ - 140);
    ++actions_;
    addChild(button);
    return button;
}

}  // namespace shell
