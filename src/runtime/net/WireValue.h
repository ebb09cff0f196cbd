#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Json.h"

// Reading values of received JSON: socket messages, web-service replies, downloaded and stored
// configuration. A missing key or element, a null, or a value of a type the conversion does not
// take reads as the conversion's default; nothing here throws on any input.
//
// Two families, because the system reads its two kinds of peer differently:
// - the socket messages take only a value of the expected JSON type (a text is no number);
// - the web service and the configuration files also read a text as a number and a number as
//   a text ("FromAny").
namespace runtime::wire {

using Json = nlohmann::json;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Texts nested deeper than this are refused (runtime/core/Json.h).
inline constexpr size_t kMaxNesting = kMaxJsonNesting;
// The byte at which the JSON text opens a container deeper than kMaxNesting, or npos.
size_t tooDeepAt(std::string_view text);

// A blank text gives an empty object; a text that is not JSON, or nested too deep, gives
// nullopt.
std::optional<Json> parse(std::string_view text);

// The value under key of an object, or element index of an array; nullptr when absent (a null
// that is there is found).
const Json* at(const Json& object, std::string_view key);
const Json* at(const Json& array, size_t index);
// The same, as a null when absent, for chained reads.
const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& array, size_t index);
// data[0] of a web-service reply, or null.
const Json& firstData(const Json& reply);

// --- socket messages ---
// A number as a 64-bit real; else NaN (no id).
double numberOrNaN(const Json& v);
// A number cut toward zero and wrapped like a 32-bit register; else 0.
int32_t int32Wrapped(const Json& v);
// false, 0, NaN, "" and null are false; anything else, objects and arrays too, is true.
bool truthy(const Json& v);
// A text as it is; else "".
std::string textOnly(const Json& v);
// The array itself; else an empty array.
const Json& arrayOrEmpty(const Json& v);

// --- web service and configuration ---
// A number cut toward zero, a text read as a decimal number, true as 1; else 0 (also beyond
// the 64-bit range).
int64_t int64FromAny(const Json& v);
// A number, a text read as a decimal number, true as 1; else 0.
double numberFromAny(const Json& v);
// A text as it is, a number in decimal (numberText), a boolean as "true"/"false"; else "".
std::string textFromAny(const Json& v);
// A switch: on for true, a number other than 0 and any non-empty text ("false" and "0" too);
// off for everything else.
bool switchOn(const Json& v);
// 1 or "1".
bool isOne(const Json& v);

// --- room and user variables, and the contents of the framework's feature messages ---
// A pointer: nullptr is a value the server never set (absent), which some readers tell apart
// from a null that is there.
// Absent NaN; null 0; a number itself; a text read as a decimal number ("" 0, anything else
// NaN); true 1, false 0; a list or an object NaN.
double looseNumber(const Json* v);
// looseNumber cut toward zero and wrapped to 32 bits; NaN (and absent, and null) 0.
int32_t looseInt32(const Json* v);
// Absent and null: no text; a number in its shortest decimal form; a boolean "true"/"false";
// a text as it is; a list or an object as JSON text.
std::optional<std::string> looseText(const Json* v);
// Absent, null, false, 0, NaN and "" false; anything else true ("0" and "false" too).
bool looseTruth(const Json* v);

// Every conversion also reads straight from a key of an object or an index of an array.
#define VTOLA_WIRE_FROM_CONTAINER(Type, name)                    \
    inline Type name(const Json& object, std::string_view key) { \
        return name(member(object, key));                        \
    }                                                            \
    inline Type name(const Json& array, size_t index) {          \
        return name(element(array, index));                      \
    }
VTOLA_WIRE_FROM_CONTAINER(double, numberOrNaN)
VTOLA_WIRE_FROM_CONTAINER(int32_t, int32Wrapped)
VTOLA_WIRE_FROM_CONTAINER(bool, truthy)
VTOLA_WIRE_FROM_CONTAINER(std::string, textOnly)
VTOLA_WIRE_FROM_CONTAINER(const Json&, arrayOrEmpty)
VTOLA_WIRE_FROM_CONTAINER(int64_t, int64FromAny)
VTOLA_WIRE_FROM_CONTAINER(double, numberFromAny)
VTOLA_WIRE_FROM_CONTAINER(std::string, textFromAny)
VTOLA_WIRE_FROM_CONTAINER(bool, switchOn)
VTOLA_WIRE_FROM_CONTAINER(bool, isOne)
#undef VTOLA_WIRE_FROM_CONTAINER
#define VTOLA_WIRE_LOOSE_FROM_CONTAINER(Type, name)              \
    inline Type name(const Json& object, std::string_view key) { \
        return name(at(object, key));                            \
    }
VTOLA_WIRE_LOOSE_FROM_CONTAINER(double, looseNumber)
VTOLA_WIRE_LOOSE_FROM_CONTAINER(int32_t, looseInt32)
VTOLA_WIRE_LOOSE_FROM_CONTAINER(std::optional<std::string>, looseText)
VTOLA_WIRE_LOOSE_FROM_CONTAINER(bool, looseTruth)
#undef VTOLA_WIRE_LOOSE_FROM_CONTAINER

// --- an outside number into an integer: the one checked conversion ---
// Every number that comes from outside (a message, a reply, a file) and is kept as an integer
// goes through one of these; a plain cast of a value beyond the integer's range is undefined.
// Cut toward zero and clamped into [lo, hi]; NaN gives nanValue.
int64_t clampedInt64(double v, int64_t lo = std::numeric_limits<int64_t>::min(),
                     int64_t hi = std::numeric_limits<int64_t>::max(), int64_t nanValue = 0);
int32_t clampedInt32(double v, int32_t lo = std::numeric_limits<int32_t>::min(),
                     int32_t hi = std::numeric_limits<int32_t>::max(), int32_t nanValue = 0);
// A whole number within [lo, hi]; none for a fraction, NaN or a value outside (refused).
std::optional<int64_t> wholeWithin(double v, int64_t lo, int64_t hi);

// A number as the original runtime prints it: whole values without a decimal point, the
// shortest text that reads back the same, "NaN", "Infinity", "-Infinity".
std::string numberText(double value);

// Ids and other numbers written to the wire: whole values as JSON integers, so the server reads
// {"i":12} and not {"i":12.0}; NaN as null.
Json fromNumber(double v);

// Two ids are the same id; NaN (no id) equals nothing, itself included.
inline bool sameId(double a, double b) {
    return a == b;
}

}  // namespace runtime::wire
