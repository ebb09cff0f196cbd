#pragma once

#include <memory>
#include <string>

#include "shell/screens/login/AccountPopup.h"

namespace shell {

// Password recovery: the web service sends a new password to the account's e-mail address,
// or the player calls the support number.
class PasswordRecoveryScreen : public AccountPopup {
  public:
    static constexpr const char* EMAIL_PLACEHOLDER = "Email";
    static constexpr const char* CHECK_MAIL = "Bạn vui lòng kiểm tra mail để nhận mật khẩu mới!";

    explicit PasswordRecoveryScreen(PreLoader& preloader);

    // Visible, with the e-mail field back to its placeholder.
    void show();
    void onClickNhan();
    void onCallHotline();

    // The support lines and the tap area over their number; null when the support phone text
    // was empty when the screen was made.
    const std::shared_ptr<runtime::TextField>& supportLines() const { return supportLines_; }
    const std::shared_ptr<runtime::Sprite>& hotlineArea() const { return hotlineArea_; }

  private:
    void addSupportLines(const std::string& phone);
    void callBackRequestPassword(const std::string& text);

    std::string phone_;
    std::shared_ptr<runtime::TextField> supportLines_;
    std::shared_ptr<runtime::Sprite> hotlineArea_;
};

}  // namespace shell
