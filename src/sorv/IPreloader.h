#pragma once

#include <string>
#include <string_view>

namespace sorv {

// What the socket library needs of the shell's entry object: the native payload cipher. Its
// calls must return exactly what RC4::encrypt and RC4::decrypt return for the same input.
class IPreloader {
  public:
    virtual ~IPreloader() = default;
    virtual bool isMobileDevice() const = 0;
    virtual std::string encryptRC4(std::string_view text, std::string_view key) const = 0;
    virtual std::string decryptRC4(std::string_view text, std::string_view key) const = 0;
};

}  // namespace sorv
