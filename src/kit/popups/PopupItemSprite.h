#pragma once

#include <functional>

#include "runtime/display/Sprite.h"

namespace kit {

// A popup that the shell's popup queue can show: it tells the queue when it has gone away, so
// that the next queued popup can follow.
//
// The callback runs once for each time the popup was shown: when it goes from visible to
// hidden, or when it is first removed from the stage while visible. Hiding a popup that is
// hidden already calls nothing, so no queued popup is skipped.
class PopupItemSprite : public runtime::Sprite {
  public:
    PopupItemSprite();
    ~PopupItemSprite() override;

    void setVisible(bool visible) override;

    // Set by the popup queue; never cleared.
    std::function<void()> CallBackOpenNextPopup;

  private:
    void goneAway();

    bool awaitingHandOver_ = true;  // shown (fresh objects are visible) and not yet handed over
    runtime::ListenerHandle removedFromStage_;
};

}  // namespace kit
