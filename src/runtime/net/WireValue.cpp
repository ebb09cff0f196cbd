#include "runtime/net/WireValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace runtime::wire {

namespace {

const Json& nullValue() {
    static const Json v;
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

// The whole text as a decimal number (a blank one as 0), or NaN.
double textNumber(std::string_view text) {
    const std::string s(trim(text));
    if (s.empty()) return 0;
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return NaN;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() ? v : NaN;
}

}  // namespace

size_t tooDeepAt(std::string_view text) {
    return jsonTooDeepAt(text);
}

std::optional<Json> parse(std::string_view text) {
    if (trim(text).empty()) return Json::object();
    return tryParseJson(text);
}

const Json* at(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json* at(const Json& array, size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

const Json& member(const Json& object, std::string_view key) {
    const Json* v = at(object, key);
    return v ? *v : nullValue();
}

const Json& element(const Json& array, size_t index) {
    const Json* v = at(array, index);
    return v ? *v : nullValue();
}

const Json& firstData(const Json& reply) {
    return element(member(reply, "data"), 0);
}

double numberOrNaN(const Json& v) {
    return v.is_number() ? v.get<double>() : NaN;
}

int32_t int32Wrapped(const Json& v) {
    if (!v.is_number()) return 0;
    if (v.is_number_integer()) {
        // Two's-complement wrap of the low 32 bits.
        return static_cast<int32_t>(static_cast<uint32_t>(v.get<uint64_t>()));
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) return 0;
    const double cut = std::trunc(d);
    const double wrapped = std::fmod(cut, 4294967296.0);
    const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    return static_cast<int32_t>(static_cast<uint32_t>(positive));
}

bool truthy(const Json& v) {
    if (v.is_null()) return false;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) {
        const double d = v.get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v.is_string()) return !v.get_ref<const std::string&>().empty();
    return true;
}

std::string textOnly(const Json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

const Json& arrayOrEmpty(const Json& v) {
    static const Json empty = Json::array();
    return v.is_array() ? v : empty;
}

int64_t int64FromAny(const Json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX) ? v.get<int64_t>() : 0;
    if (v.is_number_integer()) return v.get<int64_t>();
    double d = 0;
    if (v.is_number())
        d = v.get<double>();
    else if (v.is_string())
        d = textNumber(v.get_ref<const std::string&>());
    else if (v.is_boolean())
        d = v.get<bool>() ? 1 : 0;
    if (!std::isfinite(d)) return 0;
    constexpr double limit = 9.2e18;
    if (d > limit || d < -limit) return 0;
    return static_cast<int64_t>(std::trunc(d));
}

double numberFromAny(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const double d = textNumber(v.get_ref<const std::string&>());
        return std::isnan(d) ? 0 : d;
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return 0;
}

std::string textFromAny(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (v.is_number()) return numberText(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return {};
}

bool switchOn(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) return !v.get_ref<const std::string&>().empty();
    return false;
}

bool isOne(const Json& v) {
    if (v.is_number()) return v.get<double>() == 1;
    return v.is_string() && v.get_ref<const std::string&>() == "1";
}

double looseNumber(const Json* v) {
    if (!v) return NaN;
    if (v->is_null()) return 0;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) return textNumber(v->get_ref<const std::string&>());
    return NaN;
}

int32_t looseInt32(const Json* v) {
    if (v && v->is_number()) return int32Wrapped(*v);
    const double d = looseNumber(v);
    return std::isnan(d) ? 0 : int32Wrapped(Json(d));
}

std::optional<std::string> looseText(const Json* v) {
    if (!v || v->is_null()) return std::nullopt;
    if (v->is_array() || v->is_object()) return v->dump();
    return textFromAny(*v);
}

bool looseTruth(const Json* v) {
    return v && truthy(*v);
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    if (value < 0) return "-" + numberText(-value);
    // The shortest digits that read back, then placed the original runtime's way: plain
    // decimals from 1e-7 up to 1e21, the exponent form ("1e+21", "1.5e-7") outside.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, size_t(r.ptr - buf));
    const size_t e = sci.find('e');
    std::string digits(sci.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    const int k = int(digits.size()), n = exponent + 1;
    if (k <= n && n <= 21) return digits + std::string(size_t(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    if (-6 < n && n <= 0) return "0." + std::string(size_t(-n), '0') + digits;
    std::string out = digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    return out + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// 2^63: a double of at least this magnitude is outside the 64-bit range (-2^63 itself is in).
constexpr double kInt64Limit = 9223372036854775808.0;

int64_t clampedInt64(double v, int64_t lo, int64_t hi, int64_t nanValue) {
    if (std::isnan(v)) return nanValue;
    constexpr double limit = kInt64Limit;
    const double cut = std::trunc(v);
    const int64_t whole = cut >= limit    ? std::numeric_limits<int64_t>::max()
                          : cut < -limit ? std::numeric_limits<int64_t>::min()
                                         : static_cast<int64_t>(cut);
    return std::clamp(whole, lo, hi);
}

int32_t clampedInt32(double v, int32_t lo, int32_t hi, int32_t nanValue) {
    return static_cast<int32_t>(clampedInt64(v, lo, hi, nanValue));
}

std::optional<int64_t> wholeWithin(double v, int64_t lo, int64_t hi) {
    if (!std::isfinite(v) || std::trunc(v) != v || v >= kInt64Limit || v < -kInt64Limit)
        return std::nullopt;
    const auto whole = static_cast<int64_t>(v);
    if (whole < lo || whole > hi) return std::nullopt;
    return whole;
}

Json fromNumber(double v) {
    if (std::isnan(v)) return nullptr;
    if (std::trunc(v) == v && std::fabs(v) < 9.2e18) return static_cast<int64_t>(v);
    return v;
}

}  // namespace runtime::wire
