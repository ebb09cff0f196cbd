#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class MovieClip;
}

namespace bettingview {

// A betting table's sounds: the sound clip "Sounds_mc", whose frame id + 3 plays the sound of
// id (frame 1 is silent), and the turn's count-down sound on a channel of its own, followed by
// the time-up sound. The clip is made on first use. The tables differ only in when the
// time-up sound comes: when the channel reports its end, or a fixed time after the count-down
// starts (the screen is asked again then, as the sound's own end tells nothing).
class BettingSounds {
  public:
    // The count-down's channel: played by name, stopped; it reports its end as
    // "soundComplete".
    struct Channels {
        std::function<std::shared_ptr<runtime::EventDispatcher>(const std::string&)> play;
        std::function<void(runtime::EventDispatcher&)> stop;
    };
    // The runtime's sound layer.
    static Channels soundLayer();

    // canPlay: false while the host shows its lobby. timeUpAfterMs 0: the time-up sound
    // follows the channel's end.
    BettingSounds(std::function<bool()> canPlay, int timeUpAfterMs,
                  Channels channels = soundLayer());
    ~BettingSounds();
    BettingSounds(const BettingSounds&) = delete;
    BettingSounds& operator=(const BettingSounds&) = delete;

    const std::shared_ptr<runtime::MovieClip>& clip();
    // Shows the frame of sound id, whatever the screen.
    void playFrameOf(int id) { frame(id + 3); }
    void playSoundCountDown();
    void stopSoundCountDown();
    bool checkCanPlaySound() const { return !canPlay_ || canPlay_(); }
    bool countingDown() const { return channel_ != nullptr; }

    // The frames shown, in order (the silent frame 1 left out).
    std::vector<int> framesPlayed;
    Channels channels;

  private:
    void frame(int n);

    std::function<bool()> canPlay_;
    int timeUpAfterMs_;
    std::shared_ptr<runtime::MovieClip> clip_;
    std::shared_ptr<runtime::EventDispatcher> channel_;
    runtime::ListenerHandle end_;
    uint32_t timer_ = 0;
};

}  // namespace bettingview
