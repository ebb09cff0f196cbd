#include "kit/popups/PopupItemSprite.h"

#include "runtime/core/Guarded.h"

namespace kit {

PopupItemSprite::PopupItemSprite() {
    removedFromStage_ =
        addEventListener(runtime::DisplayEvent::REMOVED_FROM_STAGE, [this](runtime::Event&) {
            // Only the first removal counts.
            removedFromStage_.remove();
            goneAway();
        });
}

PopupItemSprite::~PopupItemSprite() = default;

void PopupItemSprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (visible)
        awaitingHandOver_ = true;
    else
        goneAway();
}

void PopupItemSprite::goneAway() {
    if (!awaitingHandOver_) return;
    awaitingHandOver_ = false;
    // A copy: the next popup may be this one again, shown from inside the call.
    if (auto next = CallBackOpenNextPopup) runtime::guarded("showing the next popup", next);
}

}  // namespace kit
