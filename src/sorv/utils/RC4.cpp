/*
 * Turns message text into Base64 of RC4 output and back, reading the key from the settings on each
 * call that is not given one. The payload functions pick the native cipher or this one per call,
 * so both ends of a frame depend on the same key.
 */
#include "sorv/utils/RC4.h"

#include <stdexcept>

#include "runtime/core/Settings.h"
#include "runtime/net/Codec.h"
#include "sorv/SorvClient.h"

namespace sorv {

std::string RC4::key() {
    return runtime::Settings::current().text(KEY_SETTING);
}

std::string RC4::encrypt(std::string_view text) {
    return encrypt(text, key());
}

std::string RC4::decrypt(std::string_view text) {
    return decrypt(text, key());
}

std::string RC4::encrypt(std::string_view text, std::string_view key) {
    return runtime::codec::base64Encode(runtime::codec::rc4(key, text));
}

std::string RC4::decrypt(std::string_view text, std::string_view key) {
    // Base64 comes off first, as the cipher works on the raw bytes.
    auto bytes = runtime::codec::base64Decode(text);
    if (!bytes) throw std::runtime_error("payload is not Base64");
    return runtime::codec::rc4(key, *bytes);
}

std::string RC4::encipherPayload(std::string_view text) {
    if (auto* c = SorvClient::nativeCipher; c && c->inUse()) return c->encrypt(text, key());
    return encrypt(text);
}

std::string RC4::decipherPayload(std::string_view text) {
    if (auto* c = SorvClient::nativeCipher; c && c->inUse()) return c->decrypt(text, key());
    return decrypt(text);
}

}  // namespace sorv
