#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/ciphers/RC4.h"

namespace shell {

// The web-service text cipher: the shell's 255-state RC4 variant under its own key, the setting
// KEY_SETTING. Cipher text is two lower-case hex digits per character.
class WSRC4 {
  public:
    static constexpr const char* KEY_SETTING = "webService.rc4Key";

    // Throws std::logic_error when the setting is missing (its value is never put into the
    // message).
    WSRC4();

    std::string encrypt(std::string_view text);
    // Takes an optional "0x" prefix.
    std::string decrypt(std::string_view cipherText);
    // The sum of the text's character codes (16-bit units).
    static int64_t GetASCII(std::string_view text);

  private:
    std::string key_;
    RC4 rc4_;
};

}  // namespace shell
