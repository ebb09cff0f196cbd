#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/display/Sprite.h"

namespace shell {

class Login_mc;
class PreLoader;
class Register_mc;
struct LoginInfo;

// The shell's first screen: the ways in (account login, registration, Facebook, Google),
// password recovery and the support menu; and the automatic re-login of the player whose login
// data the device holds.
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
    // Fills the account login panel's nick and password again from the stored data.
    void updateUserData();

    // The end of every successful login: the record from the reply's first data element, its
    // token, the flow's own fields, the record stored, then the shell's loginOK.
    static void loginSuccess(PreLoader& preloader, const nlohmann::json& first,
                             const std::string& isLoginWithOpenID, const std::string& openIDDomain,
                             const std::function<void(LoginInfo&)>& ownFields);

    const std::shared_ptr<runtime::DisplayObject>& hotlineAndFeedbackIcon() const {
        return hotlineAndFeedbackIcon_;
    }
    // Set once a re-login was refused because the account is protected.
    bool isShowSecret() const { return isShowSecret_; }
    const std::shared_ptr<Login_mc>& loginPanel() const { return login_mc_; }
    const std::shared_ptr<Register_mc>& registerPanel() const { return register_mc_; }

  private:
    void build();
    void onClick(runtime::Event& event);
    void openLoginPanel();
    void openRegisterPanel();
    void onReLoginReply(const std::string& text);
    void backToLogin();
    void place(const std::shared_ptr<runtime::DisplayObject>& element, double x, double y);

    PreLoader& preloader_;
    bool built_ = false;
    bool isShowSecret_ = false;
    std::shared_ptr<runtime::DisplayObject> hotlineAndFeedbackIcon_;
    std::shared_ptr<Login_mc> login_mc_;
    std::shared_ptr<Register_mc> register_mc_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
