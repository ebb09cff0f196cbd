/*
 * Plays table sounds by moving a clip to numbered frames, and runs a count-down sound that ends in
 * the time-up frame. That frame is triggered either by a timer or by the channel's completion
 * event, depending on the delay given at construction. Both paths capture this, so
 * stopSoundCountDown undoes whichever is pending, before a new count-down and on destruction.
 */
#include "games/shared/bettingview/BettingSounds.h"

#include "games/shared/bettingview/ChipArt.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace bettingview {
namespace {
constexpr const char* CLIP = "Sounds_mc";
constexpr const char* COUNT_DOWN = "hetgio";
constexpr int TIME_UP_FRAME = 14;  // the time-up sound's id + 3
}  // namespace

BettingSounds::Channels BettingSounds::soundLayer() {
    return {[](const std::string& name) -> std::shared_ptr<runtime::EventDispatcher> {
                return runtime::sound::playNamed(name);
            },
            [](runtime::EventDispatcher& channel) {
                if (auto* sound = dynamic_cast<runtime::SoundChannel*>(&channel)) sound->stop();
            }};
}

BettingSounds::BettingSounds(std::function<bool()> canPlay, int timeUpAfterMs, Channels channels)
    : channels(std::move(channels)), canPlay_(std::move(canPlay)), timeUpAfterMs_(timeUpAfterMs) {}

BettingSounds::~BettingSounds() {
    stopSoundCountDown();
}

const std::shared_ptr<runtime::MovieClip>& BettingSounds::clip() {
    if (!clip_) clip_ = packagedClip(CLIP);
    return clip_;
}

void BettingSounds::frame(int n) {
    auto& c = clip();
    // Passing through frame 1 makes a repeat of the same sound a change of frame too.
    c->gotoAndStop(1);
    c->gotoAndStop(n);
    framesPlayed.push_back(n);
}

void BettingSounds::playSoundCountDown() {
    if (!checkCanPlaySound()) return;
    stopSoundCountDown();
    channel_ = channels.play ? channels.play(COUNT_DOWN) : nullptr;
    if (timeUpAfterMs_ > 0) {
        timer_ = runtime::Loop::current().setTimeout(
            [this] {
                // The timer has fired, so a later stop must not clear its id.
                timer_ = 0;
                if (checkCanPlaySound()) frame(TIME_UP_FRAME);
            },
            timeUpAfterMs_);
        return;
    }
    if (!channel_) return;
    end_ = channel_->addEventListener("soundComplete", [this](runtime::Event&) {
        // Taken out first: the time-up frame may start the next count-down.
        auto done = std::move(channel_);
        if (done) done->removeEventListener(end_);
        frame(TIME_UP_FRAME);
    });
}

void BettingSounds::stopSoundCountDown() {
    // The loop may already be gone when the destructor gets here.
    if (timer_)
        if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(timer_);
    timer_ = 0;
    if (!channel_) return;
    auto channel = std::move(channel_);
    // Removed before the channel stops, so that stopping cannot bring on the time-up frame.
    channel->removeEventListener(end_);
    if (channels.stop) channels.stop(*channel);
}

}  // namespace bettingview
