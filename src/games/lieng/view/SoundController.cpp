#include "games/lieng/view/SoundController.h"

#include "host/api/IGameHost.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace lieng {

SoundController::Channels& SoundController::channels() {
    static Channels c{
        [](const std::string& name) -> std::shared_ptr<runtime::EventDispatcher> {
            return runtime::sound::playNamed(name);
        },
        [](runtime::EventDispatcher& channel) {
            if (auto* sound = dynamic_cast<runtime::SoundChannel*>(&channel)) sound->stop();
        }};
    return c;
}

SoundController::SoundController() {
    clip = runtime::ClipLibrary::has(CLIP) ? runtime::ClipLibrary::create(CLIP)
                                           : std::make_shared<runtime::MovieClip>();
    clip->setName("soundMC");
    clip->gotoAndStop(1);
}

SoundController::~SoundController() {
    stopSoundCountDown();
}

bool SoundController::checkCanPlaySound() const {
    auto* host = host::IGameHost::getInstance();
    return host && !host->isLobby();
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
    auto& c = channels();
    channel_ = c.play ? c.play(COUNT_DOWN) : nullptr;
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
    if (channels().stop) channels().stop(*channel);
}

}  // namespace lieng
