#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// How the shell reads values of downloaded configuration and web-service replies: a missing key
// or a value of the wrong type reads as the default and never throws.
namespace shell::jsonv {

using nlohmann::json;

// An empty text gives an empty object; text that is not JSON gives nullopt.
std::optional<json> parse(std::string_view text);

// The member of an object, or null (for anything that is not an object holding key).
const json& member(const json& object, std::string_view key);
// data[0] of a reply, or null.
const json& firstData(const json& reply);

// A number truncated toward zero, a text read as a decimal number, true as 1; else 0.
int64_t toInt(const json& value);
// A number, or a text read as a number; else 0.
double toNumber(const json& value);
// A text as it is, a number in decimal, a boolean as "true"/"false"; else "".
std::string toText(const json& value);
// On for true, a number other than 0 and any non-empty text; off otherwise.
bool isOn(const json& value);
// 1 or "1".
bool isOne(const json& value);

}  // namespace shell::jsonv
