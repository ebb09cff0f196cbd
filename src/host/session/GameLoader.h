#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/api/GameServices.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "shell/IGameLoader.h"

namespace runtime {
class Stage;
}

namespace host {

class GameLoaderController;
class GameScreen;
class HostServices;
class ServerRequests;
class SessionViews;
class Global;
class GlobalComponents;
class GlobalListeners;
class LobbyScreen;

// The game host's entry object and the root of its display: the lobby or the game screen at
// the bottom, the overlay dialogs above. It owns the host's single objects, converts design
// coordinates (1280 x 720) to the screen's for the host and every game, and is where games and
// dialogs dispatch what the player does.
class GameLoader : public runtime::Sprite,
                   public shell::IGameLoader,
                   public runtime::NamedOperations {
  public:
    GameLoader();
    ~GameLoader() override;

    // The registered instance; null before the first construction.
    static GameLoader* getInstance() { return instance_; }
    // What the games may use of the host: every service in one object, and handed one by one.
    HostServices* services() const;
    GameServices gameServices() const;
    // The requests the host's screens make of the game server; null before the controller.
    ServerRequests* requests() const;

    static constexpr double appRealWidth = 1280;
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    // The setting that puts a developer build in debug mode (the socket client's log on screen).
    static constexpr const char* DEBUG_SETTING = "debug";
    static constexpr double appRealHeight = 720;

    // What the host uses of the shell; null before the shell hands it and after it ends.
    shell::IShellServices* shell() const { return shell_; }
    std::unique_ptr<Global> global;
    std::unique_ptr<GlobalComponents> globalComponents;
    std::shared_ptr<LobbyScreen> lobbyScreen;
    std::shared_ptr<GameScreen> gameScreen;
    std::unique_ptr<GameLoaderController> controller;
    std::unique_ptr<GlobalListeners> globalListeners;

    int32_t currentScreen() const {
        return currentScreen_;
    }
    double appScaleSize = 1;
    double headerHeight = 80;
    std::vector<double> listDefaultBoardMaxTay;

    bool soundOn() const;
    void setSoundOn(bool on);
    bool shakeOn() const;
    void setShakeOn(bool on);
    bool isIOS() const;
    bool initialised() const {
        return initialised_;
    }

    // --- what the shell calls ---
    // The game made from the module the first time it is installed, the same game after.
    void createResources(runtime::EventDispatcher& gameModule, const nlohmann::json& config,
                         const nlohmann::json& gameConfig) override;
    // Installs a game already made.
    void createResources(std::shared_ptr<runtime::DisplayObject> game, const nlohmann::json& config,
                         const nlohmann::json& gameConfig);
    void useShell(shell::IShellServices* shell) override;
    void setWebConfig(const nlohmann::json& webConfig) override;
    void updateCoinUser() override;
    void onBack() override;
    void updateAvatar(const std::string& url) override;

    // --- for the host and the games ---
    double getScaleHorizontal(double position) const;
    double getScaleVertical(double position) const;
    // Centres the element on the full screen while the host is on it.
    void setToCenterPoint(runtime::DisplayObject& element) const;
    // The same for an element of that size (a dialog whose content reaches beyond its frame).
    void setToCenterPoint(runtime::DisplayObject& element, double width, double height) const;
    bool isLobby() const {
        return currentScreen_ == 1;
    }
    bool isGame() const {
        return currentScreen_ == 2;
    }
    void goToLobbyScreen();
    void goToGameScreen();
    void connect();
    // A leave: the connect still waiting after setWebConfig is not made.
    void cancelPendingConnect();
    void hideComponentNotUsed();
    void refreshComponentsForNewGame();
    void onOpenChat();
    void playSoundClick();

    // Forwarded to the shell (the argument orders differ; games rely on them).
    void drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target, int gameId,
                            const std::string& atlasName, int x = 0, int y = 0,
                            int angleRotation = 0) const;
    void drawBitmap(const std::string& name, runtime::DisplayObject* target, int gameId, int x = 0,
                    int y = 0) const;
    std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const;
    std::vector<std::string> getNamesOfAtlas(const std::string& atlasName,
                                             const std::string& prefix, int gameId) const;
    std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                       const std::string& atlasName,
                                                       int gameId) const;
    std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                              int gameId) const;

    // The surface the host is on, or the one it was first placed on while it is off it.
    runtime::Stage* surface() const;
    double surfaceWidth() const;
    double surfaceHeight() const;

  protected:
    void stageChanged(bool onStage) override;

  private:
    void initialise();
    void playLobbyMusic();
    void googleTrack(const std::string& prefix);

    static inline GameLoader* instance_ = nullptr;
    shell::IShellServices* shell_ = nullptr;
    std::unique_ptr<HostServices> services_;
    // The session state's hooks into the screens; they outlive the state.
    std::unique_ptr<SessionViews> sessionViews_;
    // The games made, by the module that made them.
    std::map<const runtime::EventDispatcher*, std::shared_ptr<runtime::DisplayObject>> games_;
    bool registered_ = false;
    bool initialised_ = false;
    int32_t currentScreen_ = 0;
    std::weak_ptr<runtime::Stage> firstStage_;
    uint32_t pendingConnect_ = 0;
    bool showsDebugLog_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
