/*
 * Plays the game's effects, background song, join-room music and voice through a replaceable set
 * of backend functions. The constructor loads the song and starts it at once; when it ends by
 * itself, a listener picks the next draw from the loaded songs. Song, join-room music and voice
 * each keep their own playback, so starting one replaces only its own predecessor. Effects are
 * started and not kept, so stopBackgroundMusic leaves them alone.
 */
#include "games/taixiu/view/SoundHandler.h"

#include "runtime/core/Log.h"
#include "runtime/media/Sound.h"

namespace taixiu {

SoundHandler::Backend SoundHandler::runtimeBackend() {
    return Backend{
        [](const std::string& name, double volume) -> std::shared_ptr<runtime::EventDispatcher> {
            auto channel = runtime::sound::playNamed(name);
            if (channel) channel->setVolume(volume);
            return channel;
        },
        [](const std::string& path) -> std::shared_ptr<void> {
            // A failed load becomes null here, which the constructor takes as having no song.
            try {
                return runtime::Sound::loadMusic(path);
            } catch (const std::exception&) {
                return nullptr;
            }
        },
        [](const std::shared_ptr<void>& song,
           double volume) -> std::shared_ptr<runtime::EventDispatcher> {
            // The cast back is unchecked, so playSong may only be given what loadSong of this same
            // backend returned.
            auto sound = std::static_pointer_cast<runtime::Sound>(song);
            return sound ? sound->play(0, volume) : nullptr;
        },
        [](runtime::EventDispatcher& channel) {
            if (auto* c = dynamic_cast<runtime::SoundChannel*>(&channel)) c->stop();
        }};
}

SoundHandler::SoundHandler(Backend backend, const std::string& moduleDir,
                           TaiXiuRules::RandomFraction random)
    : backend_(std::move(backend)),
      listSound_{{CUOC_IT, 2}, {CUOC_NHIEU, 3}, {LAC_XI_NGAU, 4}, {HET_GIO, 5},
                 {WIN, 6},     {XI_NGAU_XOAY, 7}, {LOSE, 8}},
      random_(std::move(random)) {
    std::string dir = moduleDir;
    // "modules" becomes "modules/" and gives "modules/nhacnen/nhacnen1.mp3"; an empty folder
    // leaves the song's path relative.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // A missing song is the silent case: nothing is reported.
    if (backend_.loadSong) {
        if (auto song = backend_.loadSong(dir + SONG_FILE)) {
            listSongs_.push_back(std::move(song));
            playBackgroundMusic();
        }
    }
}

SoundHandler::~SoundHandler() {
    // The end listener captures this, so it has to be removed before the handler goes.
    stopBackgroundMusic();
}

void SoundHandler::playSound(const std::string& name) {
    if (!listSound_.count(name) || !backend_.play) return;
    backend_.play(name, 1.0);
}

void SoundHandler::stopPlayback(Playback& p) {
    if (!p.channel) return;
    // The field is emptied and the listener removed before the stop, so an end reported by the
    // stop itself cannot start another song.
    auto channel = std::move(p.channel);
    channel->removeEventListener(p.end);
    if (backend_.stop) backend_.stop(*channel);
}

void SoundHandler::playBackgroundMusic() {
    if (listSongs_.empty() || !backend_.playSong) return;
    stopPlayback(song_);
    // Both ends of the range are valid indexes: with one song the range is 0 to 0 and that song
    // repeats.
    const auto& song = listSongs_[TaiXiuRules::randRange(0, int(listSongs_.size()) - 1, random_)];
    try {
        song_.channel = backend_.playSong(song, MUSIC_VOLUME);
    } catch (const std::exception& e) {
        runtime::log::debug(std::string("taixiu: song did not start: ") + e.what());
        return;
    }
    if (!song_.channel) return;
    song_.end = song_.channel->addEventListener("soundComplete", [this](runtime::Event&) {
        // Ended by itself: the next song starts.
        auto done = std::move(song_.channel);
        // The channel has already left song_, so the restart below finds nothing to stop.
        if (done) done->removeEventListener(song_.end);
        playBackgroundMusic();
    });
}

void SoundHandler::playMusicJoinRoom() {
    if (!backend_.play) return;
    stopPlayback(joinRoom_);
    joinRoom_.channel = backend_.play(JOIN_ROOM_MUSIC, MUSIC_VOLUME);
}

void SoundHandler::playSoundLayTayRaNha1() {
    if (!backend_.play) return;
    stopPlayback(voice_);
    voice_.channel = backend_.play(VOICE_TEN_SECONDS, MUSIC_VOLUME);
}

void SoundHandler::stopBackgroundMusic() {
    stopPlayback(song_);
    stopPlayback(joinRoom_);
    stopPlayback(voice_);
}

}  // namespace taixiu
