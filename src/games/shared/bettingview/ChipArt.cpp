#include "games/shared/bettingview/ChipArt.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace bettingview {

std::shared_ptr<runtime::MovieClip> packagedClip(const char* name) {
    auto made = runtime::ClipLibrary::has(name) ? runtime::ClipLibrary::create(name)
                                                : std::make_shared<runtime::MovieClip>();
    made->gotoAndStop(1);
    return made;
}

std::shared_ptr<runtime::DisplayObject> ChipArt::clip(const char* name) {
    auto made = packagedClip(name);
    made->setMouseChildren(false);
    return made;
}

std::shared_ptr<runtime::DisplayObject> ChipArt::chip(int kind, double w, double h) {
    auto made = std::static_pointer_cast<runtime::MovieClip>(
        clip(CLIPS[static_cast<size_t>(kind) % CLIPS.size()]));
    made->setMouseEnabled(false);
    made->setWidth(w);
    made->setHeight(h);
    return made;
}

}  // namespace bettingview
