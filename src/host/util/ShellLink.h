#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class BitmapData;
}
namespace shell {
class IShellServices;
}

namespace host {

// What the host uses of the shell, in one place: sounds, the stored sound and vibration
// switches, analytics, entering another game, the shell's screen scale, its loading overlay, the
// game tiles and the device and top-up facts. The shell's services are the ones the host's
// entry object was handed (null before, and once the shell has ended).
struct ShellLink {
    struct GameTile {
        int gameId = 0;
        std::shared_ptr<runtime::BitmapData> picture;
        bool isOpen = true;
        // Its module (and the host's) are there: the shell's own check of a game to enter.
        bool available = true;
    };

    static shell::IShellServices* shell() { return shell_; }
    static void use(shell::IShellServices* shell) { shell_ = shell; }
    static void playSoundClick();
    static bool soundOn();
    static void setSoundOn(bool on);
    static bool shakeOn();
    static void setShakeOn(bool on);
    // An analytics page view (phones only).
    static void viewBuild(const std::string& page);
    // The shell enters the game (a game that is not available it refuses at once, saying so).
    static void loadGame(int gameId);
    // What a game's tile says while the game is not available yet.
    static const char* notAvailableLabel();
    // Full-screen width / 1280 and height / 720 as the shell measured them (1 before).
    static double appScaleSize();
    static double appScaleHeight();
    static void endLoad();
    static std::vector<GameTile> gameTiles();
    static bool IsEnableNapGold();
    static std::string getUniqueId();
    // The player's gold as the game server tells it: the shell's record and menu take it.
    static void setCoin(double coin);
    static std::string getOSAndVersionInfo();
    static void showPopupUserInfo(double userId);
    // The lobby music file of a game ("" for none).
    static std::string backgroundMusic(int gameId);
    // The shell's music: loads the file and plays it once loaded; stops it.
    static void playBackgroundMusic(const std::string& file);
    static void stopBackgroundMusic();

    // Takes loadGame's calls in the shell's place (tests).
    static inline std::function<void(int gameId)> loadGameHook;

  private:
    static inline shell::IShellServices* shell_ = nullptr;
};

}  // namespace host
