/*
 * Builds a hidden label from the "actionPopup" art and shows it while it has text. The constructor
 * fetches the text field that setActionText and actionText use, and attachTo puts one label in a
 * seat panel.
 */
#include "games/lieng/view/ActionToolTip.h"

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lieng {

ActionToolTip::ActionToolTip() {
    setName("actionToolTip");
    Action_mc = runtime::ClipLibrary::createOrEmpty("actionPopup");
    Action_mc->setName("actionPopup");
    addChild(Action_mc);
    field_ = bettingview::textIn(*Action_mc, "action");
    // With the mouse off the label takes no clicks meant for the panel.
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void ActionToolTip::setActionText(const std::string& text) {
    field_->setText(text);
    setVisible(!text.empty());
}

void ActionToolTip::attachTo(runtime::DisplayObjectContainer& panel) {
    // Finds the name set in the constructor, so the two must stay the same; calling again for a
    // panel adds nothing.
    if (panel.getChildByName("actionToolTip")) return;
    auto tip = std::make_shared<ActionToolTip>();
    tip->setX(2.85);
    tip->setY(100.65);
    // Index 0 draws the label behind the panel's other children.
    panel.addChildAt(tip, 0);
}

std::string ActionToolTip::actionText() const {
    return field_->text();
}

}  // namespace lieng
