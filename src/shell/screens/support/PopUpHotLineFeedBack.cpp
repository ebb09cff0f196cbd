/*
 * Stacks three icon clips and runs the owner's action for the one tapped. icon() places each clip
 * and wires its click: the sound first, then the action built in the constructor. The hotline
 * action leaves its icon on frame 2, and hide() returns it to frame 1.
 */
#include "shell/screens/support/PopUpHotLineFeedBack.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "shell/widgets/IPanelHost.h"

namespace shell {

namespace {
constexpr double kGap = 6;
}

PopUpHotLineFeedBack::PopUpHotLineFeedBack(IPanelHost& shell, Actions actions) : shell_(shell) {
    setName("popUpHotLineFeedBack");
    setMouseEnabled(false);
    hotline_ = icon("HotlineIcon", 0, [this, go = std::move(actions.hotline)] {
        go();
        // Selected after go(), so a hide() called within it can't leave the icon on frame 1.
        hotline_->gotoAndStop(2);
    });
    feedback_ = icon("FeedbackIcon", 1, [this, go = std::move(actions.feedback)] {
        go();
        hide();
    });
    guide_ = icon("GuideIcon", 2, [this, go = std::move(actions.guide)] {
        go();
        hide();
    });
    setVisible(false);
}

std::shared_ptr<runtime::MovieClip> PopUpHotLineFeedBack::icon(const char* name, int index,
                                                               std::function<void()> action) {
    auto clip = runtime::ClipLibrary::create(name);
    clip->setName(name);
    clip->gotoAndStop(1);
    const double scale = shell_.designScale();
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    // The height is read after scaling and the gap is scaled to match: a height of 40 at scale 0.5
    // gives steps of 43, so index 2 lands at 86.
    clip->setY(index * (clip->height() + kGap * scale));
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    clip->addEventListener(runtime::MouseEvent::CLICK,
                           [this, action = std::move(action)](runtime::Event&) {
                               shell_.playSoundClick();
                               action();
                           });
    addChild(clip);
    return clip;
}

void PopUpHotLineFeedBack::show() {
    setVisible(true);
}

void PopUpHotLineFeedBack::hide() {
    setVisible(false);
    hotline_->gotoAndStop(1);
}

}  // namespace shell
