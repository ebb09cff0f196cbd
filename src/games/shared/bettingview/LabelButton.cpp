/*
 * Builds a button from three drawn states, each a rounded plate with a centred label on it.
 * setCaption writes the text to all three labels and, for a still caption, renders the up state
 * into a bitmap that then replaces the live label. Each new caption repeats that rendering, so the
 * old picture has to go first.
 */
#include "games/shared/bettingview/LabelButton.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace bettingview {

namespace {
// How far a caption's still picture reaches beyond the label on each side (its glow).
constexpr double REACH_X = 3, REACH_Y = 5;
}  // namespace

LabelButton::LabelButton(Look look, bool stillCaption) : still_(stillCaption) {
    for (int s = 0; s < 3; ++s) {
        auto state = std::make_shared<runtime::Sprite>();
        auto& g = state->graphics();
        // Halves each colour channel for the pressed state; the mask drops the bit that slips in
        // from the channel above. 0x1565C0 becomes 0x0A3260.
        const uint32_t colour = s == 2 ? (look.colour >> 1) & 0x7F7F7F : look.colour;
        g.lineStyle(3, s == 1 ? 0xFFF59D : 0xFFFFFF);
        g.beginFill(colour);
        g.drawRoundRect(0, 0, look.width, look.height, 24, 24);
        g.endFill();
        auto label = std::make_shared<runtime::TextField>();
        label->setSelectable(false);
        label->setMouseEnabled(false);
        label->setDefaultTextFormat(runtime::TextFormat{.font = "Arial",
                                                        .size = look.textSize,
                                                        .color = 0xFFFFFF,
                                                        .bold = true,
                                                        .align = runtime::TextFormatAlign::Center});
        label->setWidth(look.width);
        label->setHeight(look.textSize * 1.4);
        // Centres the label on the plate: with height 70 and text size 28 the label is 39.2 high
        // and sits at 15.4.
        label->setY((look.height - look.textSize * 1.4) / 2);
        state->addChild(label);
        states_[s] = state;
        labels_[s] = label;
    }
    setUpState(states_[0]);
    setOverState(states_[1]);
    setDownState(states_[2]);
    setHitTestState(states_[0]);
}

runtime::TextField& LabelButton::label(int state) const {
    // A state out of range is clamped: -1 gives the up label, 5 the down one.
    return *labels_[static_cast<size_t>(std::clamp(state, 0, 2))];
}

void LabelButton::setCaption(const std::string& text) {
    caption_ = text;
    for (int s : {1, 2, 0})
        labels_[s]->setText(text);
    if (!still_) return;
    auto& up = *states_[0];
    auto& label = *labels_[0];
    // The old picture is a child of the up state, so if it stayed it would be drawn into the new
    // one.
    if (picture_) {
        if (const auto& old = picture_->bitmapData()) old->dispose();
        up.removeChild(picture_);
        picture_.reset();
    }
    // The up state as drawn with its label showing, cut to the label and its reach.
    label.setVisible(true);
    const auto bounds = label.getBounds(&up);
    // Rounded up so that no edge is cut, and at least 1 pixel: a label of 200 by 39.2 gives 206 by
    // 50.
    const int w = std::max(1, static_cast<int>(std::ceil(bounds.width + 2 * REACH_X)));
    const int h = std::max(1, static_cast<int>(std::ceil(bounds.height + 2 * REACH_Y)));
    auto data = std::make_shared<runtime::BitmapData>(w, h, true, 0);
    // The shift brings the top left corner of the label's reach to pixel (0, 0).
    runtime::drawInto(
        *data, up,
        runtime::Matrix::translation(-(bounds.x - REACH_X), -(bounds.y - REACH_Y)), true);
    picture_ = std::make_shared<runtime::Bitmap>(data, true);
    picture_->setName("captionPicture");
    picture_->setX(label.x() - REACH_X);
    picture_->setY(label.y() - REACH_Y);
    up.addChild(picture_);
    // Hidden so that the text is not drawn twice, once live and once in the picture.
    label.setVisible(false);
}

}  // namespace bettingview
