#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace shell {

class PreLoader;

// The account login panel: nick, password and, for a protected account, the protection code.
// A field shows its placeholder as its text; a field that still shows it counts as empty.
class Login_mc : public runtime::Sprite {
  public:
    static constexpr const char* NICK_PLACEHOLDER = "Nickname";
    static constexpr const char* PASS_PLACEHOLDER = "Password";
    static constexpr const char* CODE_PLACEHOLDER = "Mã bảo mật";
    static constexpr const char* PASSWORD_HAS_ACCENTS = "Mật khẩu không được có dấu";
    static constexpr const char* FIELD_MISSING = "Vui lòng nhập đầy đủ tên đăng nhập và mật khẩu.";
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
    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    std::shared_ptr<runtime::TextField> field(const char* name) const;

  private:
    void wireField(const char* name, const char* placeholder);
    void onReply(const std::string& text, const std::string& rawPass, const std::string& code);
    // The field's text, "" while it shows its placeholder.
    std::string typed(const char* name, const char* placeholder) const;

    PreLoader& preloader_;
    std::shared_ptr<runtime::Sprite> darkLayer_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
