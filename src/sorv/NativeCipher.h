#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sorv {

// The platform's own payload cipher, handed to the socket library by whoever runs it (the shell
// at its start). inUse is asked for every frame; while it answers true, encrypt and decrypt
// take (text, key) and must return exactly what RC4::encrypt and RC4::decrypt return.
struct NativeCipher {
    std::function<bool()> inUse;
    std::function<std::string(std::string_view text, std::string_view key)> encrypt;
    std::function<std::string(std::string_view text, std::string_view key)> decrypt;
};

}  // namespace sorv
