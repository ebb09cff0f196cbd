/*
 * Plays effects and music through SDL_mixer, with one shared Mixer that owns the device, the
 * effect slots and the single music slot. A Sound holds loaded data; playing it puts a
 * ChannelState in a slot and returns a SoundChannel handle to the same state. While something
 * plays, the Mixer is a source of the current loop, whose poll() finds ended playbacks, frees
 * their slots and sends the completion events. A playback ended by stop() leaves its slot directly
 * and sends none. When no device opens, loading and playing still return objects, but nothing
 * plays.
 */
#include "runtime/media/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "runtime/core/Guarded.h"
#include "runtime/core/GuardedDispatch.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Paths.h"

namespace runtime {

namespace detail {

// Holds a chunk, a music or neither. Both pointers stay null when it was loaded without a device,
// and such a sound remains silent even if a device is opened later.
struct SoundData {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool isMusic = false;
    ~SoundData() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
};

// Shared by the mixer's slot and the SoundChannel handle. The link back to the handle is weak, so
// the two do not keep each other alive and a dropped handle does not end the playback.
struct ChannelState {
    std::shared_ptr<SoundData> sound;  // kept while it plays: the mixer reads from it
    int mixerChannel = -1;             // effects; -1 for music and for silent channels
    bool playing = false;
    double volume = 1.0;
    std::weak_ptr<SoundChannel> owner;  // the handle, for the completion event
};

}  // namespace detail

namespace {

using detail::ChannelState;
using detail::SoundData;

// Both the number of mixer channels and the size of slots_: the index of a slot is its mixer
// channel number.
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64 and 1.5 is clamped to 128. NaN and
// infinities give silence.
int toMixerVolume(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// The audio device, the playbacks in progress and the packaged sounds. Completion is found by
// polling from the loop, never from the mixer's own thread.
class Mixer : public IoSource {
  public:
    ~Mixer() override { close(); }

    // Called before every load and play, so the device opens on first use. A failure is remembered
    // as Silent and not tried again until close() resets the state.
    bool open() {
        if (state_ == State::Open) return true;
        if (state_ == State::Silent) return false;
        std::string why;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
            // Audio was initialized but the device did not open, so the initialization is undone
            // here; close() does it only for the Open state.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (!why.empty()) {
            state_ = State::Silent;
            log::info("no audio device, sound stays silent: " + why);
            return false;
        }
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        Mix_AllocateChannels(kChannels);
        slots_.assign(kChannels, nullptr);
        state_ = State::Open;
        // The master volume may have been set while the device was closed, when it could only be
        // stored.
        applyMasterVolume();
        return true;
    }

    // Playbacks are halted and the packaged sounds released while the device is still open. The
    // state ends as Closed even after Silent, which lets open() try again.
    void close() {
        stopAll();
        named_.clear();
        detach();
        if (state_ == State::Open) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        state_ = State::Closed;
    }

    // Always returns a state; one that could not start has playing false and no mixer channel.
    std::shared_ptr<ChannelState> play(const std::shared_ptr<SoundData>& sound, int repeats,
                                       double volume) {
        auto st = std::make_shared<ChannelState>();
        st->sound = sound;
        st->volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
        if (!open() || !sound || (!sound->chunk && !sound->music)) return st;
        // Frees the slots of playbacks that have ended since the last poll. Their completion
        // events wait in finished_ for the next poll(), so no listener runs inside play().
        reap();
        // Any negative count means endless. With repeats 2 an effect is given 2 and music 3, and
        // both are heard three times.
        const int loops = repeats < 0 ? -1 : repeats;
        if (sound->isMusic) {
            // The music replaced here sends no completion. One that had already ended was moved to
            // finished_ by reap() above and still reports.
            if (music_) stop(*music_);
            // The mixer counts music passes from 1 (0 and 1 both mean once).
            if (Mix_PlayMusic(sound->music, loops <= 0 ? loops : loops + 1) != 0) {
                log::debug(std::string("music did not start: ") + Mix_GetError());
                return st;
            }
            st->playing = true;
            music_ = st;
            applyMusicVolume();
        } else {
            // A slot is free only once reap() has seen its playback end, so a finished
            // playback is never confused with a new one on the same channel.
            auto free = std::find(slots_.begin(), slots_.end(), nullptr);
            if (free == slots_.end()) {
                log::debug("every sound channel is busy; the effect is dropped");
                return st;
            }
            const int ch = int(free - slots_.begin());
            // Set before the start, so the effect does not begin at the level left by the
            // channel's previous playback.
            Mix_Volume(ch, toMixerVolume(st->volume));
            if (Mix_PlayChannel(ch, sound->chunk, loops) != ch) {
                log::debug(std::string("effect did not start: ") + Mix_GetError());
                return st;
            }
            st->mixerChannel = ch;
            st->playing = true;
            *free = st;
        }
        attach();
        return st;
    }

    // Halts the playback and empties its slot without going through finished_, so no completion
    // event follows. Stopping twice does nothing the second time.
    void stop(ChannelState& st) {
        if (!st.playing) return;
        std::shared_ptr<ChannelState> keep;  // the slot may hold the last reference to st
        if (st.mixerChannel >= 0) {
            auto& slot = slots_[size_t(st.mixerChannel)];
            // The slot is halted only if it still belongs to this playback; otherwise another one
            // would be cut off.
            if (slot.get() == &st) {
                Mix_HaltChannel(st.mixerChannel);
                keep = std::move(slot);
                slot = nullptr;
            }
        } else if (music_.get() == &st) {
            Mix_HaltMusic();
            keep = std::move(music_);
            music_.reset();
        }
        st.playing = false;
        // Released only after the halt, because the mixer reads from this data while it plays.
        st.sound.reset();
    }

    void setVolume(ChannelState& st, double volume) {
        // Kept even when nothing plays, so volume() returns it. The mixer is left alone then,
        // since the channel may have passed to another playback.
        st.volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
        if (!st.playing) return;
        if (st.mixerChannel >= 0)
            Mix_Volume(st.mixerChannel, toMixerVolume(st.volume));
        else if (music_.get() == &st)
            applyMusicVolume();
    }

    void stopAll() {
        for (auto& s : slots_)
            if (s) stop(*s);
        if (music_) stop(*music_);
        // Endings found but not yet taken up by poll() are dropped as well. Those poll() is
        // already reporting still go out.
        finished_.clear();
    }

    void setMasterVolume(double v) {
        master_ = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        applyMasterVolume();
    }
    double masterVolume() const { return master_; }

    std::shared_ptr<SoundData> named(const std::string& name) {
        auto it = named_.find(name);
        if (it != named_.end()) return it->second;
        std::shared_ptr<SoundData> data;
        // The first file that exists decides: with both a .wav and an .ogg present only the .wav
        // is read, and if it does not decode the .ogg is not tried.
        for (const char* ext : {".wav", ".ogg", ".mp3"}) {
            auto path = paths::assetsDir() / "sounds" / (name + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            data = loadEffect(path.string());
            break;
        }
        if (!data) log::warn("no packaged sound named " + name);
        // Stays until close() clears the map.
        named_[name] = data;  // a missing one is not looked for again
        return data;
    }

    std::shared_ptr<SoundData> loadEffect(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return nullptr;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return decodeEffect(bytes);
    }

    // Returns nullptr for empty or undecodable bytes and for sizes beyond int, the length type SDL
    // takes. Without a device the bytes are not examined and an empty SoundData comes back.
    std::shared_ptr<SoundData> decodeEffect(std::string_view bytes) {
        if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return nullptr;
        auto data = std::make_shared<SoundData>();
        if (!open()) return data;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The 1 makes the mixer close the reader, on failure too. The chunk has its own decoded
        // samples, so the caller's bytes need not outlive this call.
        data->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!data->chunk) return nullptr;
        return data;
    }

    std::shared_ptr<SoundData> loadMusic(const std::string& path) {
        std::error_code ec;
        // Checked before open(), so a missing file gives nullptr even without a device.
        if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
        auto data = std::make_shared<SoundData>();
        data->isMusic = true;
        if (!open()) return data;
        data->music = Mix_LoadMUS(path.c_str());
        if (!data->music) return nullptr;
        return data;
    }

    sound::NamedSoundHook hook;

    // IoSource: playbacks that ended by themselves report it.
    void poll() override {
        reap();
        // Moved to a local list, because a listener may call play() or stopAll(), and both can
        // change finished_ during the loop.
        auto done = std::move(finished_);
        finished_.clear();
        for (auto& st : done) {
            // Held for the dispatch: a listener may drop the last handle.
            auto owner = st->owner.lock();
            if (!owner) continue;
            Event e(SoundChannel::SOUND_COMPLETE);
            dispatchGuarded(*owner, e, "sound completion");
        }
        // Decided after the events, as a listener may have started a new sound. If its play()
        // found another ending, finished_ is not empty and the source stays for one more poll.
        if (!anyPlaying() && finished_.empty()) detach();
    }
    bool busy() const override { return false; }
    // Endings are found by looking.
    double pollWithinMs() const override { return 10; }

  private:
    enum class State { Closed, Open, Silent };

    // Moves every playback the mixer has finished from its slot to finished_ and releases its
    // sound data. It sends no events itself, so play() can use it too.
    void reap() {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i] && !Mix_Playing(int(i))) {
                auto st = std::move(slots_[i]);
                slots_[i] = nullptr;
                st->playing = false;
                st->sound.reset();
                finished_.push_back(std::move(st));
            }
        }
        if (music_ && !Mix_PlayingMusic()) {
            auto st = std::move(music_);
            music_.reset();
            st->playing = false;
            st->sound.reset();
            finished_.push_back(std::move(st));
        }
    }

    bool anyPlaying() const {
        return music_ || std::any_of(slots_.begin(), slots_.end(), [](auto& s) { return s; });
    }

    void applyMasterVolume() {
        if (state_ != State::Open) return;
        Mix_MasterVolume(toMixerVolume(master_));
        applyMusicVolume();
    }
    void applyMusicVolume() {
        // The mixer's master volume leaves music alone.
        if (music_) Mix_VolumeMusic(toMixerVolume(master_ * music_->volume));
    }

    // Polled by the current loop while something plays.
    void attach() {
        // Keeps the registration if the current loop is already the one polling, and otherwise
        // moves it there. The token is tested too, since a new loop could have the address of a
        // destroyed one. With no current loop the sound plays, but its end is not noticed until a
        // later play().
        Loop* cur = Loop::currentOrNull();
        if (cur == loop_ && !loopAlive_.expired()) return;
        detach();
        if (!cur) return;
        cur->addSource(this);
        loop_ = cur;
        loopAlive_ = cur->aliveToken();
    }
    void detach() {
        // A loop that is gone must not be touched; then only the stored pointer and token are
        // cleared.
        if (loop_ && !loopAlive_.expired()) loop_->removeSource(this);
        loop_ = nullptr;
        loopAlive_.reset();
    }

    State state_ = State::Closed;
    double master_ = 1.0;
    // Empty until the device first opens; a null entry is a free channel.
    std::vector<std::shared_ptr<ChannelState>> slots_;
    std::shared_ptr<ChannelState> music_;
    // Ended by themselves, completion not yet sent.
    std::vector<std::shared_ptr<ChannelState>> finished_;
    // Packaged sounds by name; a null value marks a name that gave no sound.
    std::map<std::string, std::shared_ptr<SoundData>> named_;
    Loop* loop_ = nullptr;
    std::weak_ptr<void> loopAlive_;
};

Mixer& mixer() {
    static Mixer m;
    return m;
}

// Packaged sound names are plain words; nothing from outside becomes a path here.
bool safeName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::shared_ptr<SoundChannel> channelFor(std::shared_ptr<ChannelState> state) {
    auto ch = std::make_shared<SoundChannel>(state);
    // Can only be set once the handle exists. Completions are sent only from poll(), so the owner
    // is in place before the first one.
    state->owner = ch;
    return ch;
}

// A handle with no playback behind it, so callers can use stop() and setVolume() without testing
// for nullptr.
std::shared_ptr<SoundChannel> silentChannel() {
    return channelFor(std::make_shared<ChannelState>());
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<detail::ChannelState> state)
    : state_(std::move(state)) {}

// The playback goes on after its handle is dropped; it just reports to nobody.
SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    mixer().stop(*state_);
}
bool SoundChannel::playing() const {
    return state_->playing;
}
double SoundChannel::volume() const {
    return state_->volume;
}
void SoundChannel::setVolume(double volume) {
    mixer().setVolume(*state_, volume);
}

Sound::Sound(std::shared_ptr<detail::SoundData> data) : data_(std::move(data)) {}
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    auto data = mixer().loadEffect(path);
    return data ? std::make_shared<Sound>(std::move(data)) : nullptr;
}

std::shared_ptr<Sound> Sound::decode(std::string_view bytes) {
    auto data = mixer().decodeEffect(bytes);
    return data ? std::make_shared<Sound>(std::move(data)) : nullptr;
}

std::shared_ptr<Sound> Sound::loadMusic(const std::string& path) {
    auto data = mixer().loadMusic(path);
    return data ? std::make_shared<Sound>(std::move(data)) : nullptr;
}

std::shared_ptr<SoundChannel> Sound::play(int repeats, double volume) {
    return channelFor(mixer().play(data_, repeats, volume));
}

bool Sound::isMusic() const {
    return data_->isMusic;
}

namespace sound {

std::shared_ptr<SoundChannel> playNamed(const std::string& name) {
    Mixer& m = mixer();
    // The hook comes before the name check and the packaged files, so it receives any name as
    // given. If it yields no channel, the caller gets an idle one.
    if (m.hook) {
        std::shared_ptr<SoundChannel> ch;
        guarded("sound hook", [&] { ch = m.hook(name); });
        return ch ? ch : silentChannel();
    }
    if (!safeName(name)) {
        log::warn("refused sound name " + name);
        return silentChannel();
    }
    auto data = m.named(name);
    if (!data) return silentChannel();
    // Packaged sounds play once, at full volume under the master volume.
    return channelFor(m.play(data, 0, 1.0));
}

void setNamedSoundHook(NamedSoundHook hook) {
    mixer().hook = std::move(hook);
}

void setMasterVolume(double volume) {
    mixer().setMasterVolume(volume);
}
double masterVolume() {
    return mixer().masterVolume();
}

bool available() {
    return mixer().open();
}

void stopAll() {
    mixer().stopAll();
}

// The Mixer object remains, with its master volume and hook, and the next load or play opens the
// device again.
void shutdown() {
    mixer().close();
}

}  // namespace sound

}  // namespace runtime
