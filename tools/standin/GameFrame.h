#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/net/Codec.h"

namespace standin {

// One frame of the game protocol: [u32 length][i8 controller][i8 request][payload], the
// payload the Base64 text of the RC4-enciphered JSON text under the shared key.
inline std::string encodeFrame(const std::string& key, int controller, int request,
                               const nlohmann::json& content) {
    const std::string text =
        content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string payload = runtime::codec::base64Encode(runtime::codec::rc4(key, text));
    const auto length = static_cast<uint32_t>(payload.size() + 2);
    std::string out;
    out.reserve(payload.size() + 6);
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xff);
    out += static_cast<char>(controller & 0xff);
    out += static_cast<char>(request & 0xff);
    out += payload;
    return out;
}

// The JSON text of a payload; throws std::runtime_error when it is not Base64.
inline std::string decodePayload(const std::string& key, std::string_view payload) {
    const auto bytes = runtime::codec::base64Decode(payload);
    if (!bytes) throw std::runtime_error("payload is not Base64");
    return runtime::codec::rc4(key, *bytes);
}

}  // namespace standin
