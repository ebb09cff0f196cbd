#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/EventDispatcher.h"

namespace runtime {

namespace detail {
struct ChannelState;
struct SoundData;
}  // namespace detail

// One playback. "soundComplete" comes once when it ends by itself; stop() ends it quietly.
// Without an audio device a channel never plays and never completes.
class SoundChannel : public EventDispatcher {
  public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    explicit SoundChannel(std::shared_ptr<detail::ChannelState> state);
    ~SoundChannel() override;

    void stop();
    bool playing() const;
    // This playback's own volume, 0 to 1, under the master volume.
    double volume() const;
    void setVolume(double volume);

  private:
    std::shared_ptr<detail::ChannelState> state_;
};

// A sound to play: an effect (WAV, OGG or MP3, decoded into memory; several may play at
// once) or music (an MP3 or OGG file streamed from disk; one music plays at a time, so a new
// one stops the one playing).
class Sound {
  public:
    explicit Sound(std::shared_ptr<detail::SoundData> data);
    ~Sound();

    // nullptr when the file is missing or not a sound. Without an audio device every readable
    // file gives a sound that plays silently.
    static std::shared_ptr<Sound> load(const std::string& path);
    static std::shared_ptr<Sound> decode(std::string_view bytes);
    static std::shared_ptr<Sound> loadMusic(const std::string& path);

    // repeats: further passes after the first, -1 without end. Never nullptr; a sound that
    // cannot start gives a channel that is not playing.
    std::shared_ptr<SoundChannel> play(int repeats = 0, double volume = 1.0);
    bool isMusic() const;

  private:
    std::shared_ptr<detail::SoundData> data_;
};

namespace sound {

// The program's packaged sounds, assets/sounds/<name>.wav (or .ogg, .mp3).
inline constexpr const char* CLICK = "click";
inline constexpr const char* SHOW_POPUP = "ShowPopupSound";
inline constexpr const char* SOUND_ON = "SoundOn";
inline constexpr const char* SLIDE = "SlideSoundEffect";
inline constexpr const char* DEAL = "deal";

// Plays a packaged sound by name (loaded on first use and kept). An unknown or unsafe name
// plays nothing and gives a channel that is not playing. Drawn clips call this for the sound
// of a frame.
std::shared_ptr<SoundChannel> playNamed(const std::string& name);

// Replaces what playNamed does (tests record the names); an empty function restores it.
using NamedSoundHook = std::function<std::shared_ptr<SoundChannel>(const std::string&)>;
void setNamedSoundHook(NamedSoundHook hook);

// 0 to 1, applied to every playback, effects and music alike.
void setMasterVolume(double volume);
double masterVolume();

// Opens the audio device if it is not open yet; false when none could be opened (sound is
// then silent until shutdown() and a new attempt).
bool available();

void stopAll();
// Stops everything, forgets the packaged sounds and closes the device.
void shutdown();

}  // namespace sound

}  // namespace runtime
