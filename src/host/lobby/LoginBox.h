#pragma once

// A developer's panel for logging in to a game server by hand; debug builds only.
#ifndef NDEBUG

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class PushButton;
class TextInput;
}  // namespace runtime

namespace host {

class GameLoader;

class LoginBox : public runtime::Sprite {
  public:
    // The e-mail and password are prefilled only from the developer's own settings file
    // (these keys); nothing is built in.
    static constexpr const char* EMAIL_SETTING = "debugLogin.email";
    static constexpr const char* PASSWORD_SETTING = "debugLogin.password";

    explicit LoginBox(GameLoader& gameLoader);
    ~LoginBox() override;

    std::shared_ptr<runtime::TextInput> txtUserId;
    std::shared_ptr<runtime::TextInput> txtEmail;
    // Masked.
    std::shared_ptr<runtime::TextInput> txtPassword;
    std::shared_ptr<runtime::TextInput> txtGameId;
    std::shared_ptr<runtime::TextInput> txtZone;
    std::shared_ptr<runtime::PushButton> btnLogin;

    // Connects when needed, then sends the login with the typed values as they are.
    void onLogin();

  private:
    std::shared_ptr<runtime::TextInput> input(int index, const std::string& value);

    GameLoader& gameLoader_;
};

}  // namespace host

#endif
