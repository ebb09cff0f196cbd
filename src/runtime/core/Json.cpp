/*
 * Scans raw text for excessive nesting before the parser builds any value. Both parse functions
 * run that scan first and differ in how they report failure: one throws, the other returns
 * nullopt.
 */
#include "runtime/core/Json.h"

namespace runtime {

size_t jsonTooDeepAt(std::string_view text) {
    size_t depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth check above keeps a stray closer from wrapping the unsigned count.
            --depth;
        }
    }
    return std::string_view::npos;
}

nlohmann::json parseJson(std::string_view text) {
    // The index counts from 0, the error's byte from 1: a 513th opening bracket at index 512 is
    // reported as byte 513.
    if (const size_t at = jsonTooDeepAt(text); at != std::string_view::npos)
        throw nlohmann::json::parse_error::create(113, at + 1, "nested too deeply", nullptr);
    return nlohmann::json::parse(text);
}

std::optional<nlohmann::json> tryParseJson(std::string_view text) {
    if (jsonTooDeepAt(text) != std::string_view::npos) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace runtime
