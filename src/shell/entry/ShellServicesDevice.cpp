// The services' device part: analytics and attribution, the push identifier, push messages and
// the network watch (phones only), the picture picker, what the web pages use of the shell, and
// the Facebook and Google controllers.
#include "shell/entry/ShellServices.h"

#include "runtime/platform/Device.h"
#include "shell/PreLoader.h"
#include "shell/platform/GAHelper.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/platform/PushNotifications.h"
#include "shell/screens/login/FaceBookController.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/screens/login/InputNickName_Popup.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/webpages/WebPageHost.h"

namespace shell {

ShellServices::ShellServices(PreLoader& shell) : shell_(shell) {}

ShellServices::~ShellServices() = default;

GAHelper& ShellServices::gaHelper() {
    if (!gaHelper_)
        gaHelper_ = std::make_unique<GAHelper>(shell_.webserviceInfo,
                                               [this] { return shell_.getUniqueId(); });
    return *gaHelper_;
}

void ShellServices::viewBuild(const std::string& viewName) {
    gaHelper().viewBuild(viewName);
}

void ShellServices::sendpushwooshHWID() {
    if (!shell_.isMobile() || !shell_.loginInfo || isSendPushwooshHWID) return;
    // Marked first: a call that fails is not repeated in this run.
    isSendPushwooshHWID = true;
    WebServiceControler::create(shell_.webserviceInfo.wsPath())
        ->callWebService(
            {shell_.webserviceInfo.apiTemplate("SET_PUSHWOOSHHWID"),
             {std::to_string(shell_.loginInfo->userId), pushwooshHWID}},
            [](const std::string&) {}, [](const std::string&, const std::string&) {});
}

void ShellServices::startDeviceServices() {
    if (!shell_.isMobile()) return;
    pushNotifications_ = std::make_unique<PushNotifications>(pushHooks());
    pushNotifications_->init();
    checkConnection_ = std::make_unique<CheckConnection>(pushHooks().showAlert);
    checkConnection_->init();
}

PushNotifications::Hooks ShellServices::pushHooks() {
    return {
        [this](const std::string& hwid) { pushwooshHWID = hwid; },
        [this](const std::string& text, int repeat) { shell_.api.showMessageAdmin(text, repeat); },
        [this](const std::string& text) { shell_.showNativeAlert(text); }};
}

void ShellServices::browseCamera(PickImageCallback callback, bool crop, int maxSize,
                                 bool decreaseImgQuality) {
    PickImageHelper::browseCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
}

void ShellServices::showCamera(PickImageCallback callback, bool crop, int maxSize,
                               bool decreaseImgQuality) {
    PickImageHelper::showCamera(std::move(callback), crop, maxSize, decreaseImgQuality);
}

WebPageHost& ShellServices::webPageHost() {
    if (webPageHost_) return *webPageHost_;
    webPageHost_ = std::make_unique<WebPageHost>();
    WebPageHost& h = *webPageHost_;
    h.webView = shell_.webViewController.get();
    h.loadGame = [this](int id) { shell_.loadGame(id); };
    h.openStore = [this](const std::string& a, const std::string& b) { openStore(a, b); };
    h.hideAllBackAndTitle = [this] {
        if (auto* menu = shell_.screens().menuGameIfMade()) menu->hideAllBackAndTitle();
    };
    h.noticeBoardBack = [this] {
        if (auto* menu = shell_.screens().menuGameIfMade(); menu && menu->compoThongBaoIfMade())
            menu->compoThongBaoIfMade()->onBackTo();
    };
    h.menuBack = [this] {
        if (auto* menu = shell_.screens().menuGameIfMade()) menu->onBackToLoginScreen();
    };
    h.startLoad = [this] {
        shell_.startLoad(0, 0, shell_.fullScreenWidth(), shell_.fullScreenHeight(),
                         shell_.numChildren() - 1);
    };
    h.endLoad = [this] { shell_.endLoad(); };
    h.refeshGoldInLobby = [this] { shell_.refeshGoldInLobby(); };
    h.showNotify = [this](const std::string& text) { shell_.showNotify(text); };
    h.playSoundClick = [this] { shell_.playSoundClick(); };
    h.browseCamera = [this](PickImageCallback callback) {
        shell_.browseCamera(std::move(callback));
    };
    h.showCamera = [this](PickImageCallback callback) { shell_.showCamera(std::move(callback)); };
    h.userId = [this]() -> std::optional<int64_t> {
        if (!shell_.loginInfo) return std::nullopt;
        return shell_.loginInfo->userId;
    };
    h.apiTemplate = [this](const std::string& key) {
        return shell_.webserviceInfo.apiTemplate(key);
    };
    h.wsPath = [this] { return shell_.webserviceInfo.wsPath(); };
    h.imagePath = [this] { return shell_.urlGamePath.imagePath; };
    return h;
}

GoogleController& ShellServices::googleController() {
    if (!google) {
        GoogleController::Host h;
        h.showNotify = [this](const std::string& text) { shell_.showNotify(text); };
        h.startLoad = webPageHost().startLoad;
        h.endLoad = [this] { shell_.endLoad(); };
        h.playSoundClick = [this] { shell_.playSoundClick(); };
        h.loginOK = [this] { shell_.loginOK(); };
        h.showNickNamePopup = [this](int platform, const std::string& token,
                                     const std::string& phone) {
            if (google)
                shell_.showInputNickName(google->popUpInputNickName, platform, token, phone);
        };
        google = std::make_shared<GoogleController>(std::move(h));
        shell_.loginScreen()->addChild(google);
    }
    return *google;
}

FaceBookController& ShellServices::faceBookController() {
    if (!faceBook) faceBook = std::make_shared<FaceBookController>(shell_);
    return *faceBook;
}

void ShellServices::getListFriendFacebookUsingAppOfUser() {
    faceBookController().handleGetListFriendInstalledApp();
}

void ShellServices::getListFriendFacebookOfUser() {
    faceBookController().handleGetListFriend();
}

void ShellServices::forgetOpenIdControllers() {
    // Each controller's popup goes with it, so a later controller makes its own.
    const auto drop = [this](std::shared_ptr<InputNickName_Popup>& popup) {
        if (popup && popup->parent() == &shell_) shell_.removeChild(popup);
        popup.reset();
    };
    if (faceBook) {
        faceBook->handleLogOut();
        drop(faceBook->popUpInputNickName);
        faceBook.reset();
    }
    if (google) {
        google->handleLogOut();
        drop(google->popUpInputNickName);
        if (auto* parent = google->parent()) parent->removeChild(google);
        google.reset();
    }
}

}  // namespace shell
