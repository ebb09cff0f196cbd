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
// Enter released in the nick field while the password is still empty goes on to the password
// (the desktop's moment for what a phone does when the nick's keyboard closes); in any other
// field it submits.
class AccountPanel : public runtime::Sprite {
  public:
    static constexpr double PANEL_WIDTH = 656;
    static constexpr const char* NICK_PLACEHOLDER = "Tên đăng nhập";
    static constexpr const char* PASS_PLACEHOLDER = "Mật khẩu";
    static constexpr const char* PASSWORD_HAS_ACCENTS = "Mật khẩu không được có dấu";
    static constexpr const char* FIELD_MISSING = "Vui lòng nhập đầy đủ tên đăng nhập và mật khẩu.";

    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    std::shared_ptr<runtime::TextField> field(const char* name) const;

  protected:
    // The panel of that clip layout, `height` design units tall. The clip has close_btn,
    // nickName_txt and password_txt; Enter released in any of its fields runs onEnter.
    AccountPanel(PreLoader& preloader, const char* clipName, double height,
                 std::function<void()> onEnter);

    void wireField(const char* name, const char* placeholder);
    // From now on a field reached by a press or by Tab has its caret at the end of its text
    // (on a phone the caret goes there when the keyboard opens).
    void caretToEndWhenReached();
    // The field's text, "" while it shows its placeholder.
    std::string typed(const char* name, const char* placeholder) const;
    // The nick and password typed, checked as every account form checks them: both empty stops
    // without a word, one empty or an accented password with a notice. False when stopped.
    // One empty field is stopped here, not sent: the call could only be refused, and it would
    // go out with a credential the player never typed.
    bool readCredentials(std::string& nick, std::string& pass) const;
    // The shell's overlay over the whole screen, on top.
    void startLoad() const;

    PreLoader& preloader_;
    std::shared_ptr<runtime::Sprite> darkLayer_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    bool caretToEnd_ = false;
};

}  // namespace shell
