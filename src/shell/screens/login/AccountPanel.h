#pragma once

#include <functional>
#include <memory>
#include <set>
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
    // Puts stored text into a field. Until the player changes it, the field selects all of it
    // when it gets the focus, so what is typed replaces it.
    void prefill(const char* name, const std::string& text);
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

  private:
    std::set<const runtime::TextField*> prefilled_;
};

}  // namespace shell
