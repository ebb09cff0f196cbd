#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace runtime {
class BitmapData;
class DisplayObject;
class Sprite;
class TextField;
}  // namespace runtime

namespace shell {

// The personal-information panel of the shell, as the game host's own page about the player
// drives it: the host fills it from its replies and reads the form back.
class IProfilePanel {
  public:
    virtual ~IProfilePanel() = default;

    static constexpr int TAB_COUNT = 4;

    // What is added to the host's page.
    virtual std::shared_ptr<runtime::DisplayObject> view() = 0;
    // Once the panel is built (on its first stage): its tab buttons exist from then on.
    virtual void onBuilt(std::function<void()> built) = 0;
    // The form's update button.
    virtual void onUpdate(std::function<void()> update) = 0;
    virtual void alignUI(double height) = 0;
    // The tab buttons in order: profile, achievements, guild, gold history.
    virtual runtime::DisplayObject& tabButton(int index) = 0;
    virtual void activeTab(int index) = 0;
    virtual int currentIndex() const = 0;
    // The profile shown read-only (no form open).
    virtual bool isShowInfo() const = 0;
    virtual void setAvatar(const std::string& address) = 0;
    virtual void setUserInformation(const std::string& nick, double gold, int32_t account,
                                    const std::string& guild, int day, int month, int year,
                                    bool male, const std::string& email, const std::string& phone,
                                    int category, const std::string& fullName,
                                    const std::string& address, const std::string& identity,
                                    const std::string& avatarUrl, bool edit,
                                    const std::string& time, const std::string& vip) = 0;
    virtual void clearContainerThanhTich() = 0;
    virtual void setThanhTichGame(int game, int win, int even, int lose, int exp, int level,
                                  const std::string& time, bool first) = 0;
    // A field of the form by name, or null.
    virtual std::shared_ptr<runtime::TextField> field(const std::string& name) const = 0;
    virtual bool checkValidDateTime() const = 0;
    virtual std::string getInputBirthday(bool withDashes) const = 0;
    virtual void refreshMyInfoAfterUpdate() = 0;
};

// What the game host uses of the shell, and the only way it reaches it (as the shell reaches
// the host through IGameLoader). The shell's services implement it; the shell hands it to the
// host when it loads it and takes it back (null) when it ends.
class IShellServices {
  public:
    virtual ~IShellServices() = default;

    // ---- The signed-in player and the device ----
    struct Player {
        int64_t userId = 0;
        std::string nickName;
        std::string pass;
        double coin = 0;
        std::string hashKeyMainAvatar;
        std::string hashKeySubAvatar;
    };
    // Nobody while no one is signed in.
    virtual std::optional<Player> player() const = 0;
    // The nick prefix of a guest account.
    virtual std::string guestPrefix() const = 0;
    // A guest account named by its owner: the nick and the typed password stored on the device,
    // the server's password digest in the record and the stored login, the menu and the login
    // form showing the new name.
    virtual void guestAccountNamed(const std::string& nick, const std::string& rawPass,
                                   const std::string& passDigest) = 0;
    // The birth date the server accepted, in the record and on the device.
    virtual void birthUpdated(const std::string& birth) = 0;
    // The player's gold as the game server tells it.
    virtual void setCoin(double coin) = 0;
    virtual std::string getUniqueId() const = 0;
    // "A_" or "I_" and the version on Android or iOS, "" elsewhere.
    virtual std::string getOSAndVersionInfo() const = 0;
    virtual bool isEnableNapGold() const = 0;
    virtual bool isActiveSao() const = 0;

    // ---- Games ----
    struct GameTile {
        int gameId = 0;
        std::shared_ptr<runtime::BitmapData> picture;
        bool isOpen = true;
        // Its module (and the host's) are there: the shell's own check of a game to enter.
        bool available = true;
    };
    virtual std::vector<GameTile> gameTiles() const = 0;
    // The shell enters the game (a game that is not available it refuses at once, saying so).
    virtual void loadGame(int gameId) = 0;
    // What a game's tile says while the game is not available yet.
    static constexpr const char* GAME_NOT_AVAILABLE_LABEL = "Sắp có";
    // The lobby music file of a game ("" for none).
    virtual std::string backgroundMusic(int gameId) const = 0;
    // Where the image server keeps avatars.
    virtual std::string imagePath() const = 0;

    // ---- Screen, sounds, notices ----
    virtual void playSoundClick() = 0;
    // An analytics page view (phones only).
    virtual void viewBuild(const std::string& page) = 0;
    // Design units (1280 x 720) in the shell's screen units.
    virtual double scaleHorizontal(double x) const = 0;
    virtual double scaleVertical(double y) const = 0;
    // The shell's overlay over the whole screen, and its end.
    virtual void startCover() = 0;
    virtual void endCover() = 0;
    virtual bool isCovered() const = 0;
    virtual void showNotify(const std::string& text) = 0;
    virtual void showPopupUserInfo(int64_t userId) = 0;
    // The operators' text in the admin message strip.
    virtual void showMessageAdmin(const std::string& text) = 0;
    // Hands a web, store, mail or SMS address to the device; where it cannot, the address goes
    // to showNotify.
    virtual void openOutside(const std::string& address,
                             std::function<void(const std::string&)> showNotify) = 0;

    // ---- Web service ----
    // The status of a reply that never came from the server.
    static constexpr int64_t WS_CLIENT_FAILURE = -1;
    virtual std::string webServicePath() const = 0;
    // The configured command template of a key ("" when none).
    virtual std::string apiTemplate(const std::string& key) const = 0;
    virtual std::string userProfileParams() const = 0;
    // The command filled with the values (each one field value) sent to the service at path;
    // onReply gets the reply's text. A request that cannot end normally calls onFailure, or
    // without it onReply with a reply of status WS_CLIENT_FAILURE and a message for the player.
    virtual void callWebService(const std::string& path, const std::string& templ,
                                std::vector<std::string> values,
                                std::function<void(const std::string&)> onReply,
                                std::function<void()> onFailure = {}) = 0;
    // The web service's text forms: escape() and unescape() of ECMAScript, and UTF-8 bytes in
    // decimal joined by ",".
    virtual std::string escape(std::string_view text) const = 0;
    virtual std::string unescape(std::string_view text) const = 0;
    virtual std::string encodeToByteString(std::string_view text) const = 0;

    // ---- The shell's one web view ----
    // Whether the address is a page of the portal's own web host.
    virtual bool isPortalPage(const std::string& url) const = 0;
    // Shows the view in that rectangle, onLoaded following each page it loads; false when the
    // shell has no web view.
    virtual bool showWebView(const runtime::Rectangle& viewPort,
                             std::function<void()> onLoaded) = 0;
    virtual void loadWebViewURL(const std::string& url) = 0;
    virtual void hideWebView() = 0;

    // ---- Pictures of the atlases (game id 0: the shared set) ----
    virtual void drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target,
                                    int gameId, const std::string& atlasName, int x, int y,
                                    int angleRotation) const = 0;
    virtual void drawBitmap(const std::string& name, runtime::DisplayObject* target, int gameId,
                            int x, int y) const = 0;
    virtual std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const = 0;
    virtual std::vector<std::string> getNamesOfAtlas(const std::string& atlasName,
                                                     const std::string& prefix,
                                                     int gameId) const = 0;
    virtual std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                               const std::string& atlasName,
                                                               int gameId) const = 0;
    virtual std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                                      int gameId) const = 0;

    // ---- The shell's widgets ----
    virtual std::shared_ptr<runtime::Sprite> makeCloseButton(uint32_t colour) = 0;
    virtual std::shared_ptr<IProfilePanel> makeProfilePanel() = 0;
};

}  // namespace shell
