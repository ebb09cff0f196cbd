#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include "shell/accounts/PasswordChange.h"

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace kit {
class OnOffController;
}

namespace shell {

class PreLoader;
class ShellButton;

// The settings panel of the main menu ("CẤU HÌNH"): sound and vibration switches, and the
// password change of a portal account. Each switch lies in its row, and a tap anywhere on the
// row flips it.
class CompoCauHinh : public runtime::Sprite {
  public:
    static constexpr const char* OLD_PLACEHOLDER = "Mật khẩu cũ";
    static constexpr const char* NEW_PLACEHOLDER = "Mật khẩu mới";
    static constexpr const char* REPEAT_PLACEHOLDER = "Nhập lại mật khẩu";
    static constexpr const char* OPEN_ID = PasswordChange::OPEN_ID;
    static constexpr const char* EMPTY = PasswordChange::EMPTY;
    static constexpr const char* ACCENTS = PasswordChange::ACCENTS;
    static constexpr const char* MISMATCH = PasswordChange::MISMATCH;
    static constexpr const char* CHANGED = "Cập nhật thành công";

    explicit CompoCauHinh(PreLoader& preloader);
    ~CompoCauHinh() override;

    void show();
    void hide() { setVisible(false); }
    // -1 a field empty, -2 an accented character, -3 the repeat differs, 1 good.
    int checkValidateChangePass() const;
    // The change of the password, as the change button runs it (through onChangePassword).
    void changePassword();
    bool isChanging() const { return changing_; }

    std::function<void()> onChangePassword;
    std::function<void()> onLogOut;

    std::shared_ptr<ShellButton> btnSound, btnShake, btnChangePass, btnLogout;
    std::shared_ptr<kit::OnOffController> soundSwitch, shakeSwitch;
    std::shared_ptr<runtime::TextField> txtOldPass, txtNewPass, txRetNewPass;

  private:
    void onChangeReply(const nlohmann::json& reply, const std::string& newPass);

    PreLoader& preloader_;
    bool changing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
