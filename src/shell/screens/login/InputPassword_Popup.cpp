#include "shell/screens/login/InputPassword_Popup.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/services/StringUtils.h"

namespace shell {

InputPassword_Popup::InputPassword_Popup(PreLoader& preloader)
    : AccountPopup(preloader, "popUpInputPass", TextContentConstants::THONG_BAO, "InputPasswordMC",
                   110, preloader.appScaleSize) {
    setUpForm({{"mobileMC", NEW_PASSWORD_PROMPT}, {"reInputMC", REPEAT_PROMPT}},
              [this] { onSetPassword(); });
}

void InputPassword_Popup::show() {
    setVisible(true);
    isRunningCallServer = false;
    panel_->getChildByName<runtime::TextField>("lblTitle")
        ->setText(TITLE_PREFIX + InfoStoredOnClientManager::getNick());
    setPrompt(input("mobileMC"), NEW_PASSWORD_PROMPT);
    // Phones have only the back key, which this popup blocks; the desktop build can close it.
    closeButton_->setVisible(!PreLoader::isMobile());
}

int InputPassword_Popup::checkValidateChangePass() const {
    const std::string pass = input("mobileMC")->text();
    if (pass.empty() || pass == NEW_PASSWORD_PROMPT) return -1;
    if (StringUtils::checkUnicode(pass)) return -2;
    if (pass != input("reInputMC")->text()) return -3;
    return 1;
}

void InputPassword_Popup::onSetPassword() {
    if (isRunningCallServer) return;
    preloader_.playSoundClick();
    const auto& info = preloader_.loginInfo;
    if (info && info->isLoginWithOpenID == "1") return preloader_.showNotify(OPEN_ID);
    if (const char* refusal = PasswordChange::refusal(checkValidateChangePass()))
        return preloader_.showNotify(refusal);
    if (!info) return;
    if (auto* s = stage()) s->setFocus(nullptr);
    const std::string newPass = input("mobileMC")->text();
    isRunningCallServer = true;
    std::weak_ptr<bool> alive = alive_;
    // The web-service client always answers: a reply, or its own failure when the server stays
    // silent past its time-out, so the flag never stays set.
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService({preloader_.webserviceInfo.apiTemplate("CHANGE_PASS"),
                          {StringUtils::escape(info->nickName),
                           StringUtils::encodeToByteString(InfoStoredOnClientManager::getPass()),
                           StringUtils::encodeToByteString(newPass)}},
                         [this, alive, newPass](const std::string& reply) {
                             if (alive.lock()) onCallBackUpdateAccount(reply, newPass);
                         });
}

void InputPassword_Popup::onCallBackUpdateAccount(const std::string& text,
                                                  const std::string& newPass) {
    isRunningCallServer = false;
    const auto reply = AccountReply::read(text);
    if (!reply.ok() || !preloader_.loginInfo) return preloader_.showNotify(reply.notice());
    preloader_.hidePopupInputPassword();
    auto& info = *preloader_.loginInfo;
    info.pass = runtime::wire::textFromAny(reply.first, "pass");
    info.isShowForcePassword = false;
    InfoStoredOnClientManager::saveNickNameAndPass(info.nickName, newPass);
    InfoStoredOnClientManager::savePass(info.pass);
    preloader_.loginScreen()->updateUserData();
    preloader_.askUserUpdateProfileAfterChangePassword();
}

}  // namespace shell
