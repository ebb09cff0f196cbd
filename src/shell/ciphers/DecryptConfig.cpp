/*
 * Turns configuration text into its enciphered form and back; escape comes before the cipher on
 * the way in, so unescape comes after it on the way out.
 */
#include "shell/ciphers/DecryptConfig.h"

#include <stdexcept>

#include "runtime/core/Settings.h"
#include "shell/ciphers/RC4.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {
RC4& cipher() {
    // One object serves all calls; each non-empty text sets its tables up anew from the key.
    static RC4 rc4;
    return rc4;
}
}  // namespace

std::string DecryptConfig::cipherKey() {
    std::string key = runtime::Settings::current().text(KEY_SETTING);
    if (key.empty())
        throw std::logic_error(std::string("the setting ") + KEY_SETTING + " is missing");
    return key;
}

std::string DecryptConfig::decryptData(std::string_view cipherText) {
    return decryptData(cipherText, cipherKey());
}

std::string DecryptConfig::decryptData(std::string_view cipherText, std::string_view key) {
    return StringUtils::unescape(cipher().decrypt(cipherText, key));
}

std::string DecryptConfig::encryptData(std::string_view text, std::string_view key) {
    return cipher().encrypt(StringUtils::escape(text), key);
}

}  // namespace shell
