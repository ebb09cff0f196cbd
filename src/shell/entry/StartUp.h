#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Bitmap;
class URLLoader;
}  // namespace runtime

namespace shell {

class NativeAlert;
class PreLoader;
class ProgressBarControl;

// The entry object's start-up: the host settings and the web-service configuration it loads
// (and the live switches taken from that configuration), the splash, the progress bar, the
// screen size, the background, the application's events and the first screen.
class StartUp {
  public:
    explicit StartUp(PreLoader& shell) : shell_(shell) {}
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;
    ~StartUp();

    // Runs once, when the entry object first joins the stage.
    void init();
    bool startedUp() const { return started_; }
    void installWebServiceHooks();
    // The application's key and activation listeners end (before the entry object's parts).
    void removeAppListeners();

    void onInitializeResourceComplete();
    void initProgressBar();
    void updateRatioProgressBar(double ratio);
    void updateStepProgressBar(double step);
    void stopUpdateRatioProgressBar();
    void showStartUpError(const std::string& text, const std::string& detail,
                          std::function<void()> retry = {});
    const std::shared_ptr<NativeAlert>& startUpAlert() const { return startUpAlert_; }

    void loadWebserviceConfig();
    void onCompleteLoadWebConfig(const std::string& reply);
    bool isOpenNapGold() const { return isOpenNapGold_; }
    bool isCloseNapGoldForIOs() const { return isCloseNapGoldForIOs_; }

    std::shared_ptr<runtime::Bitmap> splashScreen_mc;
    std::shared_ptr<ProgressBarControl> progressBar;

  private:
    void loadConfig();
    void loadHostSettings();
    void onLoadedGLConfigFirst(const std::string& text);
    void onloadeDynamicResources();
    void initScreenSize();
    void initSplashScreen();
    void initBackground();
    void initEvents();
    void onLoadConfigWS();
    void onHideSplashScreen();
    void autoLoginByInfoStoredOnClient();

    PreLoader& shell_;
    bool started_ = false;
    bool configHandlersRegistered_ = false;
    bool isOpenNapGold_ = false;
    bool isCloseNapGoldForIOs_ = false;
    std::shared_ptr<NativeAlert> startUpAlert_;
    std::shared_ptr<runtime::URLLoader> hostSettingsLoader_;
    runtime::ListenerGroup appListeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
