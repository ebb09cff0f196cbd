/*
 * Hands both cipher directions to the socket library and decides by device whether the extension
 * counts as present.
 */
#include "shell/platform/AndroidRC4.h"

#include "runtime/platform/Device.h"
#include "sorv/utils/RC4.h"

namespace shell {

std::string AndroidRC4::Encrypt(const std::string& text, const std::string& key) {
    return sorv::RC4::encrypt(text, key);
}

std::string AndroidRC4::Decrypt(const std::string& text, const std::string& key) {
    return sorv::RC4::decrypt(text, key);
}

bool AndroidRC4::isSupported() {
    const auto& device = runtime::DeviceInfo::current();
    if (device.os.find("Windows") != std::string::npos) return false;
    // iOS is recognized by the manufacturer text, not by the os text.
    return device.manufacturer.find("iOS") == std::string::npos;
}

}  // namespace shell
