/*
 * Moves the clip to its new frame before dispatching, so a listener calling selected() reads the
 * new state.
 */
#include "kit/widgets/CheckBox.h"

namespace kit {

CheckBox::CheckBox(const std::string& clipName)
    : LabelledToggle(clipName.empty() ? DEFAULT_CLIP : clipName) {}

void CheckBox::setSelected(bool on) {
    showSelected(on);
    runtime::Event change(runtime::Event::CHANGE);
    dispatchEvent(change);
}

}  // namespace kit
