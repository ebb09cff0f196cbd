#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "WebStandin.h"

namespace standin {

// The web service's account commands, for the stand-in: the captcha, registration, the nick of
// an open-id account, the password change and the password recovery. The accounts are those
// of accounts.json of the data folder and the ones registered since the start. Not
// thread-safe: the stand-in calls it under its lock.
//
//   FncGetCapcha  a new captcha: a generated PNG of a four-digit code, as a list of bytes;
//   register_v3   nick (escaped), pass (byte string), strDataInput (the answer to the last
//                 captcha, which each registration uses up); a taken nick is refused;
//   checknick_v2  nick and email (escaped), auth (the provider's token, not empty);
//   changepass    email (the nick, escaped), oldpass and pass (byte strings);
//   forgetpass    email (escaped): known when an account's record has that e-mail.
// Replies carry "${TOKEN}" where the stand-in puts a fresh login token.
class AccountStandin {
  public:
    explicit AccountStandin(std::filesystem::path accountsFile);

    bool handles(const std::string& apiName) const;
    std::string answer(const WebStandin::Request& request);
    // The code the last captcha shows, "" when none is waiting for its answer.
    const std::string& captchaAnswer() const { return captcha_; }

    // "116,101,115,116" -> "test"; anything else stays as it came.
    static std::string fromByteString(const std::string& text);
    // The PNG of a code of digits.
    static std::string captchaPng(const std::string& digits);

  private:
    struct Account {
        std::string password;
        std::string email;
    };
    std::map<std::string, Account> accounts() const;
    bool taken(const std::string& nick) const;

    std::filesystem::path file_;
    std::map<std::string, Account> registered_;  // and accounts of the file with a new password
    std::string captcha_;
    int serial_ = 0;
};

}  // namespace standin
