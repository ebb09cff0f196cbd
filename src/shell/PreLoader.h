#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "kit/popups/CompoWithLoading.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/IGameLoader.h"
#include "shell/PreloaderAPI.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/assets/GameIconTexture.h"
#include "shell/entry/GameLoading.h"
#include "shell/entry/LoginState.h"
#include "shell/entry/ScreenRouter.h"
#include "shell/entry/ShellServices.h"
#include "shell/entry/StartUp.h"
#include "shell/screens/menu/GetLinkControler.h"
#include "shell/services/DeviceKind.h"
#include "shell/services/URLGamePath.h"
#include "shell/services/WebServiceControler.h"
#include "shell/services/WebserviceInfo.h"
#include "shell/webpages/WebPageHost.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/IPanelHost.h"
#include "sorv/NativeCipher.h"

namespace runtime {
class Bitmap;
class BitmapData;
class KeyboardEvent;
class Sound;
class SoundChannel;
class TextFormat;
}  // namespace runtime

namespace kit {
class CompoNotify;
}

namespace shell {

class PopupController;

// The shell's entry object, one for the whole run and the root of the shell's display tree.
// It holds what every part and screen reads (the design grid, the addresses, the web-service
// settings, the login record, the live switches) and is a thin face over its parts, each with
// its own state: the start-up (startUp), the screens and slides (screens), the login state
// (loginState), game loading (gameLoading) and the services it offers the screens and the game
// host (services). The panels know it only as their IPanelHost.
//
// Make it with std::make_shared and add it to the stage: the start-up runs when it first joins
// the stage.
class PreLoader : public kit::CompoWithLoading, public runtime::NamedOperations, public IPanelHost {
  public:
    PreLoader();  // throws std::logic_error while another one exists
    PreLoader(const PreLoader&) = delete;
    PreLoader& operator=(const PreLoader&) = delete;
    ~PreLoader() override;

    static PreLoader* getInstance() { return instance_; }

    static inline std::string VERSION = "2.0";

    // The parts.
    StartUp& startUp() { return *startUp_; }
    ScreenRouter& screens() { return *screens_; }
    const ScreenRouter& screens() const { return *screens_; }
    LoginState& loginState() { return *loginState_; }
    const LoginState& loginState() const { return *loginState_; }
    GameLoading& gameLoading() { return *gameLoading_; }
    const GameLoading& gameLoading() const { return *gameLoading_; }
    ShellServices& services() { return *services_; }

    // Screen targets of the slides.
    static constexpr int GO_TO_LOGIN_SCREEN = 1;
    static constexpr int GO_TO_MENU_GAME_SCREEN = 2;
    static constexpr int GO_TO_WAITING_ROOM_SCREEN = 3;

    // The platform's manufacturer text holds "iOS" or "Android".
    static bool isMobile() { return deviceKind::isMobile(); }
    static bool isIOS() { return deviceKind::isIOS(); }
    static bool isAndroid() { return deviceKind::isAndroid(); }
    // A screen diagonal above 6 inches.
    static bool isTablet() { return deviceKind::isTablet(); }
    // The socket library's choice of cipher path, and the native cipher it then uses.
    // The socket library reaches them as its NativeCipher, handed over at the start.
    bool isMobileDevice() const;
    std::string encryptRC4(std::string_view text, std::string_view key) const;
    std::string decryptRC4(std::string_view text, std::string_view key) const;

    // ---- Design grid and scale (set by the start-up) ----
    double appRealWidth = 1280;
    double appRealHeight = 720;
    double appScaleSize = 1;
    double appScaleHeight = 1;
    double headerHeight = 80;
    // The stage's size, or the design grid's while not on a stage.
    double fullScreenWidth() const override;
    double fullScreenHeight() const override;
    double getScaleHorizontal(double x) const override { return x / 1280 * fullScreenWidth(); }
    double getScaleVertical(double y) const override { return y / 720 * fullScreenHeight(); }
    double designScale() const override { return appScaleSize; }
    double designScaleHeight() const override { return appScaleHeight; }

    URLGamePath urlGamePath;
    WebserviceInfo webserviceInfo;
    PreloaderAPI api{*this};
    std::optional<LoginInfo> loginInfo;
    const std::optional<LoginInfo>& signedIn() const override { return loginInfo; }
    const URLGamePath& gamePaths() const override { return urlGamePath; }
    const WebserviceInfo& webService() const override { return webserviceInfo; }

    // ---- Start-up ----
    // The game host's settings as text, and parsed (kept from the first parse on).
    std::optional<std::string> config;
    nlohmann::json configObj;
    std::shared_ptr<runtime::BitmapData> backgroundBMD;
    std::shared_ptr<runtime::BitmapData> backgroundDiamondBMD;
    std::shared_ptr<runtime::BitmapData> backgroundInCompoBMD;
    std::shared_ptr<runtime::BitmapData> panelBackground() const override {
        return backgroundInCompoBMD;
    }
    std::unique_ptr<PopupController> popUpController;
    std::unique_ptr<GetLinkControler> getLinkController;
    std::unique_ptr<WebViewController> webViewController;
    WebViewController* webView() const override { return webViewController.get(); }
    void coverScreen() override {
        startLoad(0, 0, fullScreenWidth(), fullScreenHeight(), numChildren() - 1);
    }
    void uncover() override { endLoad(); }
    // The shared notice popup, made on first use and raised to the top at every use.
    std::shared_ptr<kit::CompoNotify> compoNotify() { return screens_->compoNotify(); }
    bool hasCompoNotify() const { return screens_->hasCompoNotify(); }
    bool startedUp() const { return startUp_->startedUp(); }

    void onInitializeResourceComplete() { startUp_->onInitializeResourceComplete(); }
    void initProgressBar() { startUp_->initProgressBar(); }
    void updateRatioProgressBar(double ratio) { startUp_->updateRatioProgressBar(ratio); }
    void updateStepProgressBar(double step = 1) { startUp_->updateStepProgressBar(step); }
    void stopUpdateRatioProgressBar() { startUp_->stopUpdateRatioProgressBar(); }
    void showLog(const std::string& text, bool flag = false);
    void checkVersion() {}
    // Start-up failures end here: the player's text with a retry button (by default a new
    // download of the host settings), the detail in the log only.
    void showStartUpError(const std::string& text, const std::string& detail,
                          std::function<void()> retry = {}) {
        startUp_->showStartUpError(text, detail, std::move(retry));
    }
    const std::shared_ptr<NativeAlert>& startUpAlert() const { return startUp_->startUpAlert(); }
    static constexpr const char* START_UP_ERROR =
        "Lỗi tải thông tin game.Vui lòng khởi động lại game.";
    static constexpr const char* RETRY = "Thử lại";

    // ---- Screens ----
    const std::shared_ptr<LoginScreen>& loginScreen() { return screens_->loginScreen(); }
    const std::shared_ptr<MenuGame>& menuGame() { return screens_->menuGame(); }
    bool hasLoginScreen() const { return screens_->hasLoginScreen(); }
    bool hasMenuGame() const { return screens_->hasMenuGame(); }
    void gotoMenuGame() { screens_->gotoMenuGame(); }
    void gotoLoginScreen() { screens_->gotoLoginScreen(); }
    void agreeExitApp() { screens_->agreeExitApp(); }
    void dontAgreeExitApp() { screens_->dontAgreeExitApp(); }
    // Ends the program; the desktop program closes its window and ends its loop.
    std::function<void()> exitApplication;
    // The key-down handler of the application (the back key).
    void onKeyDown(runtime::KeyboardEvent& event) { screens_->onKeyDown(event); }

    // ---- Game loading ----
    int gameId = 40;
    // A game whose module is not there yet is not entered: the player is told so at once.
    void loadGame(int id) { gameLoading_->loadGame(id); }
    // Whether the game can be entered: a game of the table whose module and the game host's
    // are there. The menu's tiles and the lobby's list of games mark the others.
    bool isGameAvailable(int id) const { return gameLoading_->isGameAvailable(id); }
    static constexpr const char* GAME_NOT_AVAILABLE =
        "Trò chơi này chưa có, sẽ có trong phiên bản sau.";
    void finishLoadResources() { gameLoading_->finishLoadResources(); }
    std::optional<std::string> getServerAndPort(int id) const {
        return gameLoading_->getServerAndPort(id);
    }
    void gotoGame(const std::string& serverAndPort) { gameLoading_->gotoGame(serverAndPort); }
    void showLoadingWaiting() { gameLoading_->showLoadingWaiting(); }
    // An entry is under way from loadGame until the session is handed over (or it fails).
    bool isLoadingGame() const { return gameLoading_->isLoadingGame(); }
    static constexpr const char* LOAD_DATA_PROBLEM =
        "Có vấn đề xảy ra trong quá trình nạp dữ liệu. Vui lòng xem lại kết nối";

    // ---- Login state, notices and settings ----
    // The web-service login token; setting a non-empty one stores it on the device and runs
    // the operations that waited for it.
    const std::string& loginToken() const { return loginState_->loginToken(); }
    void setLoginToken(const std::string& token = "") { loginState_->setLoginToken(token); }
    std::string getUserLoginID() const { return loginState_->getUserLoginID(); }
    // The command that renews the token, empty when it cannot be made.
    WsCommand getInfoReToken() const { return loginState_->getInfoReToken(); }
    // False (and methodName queued, once) while no token is held.
    bool checkValidCallWS(const std::string& methodName) {
        return loginState_->checkValidCallWS(methodName);
    }
    const std::vector<std::string>& listWSCallAfterLogin() const {
        return loginState_->listWSCallAfterLogin();
    }

    void loginOK() { loginState_->loginOK(); }
    void logOut() { loginState_->logOut(); }
    std::string getUniqueId() const { return loginState_->getUniqueId(); }
    void callBackGetId(const std::string& id) { loginState_->idDevice = id; }

    // ---- Device services ----
    GAHelper& gaHelper() { return services_->gaHelper(); }
    void viewBuild(const std::string& viewName) { services_->viewBuild(viewName); }
    // The push identifier, sent once per run for the first signed-in player (phones only).
    void sendpushwooshHWID() { services_->sendpushwooshHWID(); }
    void browseCamera(PickImageCallback callback, bool crop = true, int maxSize = 307200,
                      bool decreaseImgQuality = true) {
        services_->browseCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
    }
    void showCamera(PickImageCallback callback, bool crop = true, int maxSize = 307200,
                    bool decreaseImgQuality = true) {
        services_->showCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
    }
    std::string prefixRandomAcount = "Guest_Tivon_";

    void showNotify(const std::string& text) override { screens_->showNotify(text); }
    void showNativeAlert(const std::string& message) { screens_->showNativeAlert(message); }
    void showMessageBoxConfirm(const std::string& text, std::function<void()> onAgree,
                               std::function<void()> onLater, bool singleButton = false) {
        screens_->showMessageBoxConfirm(text, std::move(onAgree), std::move(onLater), singleButton);
    }
    void showPopupGiveGoldLogin(const std::string& goldLogin, const std::string& goldVipPoint,
                                const std::string& goldKhuyenMai, const std::string& goldRegister,
                                const std::string& goldKhuyenMaiEvent, const std::string& goldDaily,
                                const std::string& messages, const std::string& nick = "",
                                const std::string& pass = "", const std::string& messnotice = "",
                                const std::string& isOpenId = "0") {
        loginState_->showPopupGiveGoldLogin(goldLogin, goldVipPoint, goldKhuyenMai, goldRegister,
                                            goldKhuyenMaiEvent, goldDaily, messages, nick, pass,
                                            messnotice, isOpenId);
    }
    void checkShowPopupAskUpdate() { loginState_->checkShowPopupAskUpdate(); }
    void checkUserChoiNgayAndShowPopupCapNhatThongTin(bool immediate = true) {
        loginState_->checkUserChoiNgayAndShowPopupCapNhatThongTin(immediate);
    }
    void checkUserChoiNgayAndShowPopupCapNhatMatKhau(bool immediate = true) {
        loginState_->checkUserChoiNgayAndShowPopupCapNhatMatKhau(immediate);
    }
    void openPopupCapNhatThongTin(bool withTitle = true) {
        loginState_->openPopupCapNhatThongTin(withTitle);
    }
    void askUserUpdateProfileAfterChangePassword() {
        loginState_->askUserUpdateProfileAfterChangePassword();
    }
    void showPopupInputPassword() { screens_->showPopupInputPassword(); }
    void hidePopupInputPassword() { screens_->hidePopupInputPassword(); }
    static constexpr const char* ASK_PROFILE =
        "Bạn vui lòng cập nhật thông tin cá nhân để hưởng các ưu đãi từ Ban Quản Trị";
    static constexpr const char* ASK_PASSWORD =
        "Bạn vui lòng cập nhật mật khẩu để bảo vệ tài khoản của bạn";

    bool soundOn() const { return loginState_->soundOn(); }
    void setSoundOn(bool on) { loginState_->setSoundOn(on); }
    bool shakeOn() const { return loginState_->shakeOn(); }
    void setShakeOn(bool on) { loginState_->setShakeOn(on); }
    void playSoundClick() override { loginState_->playSoundClick(); }
    void playSoundShowPopup();

    void saveNickNameAndPass(const std::string& nick, const std::string& rawPass);
    void saveStateUpdateInformation(const std::string& birth);
    void updateAllAvatar(const std::string& path) { loginState_->updateAllAvatar(path); }
    void updateAllAvatarAss(const std::string& path) { loginState_->updateAllAvatarAss(path); }
    void collectGarbage() {}
    // The gold of the signed-in player, asked of the web service once a token is held.
    void refeshGoldInLobby() { loginState_->refeshGoldInLobby(); }
    void requestMessageUnread() { loginState_->requestMessageUnread(); }

    // ---- Web-service actions of the screens and the game host ----
    // The events page: asked of the link service once a token is held, then queued (or shown
    // at once when opened by a click).
    void callWSOpenPopupKhuyenMai(bool openedByClick = false) {
        services_->callWSOpenPopupKhuyenMai(openedByClick);
    }
    void showPopUpEventWebView(const std::string& url) { services_->showPopUpEventWebView(url); }
    void showPopupUserInfo(int64_t uid) override { services_->showPopupUserInfo(uid); }
    void transferGold(int64_t receiverId, double amount) {
        services_->transferGold(receiverId, amount);
    }
    void transferGoldGuild(int64_t receiverId, double amount) {
        services_->transferGoldGuild(receiverId, amount);
    }
    void checkRefeshGoldInfo() { services_->checkRefeshGoldInfo(); }
    void sendAddFriend(int64_t uid) override { services_->sendAddFriend(uid); }
    void sendInviteAss(int64_t uid) override { services_->sendInviteAss(uid); }
    // The feedback's reply: done(true) on status 1; another status shows its message, a lost
    // request the plain notice, and done(false) follows. Sent with user id 0 when nobody is
    // signed in (the login screen's form).
    void sendFeedBack(const std::string& title, const std::string& content,
                      std::function<void(bool ok)> done = {}) override {
        services_->sendFeedBack(title, content, std::move(done));
    }
    void uploadUserAvatar(const std::string& bytes, const std::string& fileName) {
        services_->uploadUserAvatar(bytes, fileName);
    }
    void uploadAssAvatar(const std::string& bytes, const std::string& fileName) {
        services_->uploadAssAvatar(bytes, fileName);
    }
    // Store purchase of gold: the wrapper of the store's extension, made with the top-up screen
    // (or at a start that finds purchases whose gold is not credited yet).
    void initInAppPurchase() { services_->initInAppPurchase(); }
    // The deposits of the signed-in player's purchases that were not credited in an earlier
    // run, sent again (each once a run).
    void resendPendingDeposits() { services_->resendPendingDeposits(); }
    // The product list for the top-up screen's store tab.
    void getBillingProduct(int type) { services_->getBillingProduct(type); }
    // The deposit of a store purchase: done(true) once the gold is credited (status 1), else
    // done(false) after a refusal or a lost request.
    void depositInAppAndroid(const std::string& packageName, const std::string& productId,
                             const std::string& purchaseToken,
                             std::function<void(bool credited)> done = {}) {
        services_->depositInApp("DEPOSIT_INAPP_ANDROID", packageName, productId, purchaseToken,
                                std::move(done));
    }
    void depositInAppIOS(const std::string& packageName, const std::string& productId,
                         const std::string& purchaseToken,
                         std::function<void(bool credited)> done = {}) {
        services_->depositInApp("DEPOSIT_INAPP_IOS", packageName, productId, purchaseToken,
                                std::move(done));
    }
    void onPurchaseGoogleInappError() {}
    // Mail, SMS and store addresses go to the device's applications (texts percent-encoded).
    void openMailWithContentAndWithoutReceiver(const std::string& subject,
                                               const std::string& body) {
        services_->openMailWithContentAndWithoutReceiver(subject, body);
    }
    void openSMSProgramWithContentAndWithoutNumber(const std::string& body) {
        services_->openSMSProgramWithContentAndWithoutNumber(body);
    }
    void openSMSProgramWithContentAndNumber(const std::string& number, const std::string& body) {
        services_->openSMSProgramWithContentAndNumber(number, body);
    }
    // Any other address the device is to open (fan page, guides).
    void openOutside(const std::string& address) { services_->openOutside(address); }
    // One web-service call of an action: the reply parsed (an unreadable one is an empty
    // object); a failure on the way ends the overlay, when the call has one, with the plain
    // notice (unless notify is off), then runs onFailure. The overlay outlasts the request
    // (and its token renewal), so no wait on it ends by the overlay's time-out, which would
    // take the player out of a game. Returns the request while it is in flight (none when the
    // configuration has no template of that key), so a caller can drop it.
    std::weak_ptr<WebServiceControler> callAction(
        const std::string& key, std::vector<std::string> values,
        std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
        std::function<void()> onFailure = {}, bool notify = true) override {
        return services_->callAction(key, std::move(values), std::move(onReply),
                                     std::move(endOverlay), std::move(onFailure), notify);
    }
    // The shell's overlay over the whole screen, on top, for such a call.
    void startActionLoad() { services_->startActionLoad(); }
    static int actionLoadTimeOut() { return ShellServices::actionLoadTimeOut(); }
    // TRANSFER_GOLD for a receiver (an account id, or a typed nick or code): the notice of its
    // reply, the new balance taken in when updateCoin, then done; overlay ended either way.
    void sendTransferGold(const std::string& receiver, double amount, bool updateCoin,
                          std::function<void()> endOverlay, std::function<void(bool ok)> done) {
        services_->sendTransferGold(receiver, amount, updateCoin, std::move(endOverlay),
                                    std::move(done));
    }
    // The player's balance: the record, the stored data and the menu's badge.
    void setCoin(double coin) { loginState_->setCoin(coin); }
    static constexpr const char* NO_DEVICE_ID =
        "Không xác định được thiết bị. Vui lòng thử lại sau.";
    static constexpr const char* TRANSFER_OK = "Chuyển gold thành công";
    static constexpr const char* ADD_FRIEND_OK = "Gửi lời mời kết bạn thành công";
    static constexpr const char* INVITE_ASS_OK = "Gửi lời mời gia nhập bang hội thành công";
    static constexpr const char* NOT_ON_DEVICE = "Thiết bị của bạn không hỗ trợ tính năng này";
    static constexpr const char* DEPOSIT_OK =
        "Nạp Gold thành công! Tài khoản của bạn được tăng thêm ";

    // ---- Mask, header, screens on demand ----
    void showMask() { screens_->showMask(); }
    void hideMask() { screens_->hideMask(); }
    bool isMaskShown() const { return screens_->isMaskShown(); }
    std::shared_ptr<runtime::Sprite> createMask(uint32_t color = 0, double alpha = 1) const {
        return screens_->createMask(color, alpha);
    }
    void setToCenterPoint(runtime::DisplayObject& object) const {
        screens_->setToCenterPoint(object);
    }
    std::shared_ptr<runtime::Sprite> createHeader(const std::string& title, double height,
                                                  double darkAlpha = 0.2, bool withPattern = true,
                                                  double width = 0) {
        return screens_->createHeader(title, height, darkAlpha, withPattern, width);
    }
    void removeAllChildren() { screens_->removeAllChildren(); }
    void removeLoading() { screens_->removeLoading(); }
    void showPopUpHotLineAndFeedBack() { screens_->showPopUpHotLineAndFeedBack(); }
    void hidePopUpHotLineAndFeedBack() { screens_->hidePopUpHotLineAndFeedBack(); }
    void showHotline() { screens_->showHotline(); }
    void showFeedBack() { screens_->showFeedBack(); }
    void showGuideScreen() { screens_->showGuideScreen(); }
    void showSupport() { screens_->showSupport(); }
    void showNapGold() { screens_->showNapGold(); }
    // A page of the top-up screen (history, rates), from the link service.
    void napGoldLoadURL(const std::string& address) { screens_->napGoldLoadURL(address); }
    void showViNganHang() { screens_->showViNganHang(); }
    void showQuenMatKhau() { screens_->showQuenMatKhau(); }
    void showPopupAssInfo(int guildId) override { screens_->showPopupAssInfo(guildId); }
    void showPoupTransfer(const std::string& key) override { screens_->showPoupTransfer(key); }
    void showFlexiblePopUpTransferGold() { screens_->showFlexiblePopUpTransferGold(); }
    void showPopUpSendMessageByWS(double uid, const std::string& nick) override {
        screens_->showPopUpSendMessageByWS(uid, nick);
    }

    // ---- Web pages and the admin message strip ----
    // The strip, made on first use; every use raises it to the top of the shell's children.
    const std::shared_ptr<ScrollingMessage>& ThongBaoAdmin_mc() {
        return screens_->ThongBaoAdmin_mc();
    }
    // The events page's address: unless it is empty, the events popup goes on top of the shell
    // and into the popup queue ("show" with the address).
    void onCompleteCallWSOpenPopupKhuyenMai(const std::string& address) {
        services_->onCompleteCallWSOpenPopupKhuyenMai(address);
    }
    // Both addresses percent-decoded; the first is opened where the device can, else the
    // second.
    void openStore(const std::string& url, const std::string& fallback) {
        services_->openStore(url, fallback);
    }
    // What the holders of the shared web view use of the shell.
    WebPageHost& webPageHost() { return services_->webPageHost(); }
    // The web-view Google login, made on first use as a child of the login screen.
    GoogleController& googleController() { return services_->googleController(); }
    // The Facebook controller, made on first need (it shows nothing).
    FaceBookController& faceBookController() { return services_->faceBookController(); }
    // The friends panel's Facebook list and invitation, through the Facebook controller.
    void getListFriendFacebookUsingAppOfUser() { services_->getListFriendFacebookUsingAppOfUser(); }
    void getListFriendFacebookOfUser() override { services_->getListFriendFacebookOfUser(); }
    // An open-id controller's nickname popup: made on first need (scaled, on the shell), raised
    // and shown.
    void showInputNickName(std::shared_ptr<InputNickName_Popup>& popup, int platformID,
                           const std::string& accessToken, const std::string& phone = "") {
        screens_->showInputNickName(popup, platformID, accessToken, phone);
    }
    // The sign-out's end of the Facebook and Google controllers, with their popups.
    void forgetOpenIdControllers() { services_->forgetOpenIdControllers(); }

    // ---- Atlas operations, passed on unchanged (game id 0: the shared set) ----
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
    using GameIconTexture = shell::GameIconTexture;
    std::vector<GameIconTexture> getTexturesOfGameIcon(
        const std::vector<URLGamePath::GameIcon>& list) const;

    // ---- Web-service configuration: (re)load it and, when it arrives, ask the live settings ----
    void loadWebserviceConfig() { startUp_->loadWebserviceConfig(); }
    void onCompleteLoadWebConfig(const std::string& reply) {
        startUp_->onCompleteLoadWebConfig(reply);
    }

    // Switches of the live settings.
    int messageRepeat = 0;
    bool isOnOrOffTask = false;
    bool isOnOrOffGameKhac = false;
    bool isShowTournament = false;
    bool isOpenNapGoldInWeb = false;
    bool isActiveTichSao = false;
    bool isActiveDoiSao = false;
    bool isShowPopUpEvent = false;
    bool IsEnableNapGold() const { return startUp_->isOpenNapGold(); }
    bool IsCloseNapGoldForIOs() const { return startUp_->isCloseNapGoldForIOs(); }
    bool IsOpenAllNapGoldAndroid() const { return webserviceInfo.openAllNapGoldAndroid(); }
    std::string coTuongResourcePath;

    // Who follows a taken-in "config" reply besides the menu's buttons (analytics, push).
    std::function<void()> onConfigApplied;
    // Replaces where notices go (tests; by default the shared notice popup).
    std::function<void(const std::string&)> onNotify;

    static constexpr const char* CANNOT_LOAD_WS = "Không thể tải thông tin.";

    // The start-up makes this the registered entry object again.
    void registerInstance();

  private:
    static inline PreLoader* instance_ = nullptr;
    // What the socket library is handed: the three operations above.
    const sorv::NativeCipher cipher_{
        [this] { return isMobileDevice(); },
        [this](std::string_view text, std::string_view key) { return encryptRC4(text, key); },
        [this](std::string_view text, std::string_view key) { return decryptRC4(text, key); }};
    // Declared last and let go of first, in this order's reverse: the services and the screens
    // may still ask the game loading and the start-up for what they hold while they end.
    std::unique_ptr<StartUp> startUp_;
    std::unique_ptr<GameLoading> gameLoading_;
    std::unique_ptr<LoginState> loginState_;
    std::unique_ptr<ScreenRouter> screens_;
    std::unique_ptr<ShellServices> services_;
};

}  // namespace shell
