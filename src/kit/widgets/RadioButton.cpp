/*
 * Selecting a button goes through its group, which clears its members, and then shows and
 * announces that one button. The group holds plain pointers, so a button joins in its constructor
 * and leaves in its destructor.
 */
#include "kit/widgets/RadioButton.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

RadioButton::RadioButton(std::shared_ptr<GroupRadio> group, const std::string& clipName)
    : LabelledToggle(clipName.empty() ? DEFAULT_CLIP : clipName), group_(std::move(group)) {
    if (!group_) throw std::invalid_argument("RadioButton: a group is needed");
    group_->SetGroupRadio(this);
}

RadioButton::~RadioButton() {
    group_->leave(this);
}

void RadioButton::setSelected(bool on) {
    if (!on) return showSelected(false);
    // Clears this button as well, so it must come before showSelected(true); the other order would
    // leave the whole group unselected.
    group_->ChangeSelectedItem(this);
    showSelected(true);
    runtime::Event change(EVENT_CHANGE, true);
    dispatchEvent(change);
}

void GroupRadio::SetGroupRadio(RadioButton* button) {
    if (button && std::find(members_.begin(), members_.end(), button) == members_.end())
        members_.push_back(button);
}

void GroupRadio::ChangeSelectedItem(RadioButton*) {
    for (RadioButton* member : members_)
        member->showSelected(false);
}

void GroupRadio::leave(RadioButton* button) {
    members_.erase(std::remove(members_.begin(), members_.end(), button), members_.end());
}

}  // namespace kit
