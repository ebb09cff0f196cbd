#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class MovieClip;
class SoundChannel;
}  // namespace runtime

namespace samloc {

// The game's sounds: the sound clip whose frame n plays sound n, and the turn's countdown
// sound, after which the time-up sound plays. Nothing plays but on the game screen.
class SoundController {
  public:
    static constexpr const char* CLIP = "SamSounds_mc";
    static constexpr const char* COUNTDOWN = "hetgioSound";

    // canPlay: whether the game screen is shown.
    explicit SoundController(std::function<bool()> canPlay);
    ~SoundController();

    bool checkCanPlaySound() const;
    // The clip goes to silence and then to that frame, so a sound starts again from its
    // beginning even when it was the last one.
    void playSound(int id);
    void playSoundCountDown();
    // The countdown stops, and no time-up sound follows it.
    void stopSoundCountDown();

    // Every sound asked to play, in order.
    const std::vector<int>& played() const { return played_; }
    const std::shared_ptr<runtime::SoundChannel>& countdownChannel() const { return channel_; }
    runtime::MovieClip& clip();

  private:
    std::function<bool()> canPlay_;
    std::shared_ptr<runtime::MovieClip> clip_;
    std::shared_ptr<runtime::SoundChannel> channel_;
    runtime::ListenerGroup channelListener_;
    std::vector<int> played_;
};

}  // namespace samloc
