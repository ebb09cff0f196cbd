#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace shell {

class PreLoader;

// The shell's first screen: the ways in, password recovery and the support menu; and the
// automatic re-login of the player whose login data the device holds.
class LoginScreen : public runtime::Sprite {
  public:
    static constexpr const char* PROTECTED_ACCOUNT =
        "Tài khoản này sử dụng mã bảo vệ. Vui lòng đăng xuất và sau đó đăng nhập lại";

    explicit LoginScreen(PreLoader& preloader);
    ~LoginScreen() override;

    void show();
    void hide();
    // Renews the stored user's login: the open-id flag "1" renews the stored token, any other
    // value logs in again with the stored nick, password and protection code. A refusal or no
    // answer ends on this screen with a notice; success releases the menu.
    void CallWebLogin(const std::string& isLoginWithOpenID, const std::string& openIDDomain);
    void updateUserData();

    const std::shared_ptr<runtime::DisplayObject>& hotlineAndFeedbackIcon() const {
        return hotlineAndFeedbackIcon_;
    }
    // Set once a re-login was refused because the account is protected.
    bool isShowSecret() const { return isShowSecret_; }

  private:
    void build();
    void onReLoginReply(const std::string& text);
    void backToLogin();

    PreLoader& preloader_;
    bool built_ = false;
    bool isShowSecret_ = false;
    std::shared_ptr<runtime::DisplayObject> hotlineAndFeedbackIcon_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
