#include "games/lieng/view/SoundController.h"

#include "games/shared/bettingview/ChipArt.h"
#include "host/api/IScreen.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace lieng {

SoundController::Channels SoundController::soundLayer() {
    return {[](const std::string& name) -> std::shared_ptr<runtime::EventDispatcher> {
                return runtime::sound::playNamed(name);
            },
            [](runtime::EventDispatcher& channel) {
                if (auto* sound = dynamic_cast<runtime::SoundChannel*>(&channel)) sound->stop();
            }};
}

SoundController::SoundController(const host::IScreen& screen, Channels channels)
    : channels(std::move(channels)), screen_(screen) {
    clip = bettingview::packagedClip(CLIP);
    clip->setName("soundMC");
}

SoundController::~SoundController() {
    stopSoundCountDown();
}

bool SoundController::checkCanPlaySound() const {
    return !screen_.isLobby();
}

void SoundController::frame(int n) {
    clip->gotoAndStop(1);
    clip->gotoAndStop(n);
    framesPlayed.push_back(n);
}

void SoundController::playSound(int id) {
    if (!checkCanPlaySound()) return;
    frame(id + 3);
}

void SoundController::playSoundCountDown() {
    if (!checkCanPlaySound()) return;
    stopSoundCountDown();
    channel_ = channels.play ? channels.play(COUNT_DOWN) : nullptr;
    if (!channel_) return;
    end_ = channel_->addEventListener("soundComplete", [this](runtime::Event&) {
        // Taken out first: the time-up frame may start the next count-down.
        auto done = std::move(channel_);
        if (done) done->removeEventListener(end_);
        frame(TIME_UP_FRAME);
    });
}

void SoundController::stopSoundCountDown() {
    if (!channel_) return;
    auto channel = std::move(channel_);
    channel->removeEventListener(end_);
    if (channels.stop) channels.stop(*channel);
}

}  // namespace lieng
