#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/SimpleButton.h"

namespace runtime {
class Bitmap;
class Sprite;
class TextField;
}  // namespace runtime

namespace bettingview {

// An art button whose up, over and down states each hold a text label as their second child
// (over the state's plate). Its caption is written into all three; with a still caption the up
// state shows a picture of itself taken with the label showing, in place of the live label.
class LabelButton : public runtime::SimpleButton {
  public:
    struct Look {
        double width = 200, height = 70;
        uint32_t colour = 0x1565C0;
        double textSize = 28;
    };

    explicit LabelButton(Look look, bool stillCaption = false);

    void setCaption(const std::string& text);
    const std::string& caption() const { return caption_; }
    // The state's label (0 up, 1 over, 2 down).
    runtime::TextField& label(int state) const;
    // The up state's still picture, null until a caption is drawn into it.
    const std::shared_ptr<runtime::Bitmap>& captionPicture() const { return picture_; }

  private:
    std::array<std::shared_ptr<runtime::Sprite>, 3> states_;
    std::array<std::shared_ptr<runtime::TextField>, 3> labels_;
    std::shared_ptr<runtime::Bitmap> picture_;
    bool still_;
    std::string caption_;
};

}  // namespace bettingview
