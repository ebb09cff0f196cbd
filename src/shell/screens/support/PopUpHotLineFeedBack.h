#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
}

namespace shell {

class IPanelHost;

// The small support popup: the hotline, feedback and game-guide icons stacked from the top,
// each scaled by the shell's uniform scale. The hotline icon opens the hotline list beside the
// popup and shows itself selected; the other two open their screen and close the popup. The
// popup itself takes no presses. Made hidden.
class PopUpHotLineFeedBack : public runtime::Sprite {
  public:
    // What its three icons open.
    struct Actions {
        std::function<void()> hotline, feedback, guide;
    };
    PopUpHotLineFeedBack(IPanelHost& shell, Actions actions);
    void show();
    // Also puts the hotline icon back to its normal frame.
    void hide();

    const std::shared_ptr<runtime::MovieClip>& hotlineIcon() const { return hotline_; }
    const std::shared_ptr<runtime::MovieClip>& feedbackIcon() const { return feedback_; }
    const std::shared_ptr<runtime::MovieClip>& guideIcon() const { return guide_; }

  private:
    std::shared_ptr<runtime::MovieClip> icon(const char* name, int index,
                                             std::function<void()> action);
    IPanelHost& shell_;
    std::shared_ptr<runtime::MovieClip> hotline_, feedback_, guide_;
};

}  // namespace shell
