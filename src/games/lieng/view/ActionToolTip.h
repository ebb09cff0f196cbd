#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace runtime

namespace lieng {

// The label under another player's seat panel naming his last action ("Theo", "Tố", ...).
class ActionToolTip : public runtime::Sprite {
  public:
    ActionToolTip();
    // The label put under the panel ("actionToolTip"), unless it has one.
    static void attachTo(runtime::DisplayObjectContainer& panel);

    // The empty text clears and hides it; any other text shows it.
    void setActionText(const std::string& text);
    std::string actionText() const;
    std::shared_ptr<runtime::MovieClip> Action_mc;  // "actionPopup"

  private:
    std::shared_ptr<runtime::TextField> field_;
};

}  // namespace lieng
