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
#include "shell/screens/menu/GetLinkControler.h"
#include "shell/IGameLoader.h"
#include "shell/services/URLGamePath.h"
#include "shell/services/WebServiceControler.h"
#include "shell/webpages/WebViewController.h"
#include "shell/services/WebserviceInfo.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/webpages/WebPageHost.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/PreloaderAPI.h"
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

class CheckConnection;
class CompoSendMessageByWebService;
class FeedBackScreen;
class GuideScreen;
class HotLineScreen;
class InAppPurchaseManager;
class NapGoldScreen;
class CompoTransferGold;
class CompoTransferGoldFlexible;
class GAHelper;
class GlobalSounds;
class PushNotifications;
class FaceBookController;
class GoogleController;
class InputNickName_Popup;
class InputPassword_Popup;
class LoginScreen;
class MenuGame;
class NativeAlert;
class PasswordRecoveryScreen;
class PopupController;
class PopupUserInfo;
class PopupWebView;
class PopUpHotLineFeedBack;
class ProgressBarControl;
class ScrollingMessage;
class SupportScreen;
class ViNganHangScreen;
struct WebPageHost;

// The shell's entry object, one for the whole run and the root of the shell's display tree:
// start-up, the three screens and the slides between them, game loading, the login state,
// notices and settings, the shared mask and the screens made on demand, and the services the
// game host and the games reach through it.
//
// Make it with std::make_shared and add it to the stage: the start-up runs when it first joins
// the stage.
class PreLoader : public kit::CompoWithLoading, public runtime::NamedOperations {
  public:
    PreLoader();  // throws std::logic_error while another one exists
    PreLoader(const PreLoader&) = delete;
    PreLoader& operator=(const PreLoader&) = delete;
    ~PreLoader() override;

    static PreLoader* getInstance() { return instance_; }

    static inline std::string VERSION = "2.0";

    // Screen targets of the slides.
    static constexpr int GO_TO_LOGIN_SCREEN = 1;
    static constexpr int GO_TO_MENU_GAME_SCREEN = 2;
    static constexpr int GO_TO_WAITING_ROOM_SCREEN = 3;

    // The platform's manufacturer text holds "iOS" or "Android".
    static bool isMobile();
    static bool isIOS();
    static bool isAndroid();
    // A screen diagonal above 6 inches.
    static bool isTablet();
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
    double fullScreenWidth() const;
    double fullScreenHeight() const;
    double getScaleHorizontal(double x) const { return x / 1280 * fullScreenWidth(); }
    double getScaleVertical(double y) const { return y / 720 * fullScreenHeight(); }

    URLGamePath urlGamePath;
    WebserviceInfo webserviceInfo;
    PreloaderAPI api{*this};
    std::optional<LoginInfo> loginInfo;

    // ---- Start-up ----
    // The game host's settings as text, and parsed (kept from the first parse on).
    std::optional<std::string> config;
    nlohmann::json configObj;
    std::shared_ptr<runtime::Bitmap> splashScreen_mc;
    std::shared_ptr<ProgressBarControl> progressBar;
    std::shared_ptr<runtime::BitmapData> backgroundBMD;
    std::shared_ptr<runtime::BitmapData> backgroundDiamondBMD;
    std::shared_ptr<runtime::BitmapData> backgroundInCompoBMD;
    std::unique_ptr<PopupController> popUpController;
    std::unique_ptr<GetLinkControler> getLinkController;
    std::unique_ptr<WebViewController> webViewController;
    // The shared notice popup, made on first use and raised to the top at every use.
    std::shared_ptr<kit::CompoNotify> compoNotify();
    bool hasCompoNotify() const { return compoNotify_ != nullptr; }
    bool startedUp() const { return started_; }

    void onInitializeResourceComplete();
    void initProgressBar();
    void updateRatioProgressBar(double ratio);
    void updateStepProgressBar(double step = 1);
    void stopUpdateRatioProgressBar();
    void showLog(const std::string& text, bool flag = false);
    void checkVersion() {}
    // Start-up failures end here: the player's text with a retry button (by default a new
    // download of the host settings), the detail in the log only.
    void showStartUpError(const std::string& text, const std::string& detail,
                          std::function<void()> retry = {});
    const std::shared_ptr<NativeAlert>& startUpAlert() const { return startUpAlert_; }
    static constexpr const char* START_UP_ERROR =
        "Lỗi tải thông tin game.Vui lòng khởi động lại game.";
    static constexpr const char* RETRY = "Thử lại";

    // ---- Screens ----
    std::shared_ptr<runtime::DisplayObject> currentScreen;
    std::shared_ptr<runtime::DisplayObject> nextScreen;
    const std::shared_ptr<LoginScreen>& loginScreen();  // made on first use
    const std::shared_ptr<MenuGame>& menuGame();        // made on first use
    bool hasLoginScreen() const { return loginScreen_ != nullptr; }
    bool hasMenuGame() const { return menuGame_ != nullptr; }
    void gotoMenuGame();
    void gotoLoginScreen();
    void agreeExitApp();
    void dontAgreeExitApp();
    // Ends the program; the desktop program closes its window and ends its loop.
    std::function<void()> exitApplication;
    // The key-down handler of the application (the back key).
    void onKeyDown(runtime::KeyboardEvent& event);

    // ---- Game loading ----
    int gameId = 40;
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
    // Where modules are loaded from (the program's modules/ folder).
    runtime::ModuleLoader moduleLoader;

    // A game whose module is not there yet is not entered: the player is told so at once.
    void loadGame(int gameId);
    // Whether the game can be entered: a game of the table whose module and the game host's
    // are there. The menu's tiles and the lobby's list of games mark the others.
    bool isGameAvailable(int gameId) const;
    static constexpr const char* GAME_NOT_AVAILABLE =
        "Trò chơi này chưa có, sẽ có trong phiên bản sau.";
    void finishLoadResources();
    std::optional<std::string> getServerAndPort(int gameId) const;
    void gotoGame(const std::string& serverAndPort);
    void showLoadingWaiting();
    // An entry is under way from loadGame until the session is handed over (or it fails).
    bool isLoadingGame() const { return loadingGameId_.has_value(); }
    static constexpr const char* LOAD_DATA_PROBLEM =
        "Có vấn đề xảy ra trong quá trình nạp dữ liệu. Vui lòng xem lại kết nối";

    // ---- Login state, notices and settings ----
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

    void loginOK();
    void logOut();
    std::string getUniqueId() const;
    void callBackGetId(const std::string& id) { idDevice = id; }
    std::string idDevice;

    // ---- Device services ----
    GAHelper& gaHelper();  // made on first use
    void viewBuild(const std::string& viewName);
    // The push identifier, sent once per run for the first signed-in player (phones only).
    void sendpushwooshHWID();
    std::string pushwooshHWID;
    bool isSendPushwooshHWID = false;
    void browseCamera(PickImageCallback callback, bool crop = true, int maxSize = 307200,
                      bool decreaseImgQuality = true);
    void showCamera(PickImageCallback callback, bool crop = true, int maxSize = 307200,
                    bool decreaseImgQuality = true);
    std::string prefixRandomAcount = "Guest_Tivon_";
    bool isShowPopupCapNhatThongTin = false;
    bool isShowPopupCapNhatMatKhau = false;

    void showNotify(const std::string& text);
    void showNativeAlert(const std::string& message);
    void showMessageBoxConfirm(const std::string& text, std::function<void()> onAgree,
                               std::function<void()> onLater, bool singleButton = false);
    void showPopupGiveGoldLogin(const std::string& goldLogin, const std::string& goldVipPoint,
                                const std::string& goldKhuyenMai, const std::string& goldRegister,
                                const std::string& goldKhuyenMaiEvent, const std::string& goldDaily,
                                const std::string& messages, const std::string& nick = "",
                                const std::string& pass = "", const std::string& messnotice = "",
                                const std::string& isOpenId = "0");
    void checkShowPopupAskUpdate();
    void checkUserChoiNgayAndShowPopupCapNhatThongTin(bool immediate = true);
    void checkUserChoiNgayAndShowPopupCapNhatMatKhau(bool immediate = true);
    void openPopupCapNhatThongTin(bool withTitle = true);
    void askUserUpdateProfileAfterChangePassword();
    void showPopupInputPassword();
    void hidePopupInputPassword();
    static constexpr const char* ASK_PROFILE =
        "Bạn vui lòng cập nhật thông tin cá nhân để hưởng các ưu đãi từ Ban Quản Trị";
    static constexpr const char* ASK_PASSWORD =
        "Bạn vui lòng cập nhật mật khẩu để bảo vệ tài khoản của bạn";

    bool soundOn() const { return _soundOn; }
    void setSoundOn(bool on);
    bool shakeOn() const { return _shakeOn; }
    void setShakeOn(bool on);
    void playSoundClick();
    void playSoundShowPopup();

    void saveNickNameAndPass(const std::string& nick, const std::string& rawPass);
    void saveStateUpdateInformation(const std::string& birth);
    void updateAllAvatar(const std::string& path);
    void updateAllAvatarAss(const std::string& path);
    void collectGarbage() {}
    // The gold of the signed-in player, asked of the web service once a token is held.
    void refeshGoldInLobby();
    void requestMessageUnread();

    // ---- Web-service actions of the screens and the game host ----
    // The events page: asked of the link service once a token is held, then queued (or shown
    // at once when opened by a click).
    void callWSOpenPopupKhuyenMai(bool openedByClick = false);
    void showPopUpEventWebView(const std::string& url);
    std::string urlSuKienKhuyenMai;
    void showPopupUserInfo(int64_t uid);
    void transferGold(int64_t receiverId, double amount);
    void transferGoldGuild(int64_t receiverId, double amount);
    void checkRefeshGoldInfo();
    void sendAddFriend(int64_t uid);
    void sendInviteAss(int64_t uid);
    // The feedback's reply: done(true) on status 1; another status shows its message, a lost
    // request the plain notice, and done(false) follows. Sent with user id 0 when nobody is
    // signed in (the login screen's form).
    void sendFeedBack(const std::string& title, const std::string& content,
                      std::function<void(bool ok)> done = {});
    void uploadUserAvatar(const std::string& bytes, const std::string& fileName);
    void uploadAssAvatar(const std::string& bytes, const std::string& fileName);
    // Store purchase of gold: the wrapper of the store's extension, made with the top-up screen
    // (or at a start that finds purchases whose gold is not credited yet).
    std::unique_ptr<InAppPurchaseManager> inAppPurchase;
    void initInAppPurchase();
    // The deposits of the signed-in player's purchases that were not credited in an earlier
    // run, sent again (each once a run).
    void resendPendingDeposits();
    // The product list for the top-up screen's store tab.
    void getBillingProduct(int type);
    // The deposit of a store purchase: done(true) once the gold is credited (status 1), else
    // done(false) after a refusal or a lost request.
    void depositInAppAndroid(const std::string& packageName, const std::string& productId,
                             const std::string& purchaseToken,
                             std::function<void(bool credited)> done = {});
    void depositInAppIOS(const std::string& packageName, const std::string& productId,
                         const std::string& purchaseToken,
                         std::function<void(bool credited)> done = {});
    void onPurchaseGoogleInappError() {}
    // Mail, SMS and store addresses go to the device's applications (texts percent-encoded).
    void openMailWithContentAndWithoutReceiver(const std::string& subject, const std::string& body);
    void openSMSProgramWithContentAndWithoutNumber(const std::string& body);
    void openSMSProgramWithContentAndNumber(const std::string& number, const std::string& body);
    // Any other address the device is to open (fan page, guides).
    void openOutside(const std::string& address);
    // One web-service call of an action: the reply parsed (an unreadable one is an empty
    // object); a failure on the way ends the overlay, when the call has one, with the plain
    // notice (unless notify is off), then runs onFailure. The overlay outlasts the request
    // (and its token renewal), so no wait on it ends by the overlay's time-out, which would
    // take the player out of a game. Returns the request while it is in flight (none when the
    // configuration has no template of that key), so a caller can drop it.
    std::weak_ptr<WebServiceControler> callAction(
        const std::string& key, std::vector<std::string> values,
        std::function<void(const nlohmann::json&)> onReply, std::function<void()> endOverlay,
        std::function<void()> onFailure = {}, bool notify = true);
    // The shell's overlay over the whole screen, on top, for such a call.
    void startActionLoad();
    static int actionLoadTimeOut();
    // TRANSFER_GOLD for a receiver (an account id, or a typed nick or code): the notice of its
    // reply, the new balance taken in when updateCoin, then done; overlay ended either way.
    void sendTransferGold(const std::string& receiver, double amount, bool updateCoin,
                          std::function<void()> endOverlay, std::function<void(bool ok)> done);
    // The player's balance: the record, the stored data and the menu's badge.
    void setCoin(double coin);
    static constexpr const char* NO_DEVICE_ID =
        "Không xác định được thiết bị. Vui lòng thử lại sau.";
    static constexpr const char* TRANSFER_OK = "Chuyển gold thành công";
    static constexpr const char* ADD_FRIEND_OK = "Gửi lời mời kết bạn thành công";
    static constexpr const char* INVITE_ASS_OK = "Gửi lời mời gia nhập bang hội thành công";
    static constexpr const char* NOT_ON_DEVICE = "Thiết bị của bạn không hỗ trợ tính năng này";
    static constexpr const char* DEPOSIT_OK =
        "Nạp Gold thành công! Tài khoản của bạn được tăng thêm ";

    // ---- Mask, header, screens on demand ----
    void showMask();
    void hideMask();
    bool isMaskShown() const;
    std::shared_ptr<runtime::Sprite> createMask(uint32_t color = 0, double alpha = 1) const;
    void setToCenterPoint(runtime::DisplayObject& object) const;
    std::shared_ptr<runtime::Sprite> createHeader(const std::string& title, double height,
                                                  double darkAlpha = 0.2, bool withPattern = true,
                                                  double width = 0);
    void removeAllChildren();
    void removeLoading();
    void showPopUpHotLineAndFeedBack();
    void hidePopUpHotLineAndFeedBack();
    void showHotline();
    void showFeedBack();
    void showGuideScreen();
    void showSupport();
    void showNapGold();
    // A page of the top-up screen (history, rates), from the link service.
    void napGoldLoadURL(const std::string& address);
    void showViNganHang();
    void showQuenMatKhau();
    void showPopupAssInfo(int guildId);
    void showPoupTransfer(const std::string& key);
    void showFlexiblePopUpTransferGold();
    void showPopUpSendMessageByWS(double uid, const std::string& nick);

    std::shared_ptr<PopUpHotLineFeedBack> popUpHotLineFeedBack;
    std::shared_ptr<HotLineScreen> hotLineScreen;
    std::shared_ptr<FeedBackScreen> feedBackScreen;
    std::shared_ptr<GuideScreen> guideScreen;
    std::shared_ptr<SupportScreen> supportScreen;
    std::shared_ptr<NapGoldScreen> napGoldScreen;
    std::shared_ptr<ViNganHangScreen> viNganHangScreen;
    std::shared_ptr<PasswordRecoveryScreen> quenMatKhauScreen;
    std::shared_ptr<CompoTransferGold> popUpTransferGold;
    std::shared_ptr<CompoTransferGoldFlexible> compoFlexibleTransferGold;
    std::shared_ptr<CompoSendMessageByWebService> popUpSendMessageByWS;
    std::shared_ptr<InputPassword_Popup> _popUpInputPass;
    std::shared_ptr<PopupUserInfo> popupUserInfo;
    std::shared_ptr<PopupWebView> popUpEventWebView;
    std::shared_ptr<NativeAlert> nativeAlert;

    // ---- Web pages and the admin message strip ----
    // The strip, made on first use; every use raises it to the top of the shell's children.
    const std::shared_ptr<ScrollingMessage>& ThongBaoAdmin_mc();
    // The events page's address: unless it is empty, the events popup goes on top of the shell
    // and into the popup queue ("show" with the address).
    void onCompleteCallWSOpenPopupKhuyenMai(const std::string& address);
    // Both addresses percent-decoded; the first is opened where the device can, else the
    // second.
    void openStore(const std::string& url, const std::string& fallback);
    // What the holders of the shared web view use of the shell.
    WebPageHost& webPageHost();
    // The web-view Google login, made on first use as a child of the login screen.
    std::shared_ptr<GoogleController> google;
    GoogleController& googleController();
    // The Facebook controller, made on first need (it shows nothing).
    std::shared_ptr<FaceBookController> faceBook;
    FaceBookController& faceBookController();
    // The friends panel's Facebook list and invitation, through the Facebook controller.
    void getListFriendFacebookUsingAppOfUser();
    void getListFriendFacebookOfUser();
    // An open-id controller's nickname popup: made on first need (scaled, on the shell), raised
    // and shown.
    void showInputNickName(std::shared_ptr<InputNickName_Popup>& popup, int platformID,
                           const std::string& accessToken, const std::string& phone = "");
    // The sign-out's end of the Facebook and Google controllers, with their popups.
    void forgetOpenIdControllers();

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
    struct GameIconTexture {
        int gameId;
        std::shared_ptr<runtime::BitmapData> imagePath;  // nullptr when missing
        bool isOpen;
        bool available = true;  // isGameAvailable
    };
    std::vector<GameIconTexture> getTexturesOfGameIcon(
        const std::vector<URLGamePath::GameIcon>& list) const;

    // ---- Web-service configuration: (re)load it and, when it arrives, ask the live settings ----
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
    bool IsOpenAllNapGoldAndroid() const { return webserviceInfo.openAllNapGoldAndroid(); }
    std::string coTuongResourcePath;

    // Who follows a taken-in "config" reply besides the menu's buttons (analytics, push).
    std::function<void()> onConfigApplied;
    // Replaces where notices go (tests; by default the shared notice popup).
    std::function<void(const std::string&)> onNotify;

    static constexpr const char* CANNOT_LOAD_WS = "Không thể tải thông tin.";

  private:
    void init();
    void loadConfig();
    void loadHostSettings();
    void onLoadedGLConfigFirst(const std::string& text);
    void onloadeDynamicResources();
    void initScreenSize();
    void initSplashScreen();
    void initBackground();
    void initEvents();
    void initShareObject();
    void installWebServiceHooks();
    void callWSAfterHaveToKen();
    void onLoadConfigWS();
    void onHideSplashScreen();
    // Push messages and the network watch, on phones.
    void startDeviceServices();
    void loadGameLoaderBackground();
    bool keepGameLoader(const runtime::ModuleLoad& load);
    void autoLoginByInfoStoredOnClient();
    void onMouseUp(runtime::Event& event);
    bool onBackOnAndroid();

    // Screen flow.
    void playSlideScreenEffect(int target, bool forward);
    void takeCurrentScreenAway();
    void onRemoveGame(runtime::Event& event);
    void onLoadingTimeOut(runtime::Event& event);
    void slideOutgoingEnd(const std::shared_ptr<runtime::DisplayObject>& screen, bool forward);
    void slideIncomingEnd(const std::shared_ptr<runtime::DisplayObject>& screen);
    std::shared_ptr<runtime::DisplayObject> screenFor(int target);
    bool isGameLoaderCurrent() const;
    void stopBackgroundMusic(bool clear);

    // Game loading: each step holds the id its entry was made for.
    void startLoadGame();
    void loadGameConfig(int id);
    void loadGameHost(int id);
    void loadGameModule(int id);
    void loadGameAtlases(int id);
    void callRoomGame(int id);
    void failLoadGame(int id, const std::string& detail);
    // Whether a step's entry is still the one under way (the player has not left it).
    bool isCurrentLoad(int id, uint64_t ticket) const;
    // A leave: the entry under way ends, and whatever of it is still in flight is dropped.
    void endPendingLoad();
    // Exactly one of the two callbacks follows, from the loop, while this object lives.
    void loadPackagedText(const std::string& name, std::function<void(const std::string&)> onText,
                          std::function<void(const std::string&)> onError);

    // The known-receiver panel's transfer: its overlay ended, then the panel hidden.
    void transferFromPanel(int64_t receiverId, double amount, bool updateCoin);
    void uploadAvatar(const std::string& key, std::vector<std::string> values,
                      void (PreLoader::*update)(const std::string& path));
    void depositInApp(const char* key, const std::string& packageName, const std::string& productId,
                      const std::string& purchaseToken, std::function<void(bool credited)> done);
    std::shared_ptr<PopupWebView>& eventPopup();

    // Login state.
    // The profile or password ask: at once for a guest, or queued once per login.
    void askAfterLogin(bool immediate, const char* text, std::function<void()> agree, bool& queued,
                       const char* queuedMethod, runtime::NamedOperations::Args args);
    void playSlideSound();
    void raiseToTop(const std::shared_ptr<runtime::DisplayObject>& object);
    void showAlert(const std::shared_ptr<NativeAlert>& alert);

    static inline PreLoader* instance_ = nullptr;
    // What the socket library is handed: the three operations above.
    const sorv::NativeCipher cipher_{
        [this] { return isMobileDevice(); },
        [this](std::string_view text, std::string_view key) { return encryptRC4(text, key); },
        [this](std::string_view text, std::string_view key) { return decryptRC4(text, key); }};
    bool started_ = false;
    std::shared_ptr<NativeAlert> startUpAlert_;
    std::string loginToken_;
    std::vector<std::string> listWSCallAfterLogin_;
    bool configHandlersRegistered_ = false;
    bool isOpenNapGold_ = false;
    bool isCloseNapGoldForIOs_ = false;
    bool _soundOn = true;
    bool _shakeOn = true;
    std::optional<runtime::SharedObject> configSoundAndShakeSO;
    std::shared_ptr<kit::CompoNotify> compoNotify_;
    std::shared_ptr<LoginScreen> loginScreen_;
    std::shared_ptr<MenuGame> menuGame_;
    std::shared_ptr<runtime::Sprite> mask_mc;
    std::shared_ptr<ScrollingMessage> thongBaoAdmin_;
    std::unique_ptr<GAHelper> gaHelper_;
    std::unique_ptr<PushNotifications> pushNotifications_;
    std::unique_ptr<CheckConnection> checkConnection_;
    std::unique_ptr<WebPageHost> webPageHost_;
    std::unique_ptr<GlobalSounds> globalSounds;
    std::optional<int> loadingGameId_;
    uint64_t loadTicket_ = 0;  // the entry under way, or the last one
    // Atlas sets asked for and not finished yet, and the entry that asked for the last one.
    int atlasSetsPending_ = 0;
    uint64_t atlasTicket_ = 0;
    std::shared_ptr<runtime::URLLoader> hostSettingsLoader_;
    std::vector<std::shared_ptr<runtime::URLLoader>> textLoaders_;
    runtime::ListenerGroup appListeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
