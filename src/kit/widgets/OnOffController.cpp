/*
 * Builds the switch clip, looks up its label and control by name, and moves the control between
 * frames 1 and 2. The control's frame is the only record of the state: isON reads it, and both
 * setON and a click write it.
 */
#include "kit/widgets/OnOffController.h"

#include <stdexcept>

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace kit {

OnOffController::OnOffController(const std::string& label)
    : switch_(runtime::ClipLibrary::create(CLIP)) {
    label_ = switch_->getChildByName<runtime::TextField>("txt_label");
    control_ = switch_->getChildByName<runtime::MovieClip>("mc_control");
    if (!label_ || !control_)
        throw std::runtime_error(std::string(CLIP) +
                                 " needs a text txt_label and a clip mc_control");
    addChild(switch_);
    switch_->setButtonMode(true);
    label_->setText(label);
    label_->setTextColor(0x000000);
    label_->setMouseEnabled(false);
    label_->setAutoSize(runtime::TextFieldAutoSize::Right);
    control_->gotoAndStop(1);
    switch_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        // Flipped before the dispatch, so a listener that calls isON gets the new state: from
        // frame 1 the control goes to 2 and isON returns true.
        control_->gotoAndStop(control_->currentFrame() == 2 ? 1 : 2);
        runtime::Event change(EVENT_CHANGE, true);
        dispatchEvent(change);
    });
}

bool OnOffController::isON() const {
    return control_->currentFrame() == 2;
}

void OnOffController::setON(bool on) {
    control_->gotoAndStop(on ? 2 : 1);
}

void OnOffController::setColor(uint32_t rgb) {
    label_->setTextColor(rgb);
}

}  // namespace kit
