/*
 * Keeps a row of dot clips as children and marks one by its frame; a repeated Init replaces the
 * row.
 */
#include "kit/scrolling/IconPage.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace kit {

void IconPage::Init(int count) {
    // The old dots leave the display first, since clearing the list alone would keep them as
    // children.
    for (auto& dot : dots_)
        removeChild(dot.get());
    dots_.clear();
    if (count <= 1) return;
    for (int i = 0; i < count; ++i) {
        auto dot = runtime::ClipLibrary::create(DOT_CLIP);
        dot->gotoAndStop(1);
        // Evenly spaced, one dot every 26 units.
        dot->setX(i * DOT_SPACING);
        addChild(dot);
        dots_.push_back(dot);
    }
    UpdatePage(0);
}

void IconPage::UpdatePage(int index) {
    for (size_t i = 0; i < dots_.size(); ++i)
        dots_[i]->gotoAndStop(static_cast<int>(i) == index ? 2 : 1);
}

}  // namespace kit
