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

constexpr double kPanelWidth = 656;
constexpr double kPanelHeight = 430;

}  // namespace

Login_mc::Login_mc(PreLoader& preloader, bool showSecret)
    : isShowSecret(showSecret),
      preloader_(preloader),
      darkLayer_(preloader.createMask(0, 0.4)),
      panel_(runtime::ClipLibrary::create("Login_mc")) {
    setName("login_mc");
    darkLayer_->setMouseEnabled(false);
    addChild(darkLayer_);
    const double s = preloader_.appScaleSize;
    panel_->setScaleX(s);
    panel_->setScaleY(s);
    panel_->setX((preloader_.fullScreenWidth() - kPanelWidth * s) / 2);
    panel_->setY((preloader_.fullScreenHeight() - kPanelHeight * s) / 2);
    addChild(panel_);

    wireField("nickName_txt", NICK_PLACEHOLDER);
    wireField("password_txt", PASS_PLACEHOLDER);
    wireField("secret_txt", CODE_PLACEHOLDER);
    // Enter released in the password field is a press of the login button.
    field("password_txt")
        ->addEventListener<runtime::KeyboardEvent>(runtime::KeyboardEvent::KEY_UP,
                                                   [this](runtime::KeyboardEvent& e) {
                                                       if (e.keyCode == runtime::Keyboard::ENTER)
                                                           onLogin();
                                                   });
    panel_->getChildByName("login_btn")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onLogin(); });
    panel_->getChildByName("close_btn")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            preloader_.playSoundClick();
            hide();
        });
    setDefaultValue();
    if (isShowSecret)
        showSecretCode();
    else
        hideSecretCode();
}

std::shared_ptr<runtime::TextField> Login_mc::field(const char* name) const {
    return panel_->getChildByName<runtime::TextField>(name);
}

void Login_mc::wireField(const char* name, const char* placeholder) {
    auto text = field(name);
    const bool secret = std::string(name) == "password_txt";
    std::weak_ptr<runtime::TextField> weak = text;
    // A field that shows its own placeholder is emptied when it gets the focus.
    text->addEventListener(runtime::FocusEvent::FOCUS_IN,
                           [weak, placeholder, secret](runtime::Event&) {
                               auto f = weak.lock();
                               if (!f) return;
                               if (f->text() == placeholder) f->setText("");
                               if (secret) f->setDisplayAsPassword(true);
                           });
}

std::string Login_mc::typed(const char* name, const char* placeholder) const {
    const std::string text = field(name)->text();
    return text == placeholder ? "" : text;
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
    field("nickName_txt")->setText(nick.empty() ? NICK_PLACEHOLDER : nick);
    auto password = field("password_txt");
    // A placeholder reads as text; what the player typed is masked.
    password->setDisplayAsPassword(!pass.empty());
    password->setText(pass.empty() ? PASS_PLACEHOLDER : pass);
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
    const std::string nick = typed("nickName_txt", NICK_PLACEHOLDER);
    const std::string pass = typed("password_txt", PASS_PLACEHOLDER);
    if (nick.empty() && pass.empty()) return;
    // A placeholder is never sent: one empty field stops the login with a word to the player.
    if (nick.empty() || pass.empty()) return preloader_.showNotify(FIELD_MISSING);
    if (StringUtils::checkUnicode(pass)) return preloader_.showNotify(PASSWORD_HAS_ACCENTS);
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
    preloader_.startLoad(0, 0, preloader_.fullScreenWidth(), preloader_.fullScreenHeight(),
                         preloader_.numChildren() - 1);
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
