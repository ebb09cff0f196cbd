/*
 * Builds the popup from a library clip and turns its two options into a radio pair. A click
 * reaches choose, which sets both options together, and isDungDayLien later reads the answer back
 * from the frame of the rdo clip in standUp_mc. No separate flag is kept: the frames are the
 * state.
 */
#include "host/board/StandUpPopUpMC.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"

namespace host {

namespace {

void showState(const std::shared_ptr<runtime::Sprite>& option, bool chosen) {
    // Frame 2 is the chosen look and frame 1 the other. Both parts must exist in the option's
    // clip.
    for (const char* part : {"rdo", "txt"})
        option->getChildByName<runtime::MovieClip>(part)->gotoAndStop(chosen ? 2 : 1);
}

}  // namespace

StandUpPopUpMC::StandUpPopUpMC()
    : BackGroundMC(runtime::ClipLibrary::create("StandUpBackGroundMC")) {
    BackGroundMC->setName("BackGroundMC");
    addChild(BackGroundMC);
    for (const auto* name : {"standUp_mc", "standAfter_mc"}) {
        auto clip = option(name);
        // The option takes clicks as a whole.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        const bool now = std::string(name) == "standUp_mc";
        // The flag is copied into the lambda, true for standUp_mc and false for standAfter_mc, so
        // one handler serves both options.
        addWeakEventListener(*clip, runtime::MouseEvent::CLICK,
                             [this, now](runtime::Event&) { choose(now); });
    }
    setVisible(false);
}

StandUpPopUpMC::~StandUpPopUpMC() = default;

std::shared_ptr<runtime::Sprite> StandUpPopUpMC::option(const char* name) const {
    return BackGroundMC->getChildByName<runtime::Sprite>(name);
}

void StandUpPopUpMC::choose(bool now) {
    showState(option("standUp_mc"), now);
    showState(option("standAfter_mc"), !now);
}

void StandUpPopUpMC::resetStateBtn() {
    choose(false);
}

bool StandUpPopUpMC::isDungDayLien() const {
    return option("standUp_mc")->getChildByName<runtime::MovieClip>("rdo")->currentFrame() == 2;
}

std::shared_ptr<runtime::DisplayObject> StandUpPopUpMC::dongY_btn() const {
    return BackGroundMC->getChildByName("DongYBtn");
}

std::shared_ptr<runtime::DisplayObject> StandUpPopUpMC::Hide_btn() const {
    return BackGroundMC->getChildByName("Hide_btn");
}

}  // namespace host
