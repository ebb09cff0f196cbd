/*
 * Turns loosely typed JSON into plain C++ values, falling back to a default where a value does not
 * fit. parse makes the tree without exceptions, member and firstData step into it, and the
 * conversion functions read the value found. Because a failed lookup yields a shared null, lookups
 * and conversions can be chained without checks in between.
 */
#include "shell/utils/JsonValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "shell/utils/StringUtils.h"

namespace shell::jsonv {

namespace {

// A static object, because member and firstData return references and need something lasting to
// refer to when nothing is found.
const json& nullValue() {
    static const json v;
    return v;
}

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The whole text as a decimal number, or NaN.
double textNumber(std::string_view text) {
    const std::string s(trim(text));
    if (s.empty()) return 0;
    // Shuts out forms that strtod would accept, such as "0x10", "inf" and "nan". The end check
    // below then rejects leftovers: "1-2" stops after the 1 and gives NaN, while "1e3" gives 1000.
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nan("");
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() ? v : std::nan("");
}

}  // namespace

std::optional<json> parse(std::string_view text) {
    if (trim(text).empty()) return json::object();
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// The reference points into object, so it must not be used after object is gone.
const json& member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullValue();
    const auto it = object.find(key);
    return it == object.end() ? nullValue() : *it;
}

const json& firstData(const json& reply) {
    const json& data = member(reply, "data");
    if (!data.is_array() || data.empty()) return nullValue();
    return data.front();
}

int64_t toInt(const json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    double v = 0;
    if (value.is_number())
        v = value.get<double>();
    else if (value.is_string())
        v = textNumber(value.get_ref<const std::string&>());
    else if (value.is_boolean())
        v = value.get<bool>() ? 1 : 0;
    if (!std::isfinite(v)) return 0;
    // Slightly below the int64_t maximum of about 9.22e18, so the cast below stays defined; larger
    // values give 0.
    constexpr double limit = 9.2e18;
    if (v > limit || v < -limit) return 0;
    return static_cast<int64_t>(std::trunc(v));
}

double toNumber(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const double v = textNumber(value.get_ref<const std::string&>());
        return std::isnan(v) ? 0 : v;
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return 0;
}

std::string toText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Integers are dumped directly, since a detour through double would lose digits above 2^53.
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return StringUtils::numberText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return {};
}

bool isOn(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // The content is not looked at, so "0" and "false" count as on.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return false;
}

// Text must match exactly: the number 1.0 passes, but "1.0", " 1" and true do not.
bool isOne(const json& value) {
    if (value.is_number()) return value.get<double>() == 1;
    return value.is_string() && value.get_ref<const std::string&>() == "1";
}

}  // namespace shell::jsonv
