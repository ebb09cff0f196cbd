#pragma once

#include <string>
#include <string_view>

namespace sorv {

// The payload cipher: Base64 of standard RC4 (fresh key schedule per message) under the key
// shared with the game server, the setting "socket.payloadKey".
class RC4 {
  public:
    static constexpr const char* KEY_SETTING = "socket.payloadKey";

    static std::string key();
    // JSON text to payload text.
    static std::string encrypt(std::string_view text);
    // Payload text to JSON text; throws std::runtime_error when the payload is not Base64.
    static std::string decrypt(std::string_view text);
    // The same under another key (the platform's cipher extension takes its key as an argument).
    static std::string encrypt(std::string_view text, std::string_view key);
    static std::string decrypt(std::string_view text, std::string_view key);

    // The path chosen for each frame: the platform's cipher while it is in use (a phone),
    // otherwise encrypt/decrypt above.
    static std::string encipherPayload(std::string_view text);
    static std::string decipherPayload(std::string_view text);
};

}  // namespace sorv
