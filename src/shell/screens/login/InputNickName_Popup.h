#pragma once

#include <string>

#include "shell/screens/login/AccountPopup.h"

namespace shell {

// The nick of a Facebook or Google account that has none yet: registered with the web service,
// then the player is logged in as by an open-id login.
class InputNickName_Popup : public AccountPopup {
  public:
    static constexpr const char* NICK_PROMPT = "Đặt tên nick";
    static constexpr const char* PHONE_PROMPT = "Số điện thoại";
    static constexpr const char* NICK_EMPTY = "Bạn chưa nhập NickName";
    static constexpr const char* NICK_HAS_BLANK = "Tên nick không được có khoảng trắng";
    static constexpr const char* NICK_HAS_ACCENTS = "Tên nick không được có dấu";

    explicit InputNickName_Popup(PreLoader& preloader);

    // platformID: 1 Facebook, 2 Google. The nick typed before stays.
    void show(int platformID, const std::string& accessToken, const std::string& phone = "");
    void onSetNickName();
    // The provider's e-mail of the platform, "" for none or "null".
    std::string getEmail() const;

    int platformID = 0;

  private:
    void callWSToCheckNickName(const std::string& nick);
    void callBackRegisterOpenID(const std::string& text, const std::string& domain,
                                const std::string& email);

    std::string accessToken_;
};

}  // namespace shell
