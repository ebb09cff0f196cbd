#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reading values the game server sent. A missing key or element, or a value of the wrong JSON
// type, reads as the conversion's default; nothing here throws on any input.
namespace sorv::wire {

using Json = nlohmann::json;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The value under key of an object, or element index of an array; nullptr when absent.
const Json* at(const Json& object, std::string_view key);
const Json* at(const Json& array, size_t index);

// number: a 64-bit real; absent or not a number gives NaN (no id).
double toNumber(const Json* v);
// integer: 32-bit signed, fractions cut toward zero, wrapped like a 32-bit register; absent or
// not a number gives 0.
int32_t toInteger(const Json* v);
// boolean: false, 0, NaN, "", null and absent are false; anything else is true.
bool toBoolean(const Json* v);
// text: a JSON text as it is; anything else gives "".
std::string toText(const Json* v);
// The array itself, or an empty array for anything else.
const Json& toArray(const Json* v);

inline double number(const Json& o, std::string_view key) {
    return toNumber(at(o, key));
}
inline double number(const Json& a, size_t i) {
    return toNumber(at(a, i));
}
inline int32_t integer(const Json& o, std::string_view key) {
    return toInteger(at(o, key));
}
inline int32_t integer(const Json& a, size_t i) {
    return toInteger(at(a, i));
}
inline bool boolean(const Json& o, std::string_view key) {
    return toBoolean(at(o, key));
}
inline bool boolean(const Json& a, size_t i) {
    return toBoolean(at(a, i));
}
inline std::string text(const Json& o, std::string_view key) {
    return toText(at(o, key));
}
inline std::string text(const Json& a, size_t i) {
    return toText(at(a, i));
}
inline const Json& array(const Json& o, std::string_view key) {
    return toArray(at(o, key));
}
inline const Json& array(const Json& a, size_t i) {
    return toArray(at(a, i));
}

// Ids and other numbers written to the wire: whole values as JSON integers, so the server reads
// {"i":12} and not {"i":12.0}; NaN as null.
Json fromNumber(double v);

// Two ids are the same id; NaN (no id) equals nothing, itself included.
inline bool sameId(double a, double b) {
    return a == b;
}

}  // namespace sorv::wire
