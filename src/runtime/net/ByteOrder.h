/*
 * Appends fixed-width integers to a byte string and reads them back, most significant byte first
 * whatever the host's order. The read functions check no length: the caller must guarantee enough
 * bytes at p.
 */
#pragma once

#include <cstdint>
#include <string>

// Big-endian numbers of the wire formats.
namespace runtime::bytes {

inline void appendU32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>((v >> 24) & 0xFF));
    out.push_back(static_cast<char>((v >> 16) & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

inline void appendU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

inline uint32_t readU32(const char* p) {
    // Plain char may be signed; without the cast a byte of 0xFF would widen to -1 and not to 255.
    auto b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

inline int32_t readI32(const char* p) {
    return static_cast<int32_t>(readU32(p));
}

inline uint16_t readU16(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

inline int8_t readI8(const char* p) {
    return static_cast<int8_t>(*p);
}

}  // namespace runtime::bytes
