#pragma once

#include <string>
#include <string_view>

namespace shell {

// Reads the packaged configuration texts: decipher with the shell's cipher key, then undo the
// escape() applied before they were enciphered.
class DecryptConfig {
  public:
    static std::string decryptData(std::string_view cipherText);
    // The inverse, for the build tool that produces the packaged texts.
    static std::string encryptData(std::string_view text, std::string_view key);
    static std::string decryptData(std::string_view cipherText, std::string_view key);

    // The cipher key setting shared with the stored login data; throws std::logic_error when the
    // setting is missing (its value is never put into the message).
    static std::string cipherKey();
    static constexpr const char* KEY_SETTING = "loginData.cipherKey";
};

}  // namespace shell
