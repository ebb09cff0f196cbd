#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class Event;
class Shape;
class URLLoader;
class WebView;
}  // namespace runtime

namespace shell {

// The Google login of the desktop: the OAuth 2.0 authorisation-code flow in a web view of its
// own on a white sheet over the screen, the code exchanged for an access token, the e-mail read
// from the profile service and the portal login (LOGINOPENID_2, domain "google"). Addresses,
// the client id and the secret are settings (google.*).
class InputNickName_Popup;

class GoogleController : public runtime::Sprite {
  public:
    // What the controller uses of the shell and the login screen.
    struct Host {
        std::function<void(const std::string&)> showNotify;
        std::function<void()> startLoad;  // the shell's overlay over the whole screen
        std::function<void()> endLoad;
        std::function<void()> playSoundClick;
        std::function<void()> loginOK;  // the login success path's last step
        // A Google account without a portal nick: the nickname popup (platform 2).
        std::function<void(int platform, const std::string& token, const std::string& phone)>
            showNickNamePopup;
    };

    static constexpr const char* NOT_SUPPORTED = "Thiết bị không hỗ trợ";
    static constexpr const char* LOGIN_FAILED =
        "Đăng nhập Google không thành công. Vui lòng thử lại.";
    static constexpr const char* PAGE_FAILED =
        "Không mở được trang đăng nhập Google. Vui lòng kiểm tra kết nối mạng và thử lại.";
    static constexpr double STRIP = 91;  // design units above the page

    explicit GoogleController(Host host);
    ~GoogleController() override;

    void handleLogin();
    void show();
    void hide();
    void handleLogOut();
    void callWSToLogin(const std::string& email);

    std::string email;
    // The nickname popup of this controller, made by the shell on first need.
    std::shared_ptr<InputNickName_Popup> popUpInputNickName;

    const std::string& token() const { return token_; }
    runtime::WebView* webView() const { return view_.get(); }
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }

  private:
    void layout();
    std::string redirectUri() const;
    void onLocationChanging(runtime::Event& e);
    void onLoadError();
    void exchangeCode(const std::string& code);
    void onToken(const std::string& reply);
    void onProfile(const std::string& reply);
    void callBackLogin(const std::string& reply);
    void fail(const std::string& notice);

    Host host_;
    std::shared_ptr<runtime::WebView> view_;
    std::shared_ptr<runtime::Shape> sheet_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    std::shared_ptr<runtime::URLLoader> loader_;
    std::string token_;
    std::string state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
