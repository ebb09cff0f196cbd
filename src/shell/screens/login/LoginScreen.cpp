#include "shell/screens/login/LoginScreen.h"

#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "runtime/ui/PushButton.h"
#include "shell/PreLoader.h"
#include "shell/WebServiceControler.h"
#include "shell/screens/login/InfoStoredOnClientManager.h"
#include "shell/utils/StringUtils.h"

namespace shell {

LoginScreen::LoginScreen(PreLoader& preloader) : preloader_(preloader) {
    auto icon =
        runtime::UIComponent::create<runtime::PushButton>("Hỗ trợ", [this](runtime::MouseEvent&) {
            preloader_.playSoundClick();
            preloader_.showPopUpHotLineAndFeedBack();
        });
    icon->setName("hotlineAndFeedbackIcon");
    hotlineAndFeedbackIcon_ = icon;
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        if (!built_) build();
    });
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::build() {
    built_ = true;
    auto& g = graphics();
    if (preloader_.backgroundDiamondBMD)
        g.beginBitmapFill(preloader_.backgroundDiamondBMD, {}, true, true);
    else
        g.beginFill(0x1F4E79);
    g.drawRect(0, 0, preloader_.fullScreenWidth(), preloader_.fullScreenHeight());
    g.endFill();
    auto icon = std::static_pointer_cast<runtime::PushButton>(hotlineAndFeedbackIcon_);
    icon->setSize(160, 48);
    icon->setScaleX(preloader_.appScaleSize);
    icon->setScaleY(preloader_.appScaleSize);
    icon->setX(preloader_.getScaleHorizontal(560));
    icon->setY(preloader_.getScaleVertical(650));
    addChild(icon);
}

void LoginScreen::show() {
    setVisible(true);
}

void LoginScreen::hide() {
    setVisible(false);
}

void LoginScreen::updateUserData() {}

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
