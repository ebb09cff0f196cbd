#pragma once

#include <string>
#include "shell/accounts/PasswordChange.h"

#include "shell/screens/login/AccountPopup.h"

namespace shell {

// The forced password change: the player types the new password twice; it is sent with the
// stored old one, and on success the new credentials are stored and the mark that blocks the
// games is cleared.
class InputPassword_Popup : public AccountPopup {
  public:
    static constexpr const char* NEW_PASSWORD_PROMPT = "Mật khẩu mới";
    static constexpr const char* REPEAT_PROMPT = "Nhập lại mật khẩu mới";
    static constexpr const char* TITLE_PREFIX = "Cập nhật mật khẩu của ";
    static constexpr const char* OPEN_ID = PasswordChange::OPEN_ID;
    static constexpr const char* EMPTY = PasswordChange::EMPTY;
    static constexpr const char* ACCENTS = PasswordChange::ACCENTS;
    static constexpr const char* MISMATCH = PasswordChange::MISMATCH;

    explicit InputPassword_Popup(PreLoader& preloader);

    void show();
    // 1 valid; -1 empty, -2 accented, -3 the repeat differs.
    int checkValidateChangePass() const;
    void onSetPassword();

    // From the sending of the change until its reply (or its failure).
    bool isRunningCallServer = false;

  private:
    void onCallBackUpdateAccount(const std::string& text, const std::string& newPass);
};

}  // namespace shell
