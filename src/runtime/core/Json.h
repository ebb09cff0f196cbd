#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// The one JSON reader for outside text: files, stored values, downloads and messages.
namespace runtime {

// Parsing takes any depth, but copying, printing, comparing and freeing a value recurse: a text
// nested a million deep would overflow the stack later, so deeper texts are refused.
inline constexpr size_t kMaxJsonNesting = 512;

// The byte at which the text opens a container deeper than kMaxJsonNesting, or npos.
size_t jsonTooDeepAt(std::string_view text);

// Throws nlohmann::json::parse_error for a text that is not JSON or is nested too deep; its
// byte field tells where (its message may quote the text, so it is no message for a log).
nlohmann::json parseJson(std::string_view text);

// nullopt for a text that is not JSON or is nested too deep.
std::optional<nlohmann::json> tryParseJson(std::string_view text);

}  // namespace runtime
