/*
 * Builds the clip and the label of a toggle and keeps the on/off state in one place, the clip's
 * current frame. showSelected moves that frame and selected reads it back, while a click reaches
 * the subclass through onClick, which decides the new state.
 */
#include "kit/widgets/LabelledToggle.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace kit {

LabelledToggle::LabelledToggle(const std::string& clipName)
    : clip_(runtime::ClipLibrary::create(clipName)),
      label_(std::make_shared<runtime::TextField>()) {
    // Frame 1 is off, so a new toggle starts unselected.
    clip_->gotoAndStop(1);
    addChild(clip_);
    label_->setX(LABEL_X);
    label_->setY(LABEL_Y);
    label_->setSelectable(false);
    label_->setAutoSize(runtime::TextFieldAutoSize::Left);
    label_->setDefaultTextFormat(runtime::TextFormat{.size = LABEL_SIZE});
    addChild(label_);
    // Registered first, so a click listener an owner adds later already reads the new state.
    addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (enabled_) onClick();
    });
}

bool LabelledToggle::selected() const {
    // Any frame other than 2 reads as off, so moving clip() from outside changes the state too.
    return clip_->currentFrame() == 2;
}

void LabelledToggle::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

std::string LabelledToggle::label() const {
    return label_->text();
}

void LabelledToggle::setLabel(const std::string& text) {
    label_->setText(text);
}

void LabelledToggle::setColor(uint32_t rgb) {
    label_->setTextColor(rgb);
}

void LabelledToggle::showSelected(bool on) {
    clip_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kit
