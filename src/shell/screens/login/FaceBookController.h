#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace shell {

class FacebookExtension;
class InputNickName_Popup;
class PreLoader;

// Facebook for the shell, through the Facebook extension: the login turned into a portal login
// (LOGINOPENID_2, domain "facebook"), the friends who have the game for the friends panel, and
// the invitation dialog. Where the extension is not supported (the desktop) the login and the
// invitation do nothing and the friends fetch only ends the friends panel's wait. It shows
// nothing itself. The application id and the portal's address are settings (facebook.appId,
// portal.webUrl).
class FaceBookController : public runtime::Sprite {
  public:
    static inline const std::vector<std::string> PERMISSIONS = {"email"};
    static constexpr const char* PROFILE_FIELDS = "id,name,email,gender, birthday";

    explicit FaceBookController(PreLoader& preloader);
    ~FaceBookController() override;

    void handleLogin();
    void handleLogOut();
    void handleGetListFriendInstalledApp();
    void handleGetListFriend();
    void callWSToLogin(const std::string& email);

    // The e-mail Facebook gave at the last login, "" for none.
    std::string emailFaceBook;
    std::shared_ptr<InputNickName_Popup> popUpInputNickName;
    // The extension where it is supported, else null.
    FacebookExtension* facebook = nullptr;

  private:
    void onProfile(const nlohmann::json& reply);
    void callBackLogin(const std::string& text);
    // Runs a call into the extension; what it raises is traced and ends the operation.
    template <class Call>
    void guarded(const char* what, Call call);

    PreLoader& preloader_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
