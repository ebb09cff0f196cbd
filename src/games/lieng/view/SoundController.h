#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class MovieClip;
}
namespace host {
class IScreen;
}

namespace lieng {

// The Liêng table's sounds: the sound clip "Sounds_mc", whose frame id + 3 plays the sound of
// id (frame 1 is silent), and the turn's count-down sound on a channel of its own that ends in
// the time-up sound. Nothing plays outside the game screen.
class SoundController {
  public:
    static constexpr const char* CLIP = "Sounds_mc";
    static constexpr const char* COUNT_DOWN = "hetgio";
    static constexpr int TIME_UP_FRAME = 14;

    // The count-down's channel: played by name, stopped; it reports its end as
    // "soundComplete".
    struct Channels {
        std::function<std::shared_ptr<runtime::EventDispatcher>(const std::string&)> play;
        std::function<void(runtime::EventDispatcher&)> stop;
    };
    // The runtime's sound layer.
    static Channels soundLayer();

    explicit SoundController(const host::IScreen& screen, Channels channels = soundLayer());
    ~SoundController();

    void playSound(int id);
    void playSoundCountDown();
    void stopSoundCountDown();
    bool checkCanPlaySound() const;
    bool countingDown() const { return channel_ != nullptr; }

    std::shared_ptr<runtime::MovieClip> clip;
    // The frames shown, in order (the silent frame 1 left out).
    std::vector<int> framesPlayed;
    Channels channels;

  private:
    void frame(int n);

    const host::IScreen& screen_;
    std::shared_ptr<runtime::EventDispatcher> channel_;
    runtime::ListenerHandle end_;
};

}  // namespace lieng
