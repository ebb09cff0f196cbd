#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/taixiu/rules/TaiXiuRules.h"
#include "runtime/core/EventDispatcher.h"

namespace taixiu {

// The dice game's sounds: seven effects of the sound bank, the background songs (restarted when
// one ends by itself), the join-room music and the ten-second voice, each of the last three a
// playback of its own at half the global volume.
class SoundHandler {
  public:
    static constexpr const char* CUOC_IT = "cuoc_it";
    static constexpr const char* CUOC_NHIEU = "cuoc_nhieu";
    static constexpr const char* LAC_XI_NGAU = "lacxingau";
    static constexpr const char* HET_GIO = "hetgio";
    static constexpr const char* WIN = "win";
    static constexpr const char* XI_NGAU_XOAY = "xingauxoay";
    static constexpr const char* LOSE = "lose";
    static constexpr const char* JOIN_ROOM_MUSIC = "JoinRoomMusic";
    static constexpr const char* VOICE_TEN_SECONDS = "Datxonglaytayra1";
    static constexpr const char* SONG_FILE = "nhacnen/nhacnen1.mp3";
    static constexpr double MUSIC_VOLUME = 0.5;

    // What the handler plays through. A playback reports its end as "soundComplete". The
    // runtime's sound layer in the program; tests record.
    struct Backend {
        // An effect or a packaged sound by name, at a volume.
        std::function<std::shared_ptr<runtime::EventDispatcher>(const std::string&, double)> play;
        // A song file; null when it cannot be loaded.
        std::function<std::shared_ptr<void>(const std::string& path)> loadSong;
        std::function<std::shared_ptr<runtime::EventDispatcher>(const std::shared_ptr<void>&, double)>
            playSong;
        std::function<void(runtime::EventDispatcher&)> stop;
    };
    static Backend runtimeBackend();

    // moduleDir: the folder of the module's file; its song is loaded from there.
    SoundHandler(Backend backend, const std::string& moduleDir, TaiXiuRules::RandomFraction random);
    ~SoundHandler();

    // One of the seven effects; any other name plays nothing.
    void playSound(const std::string& name);
    void playBackgroundMusic();
    void playMusicJoinRoom();
    void playSoundLayTayRaNha1();
    void stopBackgroundMusic();
    void reset() { coinWin = 0; }

    double coinWin = 0;
    const std::map<std::string, int>& listSound() const { return listSound_; }
    size_t songCount() const { return listSongs_.size(); }

  private:
    struct Playback {
        std::shared_ptr<runtime::EventDispatcher> channel;
        runtime::ListenerHandle end;
    };
    void stopPlayback(Playback& p);

    Backend backend_;
    std::map<std::string, int> listSound_;
    std::vector<std::shared_ptr<void>> listSongs_;
    TaiXiuRules::RandomFraction random_;
    Playback song_, joinRoom_, voice_;
};

}  // namespace taixiu
