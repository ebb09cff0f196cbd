#include "games/samloc/view/SoundController.h"

#include "games/samloc/protocol/SamLocConstants.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace samloc {

SoundController::SoundController(std::function<bool()> canPlay) : canPlay_(std::move(canPlay)) {}

SoundController::~SoundController() {
    channelListener_.removeAll();
}

bool SoundController::checkCanPlaySound() const {
    return canPlay_ && canPlay_();
}

runtime::MovieClip& SoundController::clip() {
    if (!clip_) {
        clip_ = runtime::ClipLibrary::createOrEmpty(CLIP);
        clip_->setName("soundMC");
        clip_->stop();
    }
    return *clip_;
}

void SoundController::playSound(int id) {
    if (!checkCanPlaySound()) return;
    played_.push_back(id);
    clip().gotoAndStop(SamLocConstants::NO_SOUND);
    clip().gotoAndStop(id);
}

void SoundController::playSoundCountDown() {
    if (!checkCanPlaySound()) return;
    stopSoundCountDown();
    channel_ = runtime::sound::playNamed(COUNTDOWN);
    if (!channel_) return;
    channelListener_ += channel_->addEventListener(runtime::SoundChannel::SOUND_COMPLETE,
                                                   [this](runtime::Event&) {
                                                       channelListener_.removeAll();
                                                       playSound(SamLocConstants::SOUND_HET_GIO);
                                                   });
}

void SoundController::stopSoundCountDown() {
    channelListener_.removeAll();
    if (channel_) channel_->stop();
    channel_.reset();
}

}  // namespace samloc
