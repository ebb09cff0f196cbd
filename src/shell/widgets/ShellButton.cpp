#include "shell/widgets/ShellButton.h"

#include <algorithm>

#include "runtime/display/DisplayEvents.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

uint32_t darker(uint32_t rgb, double by) {
    const auto part = [&](int shift) {
        return static_cast<uint32_t>(((rgb >> shift) & 0xFF) * (1 - by)) << shift;
    };
    return part(16) | part(8) | part(0);
}

}  // namespace

ShellButton::ShellButton(std::string name, const std::string& label, double width, double height,
                         uint32_t colour, double textSize)
    : width_(width), height_(height), colour_(colour) {
    setName(std::move(name));
    setButtonMode(true);
    setMouseChildren(false);
    label_ = makeTextLine(runtime::TextFormat{.font = "Arial",
                                              .size = textSize,
                                              .color = 0xFFFFFF,
                                              .bold = true,
                                              .align = runtime::TextFormatAlign::Center},
                          width, textSize * 1.5, false);
    label_->setY(std::max(0.0, (height - textSize * 1.3) / 2));
    label_->setText(label);
    addChild(label_);
    drawFace(false);
    addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) { drawFace(true); });
    for (const char* up : {runtime::MouseEvent::MOUSE_UP, runtime::MouseEvent::ROLL_OUT,
                           runtime::MouseEvent::RELEASE_OUTSIDE})
        addEventListener(up, [this](runtime::Event&) { drawFace(false); });
}

void ShellButton::drawFace(bool pressed) {
    const uint32_t face = pressed ? darker(colour_, 0.3) : colour_;
    auto& g = graphics();
    g.clear();
    g.lineStyle(2, darker(face, 0.45));
    g.beginFill(face);
    g.drawRoundRect(1, 1, width_ - 2, height_ - 2, std::min(height_, 40.0));
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, pressed ? 0.08 : 0.2);
    g.drawRoundRect(4, 4, width_ - 8, (height_ - 8) * 0.45, std::min(height_, 40.0) * 0.8);
    g.endFill();
}

}  // namespace shell
