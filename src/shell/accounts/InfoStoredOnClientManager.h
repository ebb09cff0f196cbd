#pragma once

#include <optional>
#include <string>

#include "shell/accounts/LoginInfo.h"

namespace shell {

// The login data of the last user on the device: the local store "InfoLoginByEmailAndPass",
// every text enciphered with the shell's cipher. The only code that reads or writes it; each
// write is on disk when it returns, unless the local storage refuses it (its lock held past the
// busy wait): then the change is logged as unsaved, read back as written, and tried again until
// the storage takes it. Nothing read or written here is ever logged.
class InfoStoredOnClientManager {
  public:
    static void saveInfoLoginByEmailAndPass(const LoginInfo& info);
    // nullopt unless both "email" and "pass" are stored.
    static std::optional<LoginInfo> getInfoLoginByEmailAndPass();
    static void saveNickNameAndPass(const std::string& nick, const std::string& rawPass);
    static void savePass(const std::string& pass);
    static void saveStateUpdateInformation(const std::string& birth);
    static void setCoin(double coin);
    static void setAvatarPath(const std::string& path);
    // Ignores "".
    static void setTokenOpenID(const std::string& token);
    static std::string getTokenOpenID();
    static std::string getNick();
    static std::string getEmail();
    static std::string getPass();
    static std::string getSecretCode();
    // Keeps only the nick, the protection code and the marker: after a sign-out the login form
    // offers the nick again, and no password is left on the device.
    static void clearSaveInfo();
    static void clearNickNameAndRawPass();
};

}  // namespace shell
