#pragma once

#include <string>

namespace shell {

// The maker's RC4 extension: the Base64 text of standard RC4 over the UTF-8 bytes of a text,
// with a fresh key schedule every call. On this platform the socket library's own cipher
// serves the call, so the two paths cannot differ.
class AndroidRC4 {
  public:
    static std::string Encrypt(const std::string& text, const std::string& key);
    // Throws std::runtime_error when the input is not Base64.
    static std::string Decrypt(const std::string& text, const std::string& key);
    // False on Windows and on iOS, true elsewhere (Android, Linux, macOS).
    static bool isSupported();
};

}  // namespace shell
