#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

// A drawn button of the shell's screens: a rounded face in its colour with its label, darker
// while pressed, with the hand cursor. Clicks reach listeners of the button (or bubble to the
// screen, which tells its buttons apart by name).
class ShellButton : public runtime::Sprite {
  public:
    ShellButton(std::string name, const std::string& label, double width, double height,
                uint32_t colour, double textSize = 24);

    std::string label() const { return label_->text(); }
    void setLabel(const std::string& label) { label_->setText(label); }

  private:
    void drawFace(bool pressed);

    double width_, height_;
    uint32_t colour_;
    std::shared_ptr<runtime::TextField> label_;
};

}  // namespace shell
