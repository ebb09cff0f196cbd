#pragma once

#include <memory>
#include <string>

#include "shell/screens/login/AccountPanel.h"

namespace shell {

// The account login panel: nick, password and, for a protected account, the protection code.
// A field shows its placeholder as its text; a field that still shows it counts as empty.
class Login_mc : public AccountPanel {
  public:
    static constexpr const char* CODE_PLACEHOLDER = "Mã bảo mật";
    static constexpr const char* NEW_CODE = "Mã bảo vệ tài khoản mới là: ";

    Login_mc(PreLoader& preloader, bool isShowSecret);

    void show();
    void hide();
    // Nick and password from the stored data, or their placeholders.
    void setDefaultValue();
    void showSecretCode();
    void hideSecretCode();
    void onLogin();

    bool isShowSecret = false;

  private:
    void onReply(const std::string& text, const std::string& rawPass, const std::string& code);
    // The new protection code: a native alert on phones and tablets, the notice popup on the
    // desktop.
    void tellNewCode(const std::string& text);
};

}  // namespace shell
