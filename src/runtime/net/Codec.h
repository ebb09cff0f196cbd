#pragma once

#include <optional>
#include <string>
#include <string_view>

// Published codecs over OpenSSL. Byte strings are std::string.
namespace runtime::codec {

// MD5 digest as 32 lower-case hex digits (RFC 1321).
std::string md5Hex(std::string_view bytes);

// RFC 4648 standard alphabet with "=" padding.
std::string base64Encode(std::string_view bytes);
// nullopt when the text is not valid padded Base64.
std::optional<std::string> base64Decode(std::string_view text);

// Lower-case hex; decoding takes either case and fails on odd length or a non-hex digit.
std::string hexEncode(std::string_view bytes);
std::optional<std::string> hexDecode(std::string_view text);

// Standard RC4 (no keystream bytes dropped), from a fresh key schedule on every call; the same
// call enciphers and deciphers. Throws std::runtime_error when the cipher is unavailable or the
// key is empty.
std::string rc4(std::string_view key, std::string_view data);

}  // namespace runtime::codec
