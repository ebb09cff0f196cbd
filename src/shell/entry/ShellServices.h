#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/IShellServices.h"
#include "shell/platform/PushNotifications.h"
#include "shell/webpages/WebPageHost.h"

namespace shell {

class FaceBookController;
class GAHelper;
class GoogleController;
class InAppPurchaseManager;
class PreLoader;
class WebServiceControler;

// The entry object's services: the web-service actions of the shell's screens and of the game
// host (events page, player card, transfers, invitations, feedback, avatars, store purchases),
// the addresses handed to the device's applications, the device's services (analytics, push,
// pictures), what the web pages use of the shell, and the Facebook and Google controllers; and
// what the game host uses of the shell (IShellServices).
class ShellServices : public IShellServices {
  public:
    explicit ShellServices(PreLoader& shell);
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;
    ~ShellServices() override;

    // ---- Web-service actions ----
    std::weak_ptr<WebServiceControler> callAction(
        const std::string& key, std::vector<std::string> values,
        std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
        std::function<void()> onFailure = {}, bool notify = true);
    void startActionLoad();
    static int actionLoadTimeOut();
    void callWSOpenPopupKhuyenMai(bool openedByClick = false);
    void onCompleteCallWSOpenPopupKhuyenMai(const std::string& address);
    void showPopUpEventWebView(const std::string& url);
    std::string urlSuKienKhuyenMai;
    void showPopupUserInfo(int64_t uid) override;
    void sendTransferGold(const std::string& receiver, double amount, bool updateCoin,
                          std::function<void()> endOverlay, std::function<void(bool ok)> done);
    void transferGold(int64_t receiverId, double amount);
    void transferGoldGuild(int64_t receiverId, double amount);
    void checkRefeshGoldInfo();
    void sendAddFriend(int64_t uid);
    void sendInviteAss(int64_t uid);
    void sendFeedBack(const std::string& title, const std::string& content,
                      std::function<void(bool ok)> done = {});
    void uploadUserAvatar(const std::string& bytes, const std::string& fileName);
    void uploadAssAvatar(const std::string& bytes, const std::string& fileName);

    // ---- Store purchases ----
    std::unique_ptr<InAppPurchaseManager> inAppPurchase;
    void initInAppPurchase();
    void resendPendingDeposits();
    void getBillingProduct(int type);
    void depositInApp(const char* key, const std::string& packageName, const std::string& productId,
                      const std::string& purchaseToken, std::function<void(bool credited)> done);

    // ---- Addresses for the device's applications ----
    void openMailWithContentAndWithoutReceiver(const std::string& subject, const std::string& body);
    void openSMSProgramWithContentAndWithoutNumber(const std::string& body);
    void openSMSProgramWithContentAndNumber(const std::string& number, const std::string& body);
    void openOutside(const std::string& address);
    void openStore(const std::string& url, const std::string& fallback);

    // ---- Device services ----
    GAHelper& gaHelper();
    void viewBuild(const std::string& viewName) override;
    void sendpushwooshHWID();
    std::string pushwooshHWID;
    bool isSendPushwooshHWID = false;
    // Push messages and the network watch, on phones.
    void startDeviceServices();
    // Where the push messages and the network warning go.
    PushNotifications::Hooks pushHooks();
    void browseCamera(PickImageCallback callback, bool crop, int maxSize, bool decreaseImgQuality);
    void showCamera(PickImageCallback callback, bool crop, int maxSize, bool decreaseImgQuality);

    // ---- Web pages and the open-id controllers ----
    WebPageHost& webPageHost();
    std::shared_ptr<GoogleController> google;
    GoogleController& googleController();
    std::shared_ptr<FaceBookController> faceBook;
    FaceBookController& faceBookController();
    void getListFriendFacebookUsingAppOfUser();
    void getListFriendFacebookOfUser();
    void forgetOpenIdControllers();

    // ---- What the game host uses ----
    std::optional<Player> player() const override;
    std::string guestPrefix() const override;
    void guestAccountNamed(const std::string& nick, const std::string& rawPass,
                           const std::string& passDigest) override;
    void birthUpdated(const std::string& birth) override;
    void setCoin(double coin) override;
    std::string getUniqueId() const override;
    std::string getOSAndVersionInfo() const override;
    bool isEnableNapGold() const override;
    bool isActiveSao() const override;
    std::vector<GameTile> gameTiles() const override;
    void loadGame(int gameId) override;
    std::string backgroundMusic(int gameId) const override;
    std::string imagePath() const override;
    void playSoundClick() override;
    double scaleHorizontal(double x) const override;
    double scaleVertical(double y) const override;
    void startCover() override;
    void endCover() override;
    bool isCovered() const override;
    void showNotify(const std::string& text) override;
    void showMessageAdmin(const std::string& text) override;
    void openOutside(const std::string& address,
                     std::function<void(const std::string&)> showNotify) override;
    std::string webServicePath() const override;
    std::string apiTemplate(const std::string& key) const override;
    std::string userProfileParams() const override;
    void callWebService(const std::string& path, const std::string& templ,
                        std::vector<std::string> values,
                        std::function<void(const std::string&)> onReply,
                        std::function<void()> onFailure) override;
    std::string escape(std::string_view text) const override;
    std::string unescape(std::string_view text) const override;
    std::string encodeToByteString(std::string_view text) const override;
    bool isPortalPage(const std::string& url) const override;
    bool showWebView(const runtime::Rectangle& viewPort, std::function<void()> onLoaded) override;
    void loadWebViewURL(const std::string& url) override;
    void hideWebView() override;
    void drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target, int gameId,
                            const std::string& atlasName, int x, int y,
                            int angleRotation) const override;
    void drawBitmap(const std::string& name, runtime::DisplayObject* target, int gameId, int x,
                    int y) const override;
    std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const override;
    std::vector<std::string> getNamesOfAtlas(const std::string& atlasName,
                                             const std::string& prefix, int gameId) const override;
    std::optional<runtime::Rectangle> getRegionOfAtlas(const std::string& name,
                                                       const std::string& atlasName,
                                                       int gameId) const override;
    std::shared_ptr<runtime::BitmapData> getBitmapDataOfAtlas(const std::string& atlasName,
                                                              int gameId) const override;
    std::shared_ptr<runtime::Sprite> makeCloseButton(uint32_t colour) override;
    std::shared_ptr<IProfilePanel> makeProfilePanel() override;

  private:
    // The known-receiver panel's transfer: its overlay ended, then the panel hidden.
    void transferFromPanel(int64_t receiverId, double amount, bool updateCoin);
    void uploadAvatar(const std::string& key, std::vector<std::string> values, bool guild);

    PreLoader& shell_;
    std::unique_ptr<GAHelper> gaHelper_;
    std::unique_ptr<PushNotifications> pushNotifications_;
    std::unique_ptr<CheckConnection> checkConnection_;
    std::unique_ptr<WebPageHost> webPageHost_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
