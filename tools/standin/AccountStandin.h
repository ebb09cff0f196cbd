#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "WebStandin.h"

namespace standin {

// The web service's account commands, for the stand-in: the account login, the captcha,
// registration, the nick of an open-id account, the password change and the password recovery.
// The accounts are those of accounts.json of the data folder and the changes since the start
// (registrations, new passwords); what a command confirms is what the logins take from then
// on. Not thread-safe: the stand-in calls it under its lock.
//
//   login_v3      nick and pass (byte strings), code (the protection code of a protected one);
//   FncGetCapcha  a new captcha for the device ("did"): a generated PNG of a four-digit code,
//                 as a list of bytes;
//   register_v3   nick (escaped), pass (byte string), strDataInput (the answer to the last
//                 captcha shown to the same device, which the registration uses up); a taken
//                 nick, or a registration without its captcha, is refused;
//   checknick_v2  nick and email (escaped), auth (the provider's token, not empty);
//   changepass    email (the nick, escaped), oldpass and pass (byte strings); the server
//                 password the reply names stays the account's own;
//   forgetpass    email (escaped): known when an account's record has that e-mail.
// Replies carry "${TOKEN}" where the stand-in puts a fresh login token.
//
// The accounts as they stand are written to the shared file when one is given (and at the
// start), in the format of accounts.json: the game-server stand-in reads its accounts there.
class AccountStandin {
  public:
    explicit AccountStandin(std::filesystem::path accountsFile,
                            std::filesystem::path sharedFile = {});

    bool handles(const std::string& apiName) const;
    std::string answer(const WebStandin::Request& request);
    // The code the last captcha shows, "" when none is waiting for its answer.
    const std::string& captchaAnswer() const { return lastCaptcha_; }
    // The login reply's record of the account with that user id, as it stands.
    std::optional<nlohmann::json> record(int64_t userId) const;
    // Every account's record, as they stand.
    std::vector<nlohmann::json> records() const;

    // "116,101,115,116" -> "test"; anything else stays as it came.
    static std::string fromByteString(const std::string& text);
    // unescape() of ECMAScript, for the fields the client escapes (surrogates left as they are).
    static std::string unescape(const std::string& text);
    // The PNG of a code of digits.
    static std::string captchaPng(const std::string& digits);

  private:
    struct Account {
        std::string password;  // "" for an open-id account: no password logs in to it
        nlohmann::json data;   // the login reply's record
        std::optional<std::string> code, newCode;  // a protected account's
    };
    std::map<std::string, Account> accounts() const;
    std::string login(const WebStandin::Request& request) const;
    void share() const;
    // A new account, shared at once: its login record (user ids from firstUid on) with no token.
    nlohmann::json added(int firstUid, const std::string& nick, const std::string& email,
                         const std::string& password);

    std::filesystem::path file_;
    std::filesystem::path sharedFile_;
    std::map<std::string, Account> changed_;       // registered, or with a new password
    std::map<std::string, std::string> captchas_;  // by device: the code its captcha shows
    std::string lastCaptcha_;
    int serial_ = 0;
};

}  // namespace standin
