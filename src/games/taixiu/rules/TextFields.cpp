/*
 * Cuts joined texts into fields and turns a field into a number or back, with each stricter reader
 * built on a looser one: cellId() calls whole(), which falls back on number().
 */
#include "games/taixiu/rules/TextFields.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace taixiu::textfields {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // The pieces are views into the caller's characters, so that text must outlive them. A
        // closing separator yields a last empty piece: "a;" split at ';' gives "a" and "".
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the isfinite test; stop != end turns away
    // trailing characters.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> whole(std::string_view text) {
    // Whole ids past 2^53 read exactly, not through a double.
    int64_t exact = 0;
    const char* end = text.data() + text.size();
    if (const auto [stop, ec] = std::from_chars(text.data(), end, exact);
        ec == std::errc() && stop == end && !text.empty())
        return exact;
    // Reached by forms such as "2.5" or "1e6", where the integer parse stops early.
    const auto value = number(text);
    // 2^63 itself is past the range; every double below it converts exactly.
    if (!value || !(std::fabs(*value) < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(std::trunc(*value));
}

std::optional<int> cellId(std::string_view text) {
    const auto value = whole(text);
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::string numberText(double value) {
    // Infinity equals its own trunc, so the size limit is what keeps it from the integer cast.
    if (std::trunc(value) == value && std::fabs(value) < 9e15)
        return std::to_string(static_cast<int64_t>(value));
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace taixiu::textfields
