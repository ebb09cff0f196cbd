#include "shell/screens/login/LoginScreen.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/assets/PackagedPictures.h"
#include "shell/widgets/DesignGrid.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/TextLine.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/Login_mc.h"
#include "shell/screens/login/Register_mc.h"
#include "shell/screens/login/FaceBookController.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/services/StringUtils.h"

namespace shell {

LoginScreen::LoginScreen(PreLoader& preloader) : preloader_(preloader) {
    hotlineAndFeedbackIcon_ =
        std::make_shared<ShellButton>("hotlineAndFeedbackIcon", "Hỗ trợ", 160, 48, 0x5D6D7E, 22);
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        if (!built_) build();
    });
    addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event& e) { onClick(e); });
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::place(const std::shared_ptr<runtime::DisplayObject>& element, double x,
                        double y) {
    placeOnGrid(*this, element, x, y, preloader_.appScaleSize);
}

void LoginScreen::build() {
    built_ = true;
    auto& g = graphics();
    if (preloader_.backgroundDiamondBMD)
        g.beginBitmapFill(preloader_.backgroundDiamondBMD, {}, true, true);
    else
        g.beginFill(0x1F4E79);
    g.drawRect(0, 0, preloader_.fullScreenWidth(), preloader_.fullScreenHeight());
    g.endFill();

    const auto picture = [&](const char* name, double x, double y, double w, double h) {
        auto bitmap = std::make_shared<runtime::Bitmap>(PackagedPictures::get(name), true);
        bitmap->setName(name);
        place(bitmap, x, y);
        if (bitmap->bitmapData()) {
            bitmap->setWidth(w * preloader_.appScaleSize);
            bitmap->setHeight(h * preloader_.appScaleSize);
        }
    };
    picture("loginTitle.png", 360, 40, 560, 150);
    picture("loginDecoration.png", 40, 300, 300, 300);
    picture("loginFooter.png", 0, 680, 1280, 40);

    auto version = makeTextLine(runtime::TextFormat{.font = "Arial", .size = 18, .color = 0xFFFFFF},
                                300, 28, false);
    version->setName("versionTxt");
    version->setText("Phiên bản " + PreLoader::VERSION);
    place(version, 12, 10);

    place(std::make_shared<ShellButton>("register_btn", "ĐĂNG KÝ", 320, 80, 0xD35400, 30), 860,
          250);
    place(std::make_shared<ShellButton>("login_btn", "ĐĂNG NHẬP", 320, 80, 0x2E7D32, 30), 860, 350);
    place(std::make_shared<ShellButton>("loginFacebook_btn", "Facebook", 150, 64, 0x3B5998, 24),
          860, 460);
    place(std::make_shared<ShellButton>("loginGoogle_btn", "Google", 150, 64, 0xC0392B, 24), 1030,
          460);
    place(std::make_shared<ShellButton>("btnQuenMatKhau", "Quên mật khẩu", 260, 48, 0x566573, 22),
          40, 630);
    place(hotlineAndFeedbackIcon_, 560, 630);
}

void LoginScreen::onClick(runtime::Event& event) {
    // The button is the child of this screen that the click came through.
    auto* o = dynamic_cast<runtime::DisplayObject*>(event.target());
    while (o && o->parent() != this)
        o = o->parent();
    if (!o || !dynamic_cast<ShellButton*>(o)) return;
    event.stopPropagation();
    preloader_.playSoundClick();
    const std::string& name = o->name();
    if (name == "register_btn") {
        openRegisterPanel();
    } else if (name == "login_btn") {
        openLoginPanel();
    } else if (name == "loginFacebook_btn") {
        preloader_.faceBookController().handleLogin();
    } else if (name == "loginGoogle_btn") {
        // Off Android: the web-view Google login, made on first use on this screen.
        preloader_.googleController().handleLogin();
    } else if (name == "btnQuenMatKhau") {
        preloader_.showQuenMatKhau();
    } else if (name == "hotlineAndFeedbackIcon") {
        preloader_.showPopUpHotLineAndFeedBack();
    }
}

void LoginScreen::openLoginPanel() {
    if (!login_mc_) {
        login_mc_ = std::make_shared<Login_mc>(preloader_, isShowSecret_);
        addChild(login_mc_);
    }
    setChildIndex(login_mc_.get(), numChildren() - 1);
    login_mc_->show();
    preloader_.playSoundShowPopup();
}

void LoginScreen::openRegisterPanel() {
    if (!register_mc_) {
        register_mc_ = std::make_shared<Register_mc>(preloader_);
        addChild(register_mc_);
    }
    setChildIndex(register_mc_.get(), numChildren() - 1);
    register_mc_->getURLCaptcha();
    register_mc_->show();
    preloader_.playSoundShowPopup();
}

void LoginScreen::show() {
    setVisible(true);
}

void LoginScreen::hide() {
    setVisible(false);
}

void LoginScreen::updateUserData() {
    if (login_mc_) login_mc_->setDefaultValue();
}

void LoginScreen::loginSuccess(PreLoader& preloader, const nlohmann::json& first,
                               const std::string& isLoginWithOpenID,
                               const std::string& openIDDomain,
                               const std::function<void(LoginInfo&)>& ownFields) {
    preloader.loginInfo = LoginInfo::parse(first, isLoginWithOpenID, openIDDomain);
    preloader.setLoginToken(runtime::wire::textFromAny(first, "token"));
    if (!preloader.loginInfo) return;
    preloader.loginInfo->birth = "";
    if (ownFields) ownFields(*preloader.loginInfo);
    InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(*preloader.loginInfo);
    preloader.loginOK();
}

void LoginScreen::CallWebLogin(const std::string& isLoginWithOpenID,
                               const std::string& openIDDomain) {
    auto call = WebServiceControler::create(preloader_.webserviceInfo.wsPath());
    call->isAppendUID = false;
    WsCommand command;
    if (isLoginWithOpenID == "1") {
        const std::string uid =
            preloader_.loginInfo ? std::to_string(preloader_.loginInfo->userId) : std::string();
        command = {preloader_.webserviceInfo.renewTokenOpenIDParams(),
                   {uid, InfoStoredOnClientManager::getTokenOpenID()}};
    } else {
        preloader_.setLoginToken();
        command = {preloader_.webserviceInfo.loginOpenIdParamsProtectedCode(),
                   {StringUtils::encodeToByteString(InfoStoredOnClientManager::getNick()),
                    StringUtils::encodeToByteString(InfoStoredOnClientManager::getPass()),
                    isLoginWithOpenID, openIDDomain,
                    StringUtils::encodeToByteString(InfoStoredOnClientManager::getSecretCode())}};
    }
    std::weak_ptr<bool> alive = alive_;
    call->callWebService(std::move(command), [this, alive](const std::string& reply) {
        if (alive.lock()) onReLoginReply(reply);
    });
}

void LoginScreen::onReLoginReply(const std::string& text) {
    using namespace runtime::wire;
    preloader_.hideMask();
    const auto reply = parse(text);
    const int64_t status = reply ? int64FromAny(*reply, "status") : 0;
    const std::string message = reply ? textFromAny(*reply, "message") : "";
    if (status == WebServiceControler::STATUS_CLIENT_FAILURE) {
        // No answer at all: the start-up's error path, whose retry tries once more.
        backToLogin();
        preloader_.showStartUpError(message.empty() ? PreLoader::CANNOT_LOAD_WS : message,
                                    "the automatic re-login got no answer", [this] {
                                        auto stored =
                                            InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
                                        if (!stored) return;
                                        preloader_.loginInfo = std::move(*stored);
                                        preloader_.gotoMenuGame();
                                        preloader_.showMask();
                                        CallWebLogin(preloader_.loginInfo->isLoginWithOpenID,
                                                     preloader_.loginInfo->openIDDomain);
                                    });
        return;
    }
    const auto& first = reply ? firstData(*reply) : nlohmann::json();
    if (status != 1 || !preloader_.loginInfo) {
        if (first.is_object() && isOne(first, "IsAccountProtected")) {
            isShowSecret_ = true;
            preloader_.showNotify(PROTECTED_ACCOUNT);
            if (login_mc_) login_mc_->showSecretCode();
        } else {
            preloader_.showNotify(message.empty() ? PreLoader::CANNOT_LOAD_WS
                                                  : runtime::escapeHtmlText(message));
        }
        backToLogin();
        return;
    }
    auto& info = *preloader_.loginInfo;
    const auto field = [&](const char* key) { return textFromAny(first, key); };
    info.goldLogin = field("goldlogin");
    info.goldKhuyenMai = field("goldkm");
    info.goldVipPoint = field("goldvippoint");
    info.goldKhuyenMaiEvent = field("goldkm_evt");
    info.goldKhuyenMaiDangNhapHangNgay = field("goldkm_evt_login_daily");
    preloader_.setLoginToken(field("token"));
    if (!preloader_.loginInfo) return;
    auto& held = *preloader_.loginInfo;
    held.pub = static_cast<int32_t>(int64FromAny(first, "pub"));
    held.isShowForcePassword = isOne(first, "isShowForcePassword");
    held.isShowProtectAccount = isOne(first, "isShowProtectAccount");
    const auto& messages = member(first, "message");
    preloader_.showPopupGiveGoldLogin(
        field("goldlogin"), field("goldvippoint"), field("goldkm"), field("goldregister"),
        field("goldkm_evt"), field("goldkm_evt_login_daily"),
        messages.is_string() || messages.is_null() ? textFromAny(messages) : messages.dump(), "",
        "", field("messnotice"));
    preloader_.refeshGoldInLobby();
}

void LoginScreen::backToLogin() {
    // Nobody is signed in; the stored data stays for the login form and the next start.
    preloader_.loginInfo.reset();
    preloader_.setLoginToken();
    preloader_.gotoLoginScreen();
}

}  // namespace shell
