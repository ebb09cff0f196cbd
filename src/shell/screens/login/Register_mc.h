#pragma once

#include <memory>
#include <string>

#include "shell/screens/login/AccountPanel.h"

namespace runtime {
class Bitmap;
}

namespace shell {

// The registration panel: nick, password and, when the web service asks for one, the answer to
// a captcha picture. A successful registration logs the player in at once.
class Register_mc : public AccountPanel {
  public:
    static constexpr const char* CAPTCHA_PLACEHOLDER = "Mã xác nhận";
    static constexpr const char* ENTER_CAPTCHA = "Nhập mã captcha";
    // The captcha box inside the panel drawing, in its units.
    static constexpr double CAPTCHA_WIDTH = 216.05;
    static constexpr double CAPTCHA_HEIGHT = 66;

    explicit Register_mc(PreLoader& preloader);

    // Visible, with the placeholders in the fields; the nick hint and the captcha hidden until
    // a captcha reply shows them.
    void show();
    void hide();
    void getURLCaptcha();
    void onRegister();

    // A captcha picture was given and must be answered.
    bool isCaptchaRequired() const { return captchaRequired_; }
    const std::shared_ptr<runtime::Sprite>& captchaBox() const { return captchaBox_; }
    // The picture shown in the box, or null.
    const std::shared_ptr<runtime::Bitmap>& captchaPicture() const { return captchaPicture_; }

  private:
    void setPlaceholders();
    void showCaptcha(bool shown);
    void onCaptchaReply(const std::string& text);
    void onReply(const std::string& text, const std::string& rawPass);

    bool captchaRequired_ = false;
    std::shared_ptr<runtime::Sprite> captchaBox_;
    std::shared_ptr<runtime::Bitmap> captchaPicture_;
};

}  // namespace shell
