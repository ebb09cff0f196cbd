#include "shell/screens/login/Login_mc.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/WebServiceControler.h"
#include "shell/screens/login/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/utils/StringUtils.h"

namespace shell {

namespace {

constexpr double kPanelHeight = 430;

}  // namespace

Login_mc::Login_mc(PreLoader& preloader, bool showSecret)
    : AccountPanel(preloader, "Login_mc", kPanelHeight, [this] { onLogin(); }),
      isShowSecret(showSecret) {
    setName("login_mc");
    wireField("secret_txt", CODE_PLACEHOLDER);
    panel_->getChildByName("login_btn")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onLogin(); });
    setDefaultValue();
    if (isShowSecret)
        showSecretCode();
    else
        hideSecretCode();
}

void Login_mc::show() {
    setVisible(true);
    if (isShowSecret) showSecretCode();
}

void Login_mc::hide() {
    setVisible(false);
}

void Login_mc::setDefaultValue() {
    const std::string nick = InfoStoredOnClientManager::getNick();
    const std::string pass = InfoStoredOnClientManager::getPass();
    if (nick.empty())
        field("nickName_txt")->setText(NICK_PLACEHOLDER);
    else
        prefill("nickName_txt", nick);
    auto password = field("password_txt");
    // A placeholder reads as text; what the player typed is masked.
    password->setDisplayAsPassword(!pass.empty());
    if (pass.empty())
        password->setText(PASS_PLACEHOLDER);
    else
        prefill("password_txt", pass);
}

void Login_mc::showSecretCode() {
    isShowSecret = true;
    field("secret_txt")->setVisible(true);
    panel_->getChildByName("bgInputSecret")->setVisible(true);
    field("secret_txt")->setText(CODE_PLACEHOLDER);
}

void Login_mc::hideSecretCode() {
    isShowSecret = false;
    field("secret_txt")->setVisible(false);
    panel_->getChildByName("bgInputSecret")->setVisible(false);
    field("secret_txt")->setText(CODE_PLACEHOLDER);
}

void Login_mc::onLogin() {
    preloader_.playSoundClick();
    std::string nick, pass;
    if (!readCredentials(nick, pass)) return;
    const std::string code = isShowSecret ? typed("secret_txt", CODE_PLACEHOLDER) : "";
    if (auto* s = stage()) s->setFocus(nullptr);
    preloader_.setLoginToken();
    auto call = WebServiceControler::create(preloader_.webserviceInfo.wsPath());
    call->isAppendUID = false;
    std::weak_ptr<bool> alive = alive_;
    call->callWebService({preloader_.webserviceInfo.loginOpenIdParamsProtectedCode(),
                          {StringUtils::encodeToByteString(nick),
                           StringUtils::encodeToByteString(pass), "0", "", code}},
                         [this, alive, pass, code](const std::string& reply) {
                             if (alive.lock()) onReply(reply, pass, code);
                         });
    startLoad();
}

void Login_mc::onReply(const std::string& text, const std::string& rawPass,
                       const std::string& code) {
    using namespace runtime::wire;
    preloader_.endLoad();
    const auto reply = parse(text);
    const auto& first = reply ? firstData(*reply) : nlohmann::json();
    if (!reply || int64FromAny(*reply, "status") != 1 || !first.is_object()) {
        const std::string message = reply ? textFromAny(*reply, "message") : "";
        preloader_.showNotify(message.empty() ? PreLoader::CANNOT_LOAD_WS
                                              : runtime::escapeHtmlText(message));
        if (!isShowSecret && first.is_object()) {
            if (isOne(first, "IsAccountProtected"))
                showSecretCode();
            else
                hideSecretCode();
        }
        return;
    }
    std::string newCode;
    if (isShowSecret && reply->at("data").size() > 1 && reply->at("data")[1].is_object())
        newCode = textFromAny(reply->at("data")[1], "NewSecurityCode");
    // Without a new code the one typed now, or else the stored one, stays the account's.
    const std::string secret = !newCode.empty() ? newCode
                               : !code.empty()  ? code
                                                : InfoStoredOnClientManager::getSecretCode();
    LoginScreen::loginSuccess(preloader_, first, "0", "", [&](LoginInfo& info) {
        info.rawPass = rawPass;
        info.secretCode = secret;
    });
    // Drawn apart from the notice popup, so the login's own notices cannot replace the code.
    if (!newCode.empty()) preloader_.showNativeAlert(NEW_CODE + newCode);
    hide();
    field("secret_txt")->setText(CODE_PLACEHOLDER);
}

}  // namespace shell
