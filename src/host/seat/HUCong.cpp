/*
 * Builds a coin effect from a named library layout and parks it on frame 1. The script on the last
 * frame hides the clip as well as stopping it, so a replay must make it visible again.
 */
#include "host/seat/HUCong.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/text/TextField.h"

namespace host {

CoinEffectClip::CoinEffectClip(const std::string& layout)
    : kit::VTMovieClip(runtime::ClipLibrary::layout(layout)) {
    setName(layout);
    setMouseEnabled(false);
    setMouseChildren(false);
    addFrameScript(FRAMES, [this] {
        stop();
        setVisible(false);
    });
    gotoAndStop(1);
}

CoinEffectClip::~CoinEffectClip() = default;

std::shared_ptr<runtime::TextField> CoinEffectClip::coinText() const {
    auto effect = getChildByName<runtime::DisplayObjectContainer>("effect");
    return effect ? effect->getChildByName<runtime::TextField>("coin") : nullptr;
}

}  // namespace host
