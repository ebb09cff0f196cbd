/*
 * Binds the shell's 255-state cipher to a key read from the settings once, at construction, so a
 * later change of the setting does not reach an object already made.
 */
#include "shell/ciphers/WSRC4.h"

#include <stdexcept>

#include "runtime/core/Settings.h"
#include "runtime/text/TextUnits.h"

namespace shell {

WSRC4::WSRC4() : key_(runtime::Settings::current().text(KEY_SETTING)) {
    if (key_.empty())
        throw std::logic_error(std::string("the setting ") + KEY_SETTING + " is missing");
}

std::string WSRC4::encrypt(std::string_view text) {
    return rc4_.encrypt(text, key_);
}

std::string WSRC4::decrypt(std::string_view cipherText) {
    return rc4_.decrypt(cipherText, key_);
}

int64_t WSRC4::GetASCII(std::string_view text) {
    int64_t sum = 0;
    // "AB" gives 65 + 66 = 131; an empty text gives 0.
    for (const char16_t unit : runtime::utf16::toUnits(text))
        sum += unit;
    return sum;
}

}  // namespace shell
