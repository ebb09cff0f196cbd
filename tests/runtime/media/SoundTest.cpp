/*
 * Runs the sound classes against a real SDL mixer on the dummy audio driver, and once with a
 * driver name that gives no device. The sounds are constant-level WAVs built in memory, so an
 * applied volume can be read straight from the mixed samples. The device, the master volume and
 * the named-sound hook are shared by the whole process, so the fixture resets them around each of
 * its tests. Tests wait for completions by running the loop, while the meter is fed on the mixer's
 * thread and shares only atomics with the test.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/media/Sound.h"
#include "support/TempDir.h"

using runtime::Loop;
using runtime::Sound;
using runtime::SoundChannel;
namespace sound = runtime::sound;

namespace {

// A WAV in the device's own format (44.1 kHz, 16 bit, stereo) holding one constant level, so
// the mixed output shows the applied volume exactly.
std::string wav(int ms, int16_t level) {
    // For 30 ms this gives 1323 frames, which is 5292 bytes at 4 bytes a frame. The product is
    // 32-bit, so ms has to stay at or below 97391.
    const uint32_t frames = 44100u * uint32_t(ms) / 1000u;
    const uint32_t bytes = frames * 4;
    std::string out = "RIFF";
    // WAV numbers are little-endian. Shifting writes the low byte first whatever the host's byte
    // order: 44100 (0xAC44) becomes 44 AC 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(char(v & 0xFF));
        out.push_back(char(v >> 8));
    };
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header, then the samples.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    // Format chunk: PCM, two channels, the sample rate, bytes per second, bytes per frame and bits
    // per sample. The rate and the frame size have to agree with the 4 bytes per frame used above.
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    out += "data";
    u32(bytes);
    // Two samples per frame, so left and right carry the same level.
    for (uint32_t i = 0; i < frames * 2; ++i)
        u16(uint16_t(level));
    return out;
}

// Listens to the mixed output on the mixer's thread.
struct OutputMeter {
    // Written on the mixer's thread while the test reads and resets them, hence atomic.
    std::atomic<int> peak{0};
    std::atomic<int> buffers{0};

    // SDL gives the length in bytes, so there are len / 2 samples, both channels together. Each is
    // widened to int before abs, because -32768 has no positive counterpart in 16 bits.
    static void SDLCALL onMix(void* self, Uint8* stream, int len) {
        auto* m = static_cast<OutputMeter*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        int p = 0;
        for (int i = 0; i < len / 2; ++i)
            p = std::max(p, std::abs(int(s[i])));
        if (p > m->peak) m->peak = p;
        // Counted after the peak is stored, so a test that sees the new count also sees that
        // buffer's peak.
        ++m->buffers;
    }
    void start() { Mix_SetPostMix(&OutputMeter::onMix, this); }
    // The mixer holds a raw pointer to this meter, so the callback has to be removed before the
    // meter's memory goes.
    ~OutputMeter() { Mix_SetPostMix(nullptr, nullptr); }
    void reset() {
        peak = 0;
        buffers = 0;
    }
};

// The real mixer on SDL's dummy device: it plays in real time without any sound hardware.
struct SoundDevice : ::testing::Test {
    Loop loop{Loop::ClockMode::Manual};

    void SetUp() override {
        // SDL looks up the driver name when audio is initialised. So the variable is set first,
        // then a device left by an earlier test is closed, and only then is the sound module asked
        // for one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sound::shutdown();
        ASSERT_TRUE(sound::available());
        sound::setMasterVolume(1);
    }
    void TearDown() override {
        // A hook may capture locals of the test that set it, so it must not outlive that test.
        sound::setNamedSoundHook({});
        sound::shutdown();
        sound::setMasterVolume(1);
    }

    // Counts the channel's completions from now on.
    const int& completions(SoundChannel& ch) {
        // Listeners keep a reference to their counter. Adding to the end of a deque leaves its
        // other elements in place, where a growing vector would move them.
        int& n = counts.emplace_back(0);
        ch.addEventListener(SoundChannel::SOUND_COMPLETE, [&n](runtime::Event&) { ++n; });
        return n;
    }
    // Counts from this call on, so it has to be called before the loop has run past the sound's
    // end.
    bool completes(SoundChannel& ch) {
        const int& n = completions(ch);
        return loop.runUntil([&] { return n > 0; });
    }
    std::deque<int> counts;

    // The loudest sample the mixer puts out once what was mixed before the call has gone by.
    int measuredPeak(OutputMeter& meter) {
        // The first two buffers are thrown away, since one of them may have been mixed before the
        // latest volume change. The next two are measured on their own.
        meter.reset();
        loop.runUntil([&] { return meter.buffers >= 2; });
        meter.reset();
        loop.runUntil([&] { return meter.buffers >= 2; });
        return meter.peak;
    }
};

}  // namespace

TEST_F(SoundDevice, EffectFromBytesPlaysAndCompletesOnce) {
    auto s = Sound::decode(wav(30, 1000));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isMusic());
    auto ch = s->play();
    EXPECT_TRUE(ch->playing());
    const int& completed = completions(*ch);
    ASSERT_TRUE(loop.runUntil([&] { return completed > 0; }));
    EXPECT_FALSE(ch->playing());
    // Later polls report nothing more.
    ASSERT_TRUE(completes(*s->play()));
    EXPECT_EQ(completed, 1);
}

TEST_F(SoundDevice, StoppedChannelsEndWithoutCompletionAndLeaveOthersAlone) {
    auto s = Sound::decode(wav(20, 1000));
    ASSERT_TRUE(s);
    auto endless = s->play(-1);
    const int& endlessDone = completions(*endless);
    ASSERT_TRUE(completes(*s->play()));
    EXPECT_TRUE(endless->playing()) << "an endless effect outlives a short one";
    endless->stop();
    EXPECT_FALSE(endless->playing());
    endless->stop();  // twice is harmless

    // The freed channel is taken by a new playback; stopping the old handle must not touch it.
    auto next = s->play(2);
    endless->stop();
    EXPECT_TRUE(next->playing());
    ASSERT_TRUE(completes(*next));
    EXPECT_EQ(endlessDone, 0);
}

TEST_F(SoundDevice, DroppedHandleKeepsPlayingAndAListenerMayDropTheLastHandle) {
    auto s = Sound::decode(wav(20, 1000));
    ASSERT_TRUE(s);
    // The returned handle is a temporary and is gone at the end of this statement.
    s->play();  // fire and forget
    auto ch = s->play();
    int done = 0;
    ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&](runtime::Event&) {
        ++done;
        // Drops the test's last handle while the channel is still dispatching this very event.
        ch.reset();
    });
    s.reset();  // the playback keeps what it plays
    ASSERT_TRUE(loop.runUntil([&] { return done > 0; }));
    EXPECT_FALSE(ch);
}

TEST_F(SoundDevice, MusicPlaysOnceAndANewMusicStopsTheOldOne) {
    support::TempDir dir;
    auto path = (dir / "song.wav").string();
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(path, std::ios::binary) << wav(40, 1000);
    auto music = Sound::loadMusic(path);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isMusic());
    EXPECT_EQ(Sound::loadMusic((dir / "missing.mp3").string()), nullptr);

    auto first = music->play(-1);
    const int& firstDone = completions(*first);
    // Only one music plays at a time: this start ends the endless first one, which counts as a
    // stop and not as a completion.
    auto second = music->play();
    EXPECT_FALSE(first->playing());
    ASSERT_TRUE(completes(*second));
    EXPECT_EQ(firstDone, 0);
}

TEST_F(SoundDevice, MasterVolumeScalesEffectsAndMusic) {
    OutputMeter meter;
    meter.start();
    support::TempDir dir;
    auto path = (dir / "song.wav").string();
    std::ofstream(path, std::ios::binary) << wav(2000, 8000);
    auto effect = Sound::decode(wav(2000, 8000));
    auto music = Sound::loadMusic(path);
    ASSERT_TRUE(effect && music);

    auto ch = effect->play(-1);
    // Expected peaks are the level times both volumes: 8000, then 8000 * 0.5 = 4000, then 4000 *
    // 0.5 = 2000. The margin of 80 allows for rounding in the mixer.
    EXPECT_NEAR(measuredPeak(meter), 8000, 80);
    sound::setMasterVolume(0.5);
    EXPECT_NEAR(measuredPeak(meter), 4000, 80);
    ch->setVolume(0.5);
    EXPECT_NEAR(measuredPeak(meter), 2000, 80);
    ch->stop();

    auto m = music->play(-1);
    // The music starts under the master volume of 0.5 set earlier. The effect's own 0.5 belonged
    // to its channel and does not carry over.
    EXPECT_NEAR(measuredPeak(meter), 4000, 80);
    sound::setMasterVolume(0);
    EXPECT_EQ(measuredPeak(meter), 0);
    sound::setMasterVolume(1);
    EXPECT_NEAR(measuredPeak(meter), 8000, 80);
    m->stop();
    EXPECT_EQ(measuredPeak(meter), 0);
}

TEST_F(SoundDevice, PackagedSoundsByNameAndTheHook) {
    for (const char* name :
         {sound::CLICK, sound::SHOW_POPUP, sound::SOUND_ON, sound::SLIDE, sound::DEAL})
        EXPECT_TRUE(sound::playNamed(name)->playing()) << name;
    // A refused name still yields a channel, one that is not playing, so callers can use the
    // result without a null check.
    for (const char* bad : {"", "../sounds/click", "/etc/passwd", "no_such_sound", "click.wav"})
        EXPECT_FALSE(sound::playNamed(bad)->playing()) << bad;

    std::vector<std::string> heard;
    sound::setNamedSoundHook([&](const std::string& name) {
        heard.push_back(name);
        // Even when the hook returns null, playNamed() hands its caller a channel, as the
        // dereference below relies on.
        return std::shared_ptr<SoundChannel>();
    });
    EXPECT_FALSE(sound::playNamed(sound::CLICK)->playing());
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
}

TEST_F(SoundDevice, AnythingButASoundIsRefused) {
    // The last case keeps 20 bytes of a valid WAV, which ends right after the format chunk's size,
    // before any format field.
    for (const std::string& bytes :
         {std::string(), std::string("not a sound at all"),
          runtime::encodePNG(runtime::BitmapData(2, 2)), wav(30, 1000).substr(0, 20)})
        EXPECT_EQ(Sound::decode(bytes), nullptr) << bytes.size() << " bytes";
    EXPECT_EQ(Sound::load("/nonexistent/sound.wav"), nullptr);
}

// Does not use the fixture, whose set-up insists on a working device.
TEST(SoundWithoutDevice, EverythingWorksSilentlyWithOneLogLine) {
    Loop loop{Loop::ClockMode::Manual};
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sound::shutdown();
    std::vector<std::string> lines;
    runtime::log::setSink(
        [&](runtime::log::Level, std::string_view text) { lines.emplace_back(text); });
    EXPECT_FALSE(sound::available());
    support::TempDir dir;
    auto path = (dir / "song.mp3").string();
    std::ofstream(path, std::ios::binary) << wav(30, 1000);
    auto effect = Sound::decode(wav(30, 1000));
    auto music = Sound::loadMusic(path);
    ASSERT_TRUE(effect && music);
    auto a = effect->play();
    auto b = music->play(-1);
    auto c = sound::playNamed(sound::CLICK);
    EXPECT_FALSE(a->playing() || b->playing() || c->playing());
    b->stop();
    sound::setMasterVolume(0.5);
    EXPECT_DOUBLE_EQ(sound::masterVolume(), 0.5);
    loop.advance(1000);
    // The sink writes to a local vector, so it is removed before the checks.
    runtime::log::setSink({});
    // Decoding, loading, three plays and a volume change together give a single line, not one
    // each.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no audio device"), std::string::npos);
    // Puts back the process-wide state, so later tests open their device afresh at full volume.
    sound::shutdown();
    sound::setMasterVolume(1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SoundDevice, ClosingAfterTheProgramHasShutSdlDownIsHarmless) {
    // main() ends with SDL_Quit, before the mixer's own clean-up at exit.
    auto s = Sound::decode(wav(500, 1000));
    ASSERT_TRUE(s);
    auto ch = s->play(-1);
    // SDL goes down while an endless effect is playing, so the stop and the shutdown below act on
    // a mixer whose audio is already closed.
    SDL_Quit();
    ch->stop();
    sound::shutdown();
    EXPECT_FALSE(ch->playing());
}
