#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ModuleLoader.h"
#include "shell/IGameLoader.h"

namespace runtime {
class DisplayObject;
class EventDispatcher;
class Sound;
class SoundChannel;
class URLLoader;
}  // namespace runtime

namespace shell {

class PreLoader;

// The entry object's game loading: the game host module and the games' modules, the chain
// from the host settings to the session handed to the host, and the music of a game.
// Every step carries the id its entry was made for and the entry's ticket; a second entry while
// one runs is refused, so nothing is cached or filed under another game's id. A leave ends the
// entry: the steps still under way find their ticket stale and stop.
class GameLoading {
  public:
    explicit GameLoading(PreLoader& shell) : shell_(shell) {}
    GameLoading(const GameLoading&) = delete;
    GameLoading& operator=(const GameLoading&) = delete;
    ~GameLoading();

    std::map<int, std::string> gameConfigDic;
    // The one game host (an IGameLoader and the display object that shows it).
    std::shared_ptr<IGameLoader> gameLoader;
    std::shared_ptr<runtime::DisplayObject> gameLoaderView;
    std::map<int, runtime::EventDispatcher*> gameDic;
    std::map<int, std::string> serverPortDict;
    bool mustUpgradeVersion = false;
    int taiXiuId = 45;
    std::shared_ptr<runtime::Sound> backgroundMusic;
    std::shared_ptr<runtime::SoundChannel> backgroundMusicChannel;
    runtime::ModuleLoader moduleLoader;

    void loadGame(int gameId);
    bool isGameAvailable(int gameId) const;
    void finishLoadResources();
    std::optional<std::string> getServerAndPort(int gameId) const;
    void gotoGame(const std::string& serverAndPort);
    void showLoadingWaiting();
    bool isLoadingGame() const { return loadingGameId_.has_value(); }
    // A leave: the entry under way ends, and whatever of it is still in flight is dropped.
    void endPendingLoad();
    // The host is loaded ahead of the first entry; a failure waits for that entry.
    void loadGameLoaderBackground();
    bool isGameLoaderCurrent() const;
    void stopBackgroundMusic(bool clear);

  private:
    bool keepGameLoader(const runtime::ModuleLoad& load);
    void startLoadGame();
    void loadGameConfig(int id);
    void loadGameHost(int id);
    void loadGameModule(int id);
    void loadGameAtlases(int id);
    void callRoomGame(int id);
    void failLoadGame(int id, const std::string& detail);
    // Whether a step's entry is still the one under way (the player has not left it).
    bool isCurrentLoad(int id, uint64_t ticket) const;
    // Exactly one of the two callbacks follows, from the loop, while this object lives.
    void loadPackagedText(const std::string& name, std::function<void(const std::string&)> onText,
                          std::function<void(const std::string&)> onError);

    PreLoader& shell_;
    std::optional<int> loadingGameId_;
    uint64_t loadTicket_ = 0;  // the entry under way, or the last one
    // Atlas sets asked for and not finished yet, and the entry that asked for the last one.
    int atlasSetsPending_ = 0;
    uint64_t atlasTicket_ = 0;
    std::vector<std::shared_ptr<runtime::URLLoader>> textLoaders_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
