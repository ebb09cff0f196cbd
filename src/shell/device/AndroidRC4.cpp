/*
 * Passes text through RC4 and carries the result as Base64, so the cipher bytes travel as plain
 * characters; Decrypt undoes the two steps in reverse order.
 */
#include "shell/device/AndroidRC4.h"

#include <stdexcept>

#include "runtime/net/Codec.h"
#include "runtime/platform/Device.h"

namespace shell {

std::string AndroidRC4::Encrypt(const std::string& text, const std::string& key) {
    return runtime::codec::base64Encode(runtime::codec::rc4(key, text));
}

std::string AndroidRC4::Decrypt(const std::string& text, const std::string& key) {
    const auto bytes = runtime::codec::base64Decode(text);
    // Checked first, as there are no bytes to decipher otherwise.
    if (!bytes) throw std::runtime_error("the enciphered text is not Base64");
    return runtime::codec::rc4(key, *bytes);
}

bool AndroidRC4::isSupported() {
    const auto& device = runtime::DeviceInfo::current();
    if (device.os.find("Windows") != std::string::npos) return false;
    return device.manufacturer.find("iOS") == std::string::npos;
}

}  // namespace shell
