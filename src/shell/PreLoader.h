#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/URLGamePath.h"
#include "shell/WebServiceControler.h"
#include "shell/WebserviceInfo.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/model/LoginInfo.h"
#include "shell/utils/PreloaderAPI.h"
#include "sorv/IPreloader.h"

namespace shell {

// The shell's entry object, one for the whole run. Here: the game table, the web-service
// configuration and its "config" call, the device bridge, the login record and token, and the
// operations that wait for a token.
class PreLoader : public sorv::IPreloader {
  public:
    PreLoader();  // throws std::logic_error while another one exists
    PreLoader(const PreLoader&) = delete;
    PreLoader& operator=(const PreLoader&) = delete;
    ~PreLoader() override;

    static PreLoader* getInstance() { return instance_; }

    static inline std::string VERSION = "2.0";

    // The platform's manufacturer text holds "iOS" or "Android".
    static bool isMobile();
    static bool isIOS();
    static bool isAndroid();
    // The socket library's choice of cipher path, and the native cipher it then uses.
    bool isMobileDevice() const override;
    std::string encryptRC4(std::string_view text, std::string_view key) const override;
    std::string decryptRC4(std::string_view text, std::string_view key) const override;

    URLGamePath urlGamePath;
    WebserviceInfo webserviceInfo;
    PreloaderAPI api{*this};
    std::optional<LoginInfo> loginInfo;

    // The web-service login token; setting a non-empty one stores it on the device and runs
    // the operations that waited for it.
    const std::string& loginToken() const { return loginToken_; }
    void setLoginToken(const std::string& token = "");
    std::string getUserLoginID() const;
    // The command that renews the token, empty when it cannot be made.
    WsCommand getInfoReToken() const;
    // False (and methodName queued, once) while no token is held.
    bool checkValidCallWS(const std::string& methodName);
    const std::vector<std::string>& listWSCallAfterLogin() const { return listWSCallAfterLogin_; }
    // The operations that the token queue can call by name.
    void defineOperation(const std::string& name, std::function<void()> operation);

    std::string getUniqueId() const;

    // Atlas operations, passed on unchanged (game id 0: the shared set; the argument orders
    // differ and callers rely on them).
    std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const {
        return AssetsLoader::getBitmapDataTextureOfAtlas(name, gameId, atlasName);
    }
    std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                              int gameId) const {
        return AssetsLoader::getBitmapDataOfAtlas(atlasName, gameId);
    }
    std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                       const std::string& atlasName,
                                                       int gameId) const {
        return AssetsLoader::getRegionOfAtlas(name, atlasName, gameId);
    }
    std::vector<std::string> getNamesOfAtlas(const std::string& atlasName,
                                             const std::string& prefix, int gameId) const {
        return AssetsLoader::getNamesOfAtlas(atlasName, prefix, gameId);
    }
    void drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target, int gameId,
                            const std::string& atlasName, int x = 0, int y = 0,
                            int angleRotation = 0) const {
        AssetsLoader::drawTextureOfAtlas(name, target, gameId, atlasName, x, y, angleRotation);
    }
    void drawBitmap(const std::string& atlasName, runtime::DisplayObject* target, int gameId,
                    int x = 0, int y = 0) const {
        AssetsLoader::drawBitmap(atlasName, target, gameId, x, y);
    }
    // The game tiles with their pictures from the shared atlas "atlasIconMenu", in order.
    struct GameIconTexture {
        int gameId;
        std::shared_ptr<runtime::BitmapData> imagePath;  // nullptr when missing
        bool isOpen;
    };
    std::vector<GameIconTexture> getTexturesOfGameIcon(
        const std::vector<URLGamePath::GameIcon>& list) const;

    // Web-service configuration: (re)load it and, when it arrives, ask for the live settings.
    void loadWebserviceConfig();
    void onCompleteLoadWebConfig(const std::string& reply);

    // Switches of the live settings.
    int messageRepeat = 0;
    bool isOnOrOffTask = false;
    bool isOnOrOffGameKhac = false;
    bool isShowTournament = false;
    bool isOpenNapGoldInWeb = false;
    bool isActiveTichSao = false;
    bool isActiveDoiSao = false;
    bool isShowPopUpEvent = false;
    bool IsEnableNapGold() const { return isOpenNapGold_; }
    bool IsCloseNapGoldForIOs() const { return isCloseNapGoldForIOs_; }
    std::string coTuongResourcePath;

    // Where the shell's notices go, and who follows a taken-in "config" reply (the menu's
    // buttons, analytics, push registration).
    std::function<void(const std::string&)> onNotify;
    std::function<void()> onConfigApplied;
    void showNotify(const std::string& text);

    static constexpr const char* CANNOT_LOAD_WS = "Không thể tải thông tin.";
    static constexpr const char* LOAD_DATA_PROBLEM =
        "Có vấn đề xảy ra trong quá trình nạp dữ liệu. Vui lòng xem lại kết nối";

  private:
    void installWebServiceHooks();
    void callWSAfterHaveToKen();
    void onLoadConfigWS();

    static inline PreLoader* instance_ = nullptr;
    std::string loginToken_;
    std::vector<std::string> listWSCallAfterLogin_;
    std::map<std::string, std::function<void()>> operations_;
    bool configHandlersRegistered_ = false;
    bool isOpenNapGold_ = false;
    bool isCloseNapGoldForIOs_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
