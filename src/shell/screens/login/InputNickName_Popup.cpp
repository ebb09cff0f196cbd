#include "shell/screens/login/InputNickName_Popup.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/login/FaceBookController.h"
#include "shell/screens/login/GoogleController.h"
#include "shell/accounts/OpenIDDomain.h"
#include "shell/services/StringUtils.h"

namespace shell {

InputNickName_Popup::InputNickName_Popup(PreLoader& preloader)
    : AccountPopup(preloader, "popUpInputNickName", TextContentConstants::THONG_BAO,
                   "InputNickNameMC", 110, preloader.appScaleSize) {
    setUpForm({{"nickNameMC", NICK_PROMPT}, {"mobileMC", PHONE_PROMPT}},
              [this] { onSetNickName(); });
}

void InputNickName_Popup::show(int platform, const std::string& accessToken,
                               const std::string& phone) {
    setVisible(true);
    platformID = platform;
    accessToken_ = accessToken;
    panel_->getChildByName<runtime::TextField>("lblTitle")
        ->setText(
            platform == OpenIDDomain::FaceBookID ? "Bạn cần tạo tên nick cho tài khoản Facebook này"
            : platform == OpenIDDomain::GoogleID ? "Bạn cần tạo tên nick cho tài khoản Google+ này"
                                                 : "Bạn cần tạo tên nick cho tài khoản này");
    input("mobileMC")->setText(phone);
    setPrompt(input("nickNameMC"), NICK_PROMPT);
    setPrompt(input("mobileMC"), PHONE_PROMPT);
}

std::string InputNickName_Popup::getEmail() const {
    std::string email;
    const auto& services = preloader_.services();
    if (platformID == OpenIDDomain::FaceBookID) {
        if (services.faceBook) email = services.faceBook->emailFaceBook;
    } else if (services.google) {
        // The desktop signs in to Google through the web view.
        email = services.google->email;
    }
    return email == "null" ? "" : email;
}

void InputNickName_Popup::onSetNickName() {
    preloader_.playSoundClick();
    const std::string nick = input("nickNameMC")->text();
    if (nick.empty()) return preloader_.showNotify(NICK_EMPTY);
    // Refused before any call, with the reason.
    if (nick.find(' ') != std::string::npos) return preloader_.showNotify(NICK_HAS_BLANK);
    if (StringUtils::checkUnicode(nick)) return preloader_.showNotify(NICK_HAS_ACCENTS);
    if (auto* s = stage()) s->setFocus(nullptr);
    callWSToCheckNickName(nick);
}

void InputNickName_Popup::callWSToCheckNickName(const std::string& nick) {
    const std::string domain = OpenIDDomain::getDomainByID(platformID);
    const std::string email = getEmail();
    std::vector<std::string> values{StringUtils::escape(nick), StringUtils::escape(email),
                                    accessToken_, StringUtils::escape(input("mobileMC")->text()),
                                    StringUtils::escape(domain)};
    for (auto& f : AccountOrigin::fields(preloader_))
        values.push_back(std::move(f));
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService(
            {preloader_.webserviceInfo.apiTemplate("REGISTEROPENID_V2"), std::move(values)},
            [this, alive, domain, email](const std::string& reply) {
                if (alive.lock()) callBackRegisterOpenID(reply, domain, email);
            });
    AccountFlow::startLoad(preloader_);
}

void InputNickName_Popup::callBackRegisterOpenID(const std::string& text, const std::string& domain,
                                                 const std::string& email) {
    preloader_.endLoad();
    const auto reply = AccountReply::read(text);
    if (!reply.ok()) return preloader_.showNotify(reply.notice());
    // The provider's token is no password of ours: nothing of it is stored. The session is
    // renewed with the portal's own token.
    LoginScreen::loginSuccess(preloader_, reply.first, "1", domain, [&](LoginInfo& info) {
        info.email = email;
        info.rawPass = "";
    });
    hide();
}

}  // namespace shell
