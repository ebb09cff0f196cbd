#pragma once

#include <array>
#include <string>
#include <string_view>

namespace shell {

// The shell's own stream cipher for stored login data and packaged configuration texts: RC4
// with a 255-entry state and every index taken modulo 255. Not the socket payload cipher.
//
// Cipher text is two lower-case hex digits per 16-bit unit of the text. A unit above 255 has no
// two-digit form; it is written as "u" and four hex digits, which never occurs in the two-digit
// form, so texts of codes 0 to 255 keep exactly that form and every text round-trips.
class RC4 {
  public:
    // "" for "". Throws std::invalid_argument for an empty key.
    std::string encrypt(std::string_view plain, std::string_view key);
    // Takes an optional "0x" prefix and digits of either case; an odd last digit is a value of
    // its own. "" for "".
    std::string decrypt(std::string_view cipherText, std::string_view key);

  private:
    void schedule(std::string_view key);
    int next();

    std::array<int, 255> s_{};
    std::array<int, 255> k_{};
    int i_ = 0;
    int j_ = 0;
};

}  // namespace shell
