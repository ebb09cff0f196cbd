#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sorv {

// JSON text to object and back, safe for empty and null input.
class SorvJson {
  public:
    // null gives ""; anything else its JSON text (invalid UTF-8 in texts is replaced, never
    // thrown).
    static std::string stringify(const nlohmann::json& value);
    // "" gives a new empty object; a text that is not JSON, or nested deeper than
    // runtime::wire::kMaxNesting, throws nlohmann::json::parse_error.
    static nlohmann::json parse(std::string_view text);
};

}  // namespace sorv
