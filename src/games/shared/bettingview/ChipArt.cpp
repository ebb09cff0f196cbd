/*
 * Makes clips from the packaged art, with chips chosen by kind and sized for the table, and finds
 * or adds text fields inside such clips.
 */
#include "games/shared/bettingview/ChipArt.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace bettingview {

std::shared_ptr<runtime::MovieClip> packagedClip(const char* name) {
    auto made = runtime::ClipLibrary::createOrEmpty(name);
    made->gotoAndStop(1);
    return made;
}

std::shared_ptr<runtime::TextField> textIn(runtime::DisplayObjectContainer& clip,
                                           const char* name) {
    if (auto field = clip.getChildByName<runtime::TextField>(name)) return field;
    auto field = std::make_shared<runtime::TextField>();
    field->setName(name);
    clip.addChild(field);
    return field;
}

std::shared_ptr<runtime::DisplayObject> ChipArt::clip(const char* name) {
    auto made = packagedClip(name);
    // A click anywhere on the art then has the clip itself as its target, not a part of it.
    made->setMouseChildren(false);
    return made;
}

std::shared_ptr<runtime::DisplayObject> ChipArt::chip(int kind, double w, double h) {
    // The kind wraps round the five clips, so the index stays in range: kind 7 gives index 2,
    // MC10X.
    auto made = std::static_pointer_cast<runtime::MovieClip>(
        clip(CLIPS[static_cast<size_t>(kind) % CLIPS.size()]));
    made->setMouseEnabled(false);
    made->setWidth(w);
    made->setHeight(h);
    return made;
}

}  // namespace bettingview
