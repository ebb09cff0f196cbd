// The entry object's part in the web pages: the admin message strip, the events popup, store
// pages, what the page holders use of the shell, and the web-view Google login.
#include "runtime/platform/Device.h"
#include "shell/PreLoader.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/ScrollingMessage.h"
#include "shell/webpages/WebPageHost.h"
#include "shell/widgets/PopupController.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/services/StringUtils.h"

namespace shell {

const std::shared_ptr<ScrollingMessage>& PreLoader::ThongBaoAdmin_mc() {
    if (!thongBaoAdmin_) {
        thongBaoAdmin_ = std::make_shared<ScrollingMessage>();
        thongBaoAdmin_->setName("ScrollingMessage");
        thongBaoAdmin_->setScaleX(appScaleSize);
        thongBaoAdmin_->setScaleY(appScaleSize);
        thongBaoAdmin_->setVisible(false);
        thongBaoAdmin_->setX(0);
        thongBaoAdmin_->setY(0);
    }
    addChild(thongBaoAdmin_);  // on top, whether it was a child or not
    return thongBaoAdmin_;
}

WebPageHost& PreLoader::webPageHost() {
    if (webPageHost_) return *webPageHost_;
    webPageHost_ = std::make_unique<WebPageHost>();
    WebPageHost& h = *webPageHost_;
    h.webView = webViewController.get();
    h.loadGame = [this](int id) { loadGame(id); };
    h.openStore = [this](const std::string& a, const std::string& b) { openStore(a, b); };
    h.hideAllBackAndTitle = [this] {
        if (menuGame_) menuGame_->hideAllBackAndTitle();
    };
    h.noticeBoardBack = [this] {
        if (menuGame_ && menuGame_->compoThongBaoIfMade())
            menuGame_->compoThongBaoIfMade()->onBackTo();
    };
    h.menuBack = [this] {
        if (menuGame_) menuGame_->onBackToLoginScreen();
    };
    h.startLoad = [this] {
        startLoad(0, 0, fullScreenWidth(), fullScreenHeight(), numChildren() - 1);
    };
    h.endLoad = [this] { endLoad(); };
    h.refeshGoldInLobby = [this] { refeshGoldInLobby(); };
    h.showNotify = [this](const std::string& text) { showNotify(text); };
    h.playSoundClick = [this] { playSoundClick(); };
    h.browseCamera = [this](PickImageCallback callback) { browseCamera(std::move(callback)); };
    h.showCamera = [this](PickImageCallback callback) { showCamera(std::move(callback)); };
    return h;
}

GoogleController& PreLoader::googleController() {
    if (!google) {
        GoogleController::Host h;
        h.showNotify = [this](const std::string& text) { showNotify(text); };
        h.startLoad = webPageHost().startLoad;
        h.endLoad = [this] { endLoad(); };
        h.playSoundClick = [this] { playSoundClick(); };
        h.loginOK = [this] { loginOK(); };
        h.showNickNamePopup = [this](int platform, const std::string& token,
                                     const std::string& phone) {
            if (google) showInputNickName(google->popUpInputNickName, platform, token, phone);
        };
        google = std::make_shared<GoogleController>(std::move(h));
        loginScreen()->addChild(google);
    }
    return *google;
}

}  // namespace shell
