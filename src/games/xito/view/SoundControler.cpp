/*
 * Plays each voice by starting one of three packaged clips at a frame chosen from the event, the
 * gender and sometimes a random draw. The playSound methods pick clip and frame and hand them to
 * play, which also logs them; only the click goes to a callback instead.
 */
#include "games/xito/view/SoundControler.h"

#include <algorithm>
#include <cmath>

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/display/MovieClip.h"

namespace xito {

SoundControler::SoundControler(bool male, std::function<double()> random,
                               std::function<void()> clickSound)
    : male_(male),
      random_(std::move(random)),
      click_(std::move(clickSound)),
      ctt_(bettingview::packagedClip(CTT)),
      nam_(bettingview::packagedClip(LOAI_BAI_NAM)),
      nu_(bettingview::packagedClip(LOAI_BAI_NU)) {}

SoundControler::~SoundControler() = default;

const std::shared_ptr<runtime::MovieClip>& SoundControler::clip(const std::string& name) const {
    if (name == LOAI_BAI_NAM) return nam_;
    if (name == LOAI_BAI_NU) return nu_;
    // Any other name also gets the call clip.
    return ctt_;
}

int SoundControler::variant(int low, int high) const {
    double r = random_ ? random_() : 0;
    // The negated test also catches NaN. A draw out of range, like a missing source, gives the
    // lowest frame.
    if (!(r >= 0) || r >= 1) r = 0;
    // With low 4, high 7 and r 0.6, floor(0.6 * 4) is 2 and the frame is 6.
    return std::min(high, static_cast<int>(std::floor(r * (high - low + 1))) + low);
}

void SoundControler::play(const std::shared_ptr<runtime::MovieClip>& clip, const char* name,
                          int frame) {
    clip->gotoAndStop(1);
    clip->gotoAndPlay(frame);
    // The log grows with every voice and is not emptied here.
    played.emplace_back(name, frame);
}

void SoundControler::playSoundTheo(bool male) {
    // Uses the gender passed in, whereas the fold and hand-type voices use the stored one.
    play(ctt_, CTT, male ? variant(4, 7) : 8);
}

void SoundControler::playSoundUpBo() {
    play(ctt_, CTT, male_ ? variant(2, 3) : 12);
}

void SoundControler::playSoundToMax(bool male) {
    play(ctt_, CTT, male ? 9 : 10);
}

void SoundControler::playSoundLoaiBai(int code) {
    // Frame code + 3 for the codes 0 to 9, 14 for code 11.
    if (male_)
        play(nam_, LOAI_BAI_NAM, code + 3);
    else
        play(nu_, LOAI_BAI_NU, code + 3);
}

void SoundControler::playSoundDonTay() {
    play(ctt_, CTT, 11);
}

void SoundControler::playSoundClick() {
    if (click_) click_();
}

}  // namespace xito
