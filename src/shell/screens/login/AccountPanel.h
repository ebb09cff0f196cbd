#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class PreLoader;

// What the login screen's two account panels share: a dark layer over the screen, the drawn
// panel scaled by the design scale and centred, and fields that hold their placeholder as text.
// A field that shows its own placeholder is emptied when it gets the focus, and reads as empty.
class AccountPanel : public runtime::Sprite {
  public:
    static constexpr double PANEL_WIDTH = 656;
    static constexpr const char* NICK_PLACEHOLDER = "Nickname";
    static constexpr const char* PASS_PLACEHOLDER = "Password";
    static constexpr const char* PASSWORD_HAS_ACCENTS = "Mật khẩu không được có dấu";
    static constexpr const char* FIELD_MISSING = "Vui lòng nhập đầy đủ tên đăng nhập và mật khẩu.";

    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    std::shared_ptr<runtime::TextField> field(const char* name) const;

  protected:
    // The panel of that clip layout, `height` design units tall. The clip has close_btn,
    // nickName_txt and password_txt; Enter released in the password field runs onEnter.
    AccountPanel(PreLoader& preloader, const char* clipName, double height,
                 std::function<void()> onEnter);

    void wireField(const char* name, const char* placeholder);
    // The field's text, "" while it shows its placeholder.
    std::string typed(const char* name, const char* placeholder) const;
    // The nick and password typed, checked as every account form checks them: both empty stops
    // without a word, one empty or an accented password with a notice. False when stopped.
    bool readCredentials(std::string& nick, std::string& pass) const;
    // The shell's overlay over the whole screen, on top.
    void startLoad() const;

    PreLoader& preloader_;
    std::shared_ptr<runtime::Sprite> darkLayer_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
