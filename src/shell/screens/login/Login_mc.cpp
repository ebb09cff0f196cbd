/*
 * Takes an account login from the panel's fields to the stored login data. onLogin() reads the
 * fields, sends one web service call and starts the loading state; onReply() ends that state, then
 * either shows a notice or hands the account to LoginScreen::loginSuccess() and hides the panel.
 * isShowSecret ties the steps together: it decides whether the code field is visible, whether its
 * text is sent and whether a new code is looked for in the reply. Replies are checked against
 * alive_, so one that arrives after the panel is destroyed is dropped.
 */
#include "shell/screens/login/Login_mc.h"

#include "kit/popups/CompoNotify.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/widgets/PopupController.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

constexpr double kPanelHeight = 430;

}  // namespace

Login_mc::Login_mc(PreLoader& preloader, bool showSecret)
    : AccountPanel(preloader, "Login_mc", kPanelHeight, [this] { onLogin(); }),
      isShowSecret(showSecret) {
    setName("login_mc");
    wireField("secret_txt", CODE_PLACEHOLDER);
    caretToEndWhenReached();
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

// Nick and password fall back separately: with a stored nick and no stored password, the first
// field shows the nick and the second its placeholder in plain text.
void Login_mc::setDefaultValue() {
    const std::string nick = InfoStoredOnClientManager::getNick();
    const std::string pass = InfoStoredOnClientManager::getPass();
    field("nickName_txt")->setText(nick.empty() ? NICK_PLACEHOLDER : nick);
    auto password = field("password_txt");
    // A placeholder reads as text; what the player typed is masked.
    password->setDisplayAsPassword(!pass.empty());
    password->setText(pass.empty() ? PASS_PLACEHOLDER : pass);
}

// Also wipes the code typed so far, so a call while the player is filling in the field makes them
// start again.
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
    // A hidden code field sends an empty code, whatever text it holds.
    const std::string code = isShowSecret ? typed("secret_txt", CODE_PLACEHOLDER) : "";
    if (auto* s = stage()) s->setFocus(nullptr);
    preloader_.setLoginToken();
    auto call = WebServiceControler::create(preloader_.webserviceInfo.wsPath());
    call->isAppendUID = false;
    // The callback keeps its own copies of password and code: the fields may have changed by the
    // time the reply comes, and what is stored must match what was sent.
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
    // An unreadable reply becomes a null JSON value here. That is no object, so the look at the
    // protection flag below is skipped for it.
    const auto& first = reply ? firstData(*reply) : nlohmann::json();
    if (!reply || int64FromAny(*reply, "status") != 1 || !first.is_object()) {
        const std::string message = reply ? textFromAny(*reply, "message") : "";
        preloader_.showNotify(message.empty() ? PreLoader::CANNOT_LOAD_WS
                                              : runtime::escapeHtmlText(message));
        // Only a panel without the code field reacts to the protection flag. Once the field is
        // shown, a refused login leaves it and the typed code in place, ready to be corrected.
        if (!isShowSecret && first.is_object()) {
            if (isOne(first, "IsAccountProtected"))
                showSecretCode();
            else
                hideSecretCode();
        }
        return;
    }
    // With "1111" typed and a second data entry carrying "2222", the code stored is "2222"; with a
    // single entry it stays "1111".
    std::string newCode;
    if (isShowSecret && reply->at("data").size() > 1 && reply->at("data")[1].is_object())
        newCode = textFromAny(reply->at("data")[1], "NewSecurityCode");
    // Without a new code, the code this login was let in with stays the account's: the next
    // start's automatic login sends the stored one. Nothing typed stores none, so the code of
    // an account logged in before is not kept for this one.
    const std::string secret = newCode.empty() ? code : newCode;
    // The lambda refers to locals of this method, so it must not be run after onReply() has
    // returned.
    LoginScreen::loginSuccess(preloader_, first, "0", "", [&](LoginInfo& info) {
        info.rawPass = rawPass;
        info.secretCode = secret;
    });
    if (!newCode.empty()) tellNewCode(NEW_CODE + newCode);
    hide();
    field("secret_txt")->setText(CODE_PLACEHOLDER);
}

void Login_mc::tellNewCode(const std::string& text) {
    if (PreLoader::isMobile()) return preloader_.showNativeAlert(text);
    // Queued ahead of the login's own notices, which come 600 ms later into the same popup,
    // and kept until it is closed: the player has to note the code before it goes.
    if (!preloader_.popUpController) return preloader_.showNotify(text);
    preloader_.popUpController->pushPopupItem(preloader_.compoNotify(), "ShowWithNoAutoOFF",
                                              {runtime::escapeHtmlText(text)});
}

}  // namespace shell
