#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class IPanelHost;

// The feedback form ("GÓP Ý"): a title and a content, checked and sent to the web service.
// The player is thanked only once the server has taken it; the texts stay for the whole run.
// Laid out on the 1280 x 720 design grid; the shell scales it.
class FeedBackScreen : public runtime::Sprite {
  public:
    static constexpr const char* NO_TITLE = "Chưa nhập tiêu đề";
    static constexpr const char* NO_CONTENT = "Chưa nhập nội dung";
    static constexpr const char* SHORT_CONTENT = "Nội dung phải hơn 10 ký tự";
    static constexpr const char* THANKS =
        "Gởi thành công, cám ơn bạn vì sự đóng góp này, chúc bạn chơi game vui vẻ";
    static constexpr const char* TITLE_HINT = "Nhập tiêu đề";
    static constexpr const char* CONTENT_HINT = "Nhập nội dung";
    // The content must be longer than this (in 16-bit units).
    static constexpr size_t MIN_CONTENT = 10;

    explicit FeedBackScreen(IPanelHost& shell);

    void show();
    void hide();
    void onSend();
    bool isSending() const { return sending_; }

    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    std::shared_ptr<runtime::TextField> field(const char* name) const;
    // The hint over an input ("promptFor" and the input's name).
    std::shared_ptr<runtime::TextField> prompt(const char* name) const;
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }

  private:
    void addPrompt(const char* name, const char* hint);

    IPanelHost& shell_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    bool sending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
