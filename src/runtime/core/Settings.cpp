/*
 * Merges the user's JSON settings over the packaged defaults into one tree and answers typed
 * lookups by dotted key. The getters share find(): a missing key gives the caller's fallback
 * silently, a value of the wrong type gives it with a warning. One process-wide instance is filled
 * from the files on the first current(), so setCurrent() has to come before that to keep them from
 * being read.
 */
#include "runtime/core/Settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Paths.h"

namespace runtime {

namespace {

using nlohmann::json;

// Reads a settings file as a JSON object. The error texts name the file and the place only:
// the parser's own message quotes the text around the fault, which may be a secret.
json readObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("settings file " + file.string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    json values;
    try {
        values = parseJson(text.str());
    } catch (const json::parse_error& e) {
        throw std::runtime_error("settings file " + file.string() + " is not valid JSON (byte " +
                                 std::to_string(e.byte) + ")");
    }
    // Valid JSON such as [] is refused too, since merging and lookup both work on members by name.
    if (!values.is_object())
        throw std::runtime_error("settings file " + file.string() + " does not hold an object");
    return values;
}

// Objects merge key by key; any other value replaces what it overrides.
void mergeInto(json& target, const json& overrides) {
    // {"a":{"x":1,"y":2}} overridden by {"a":{"y":3}} keeps x and changes y. Arrays are replaced
    // whole, and a null override is stored as null rather than removing the key.
    for (const auto& [key, value] : overrides.items()) {
        auto at = target.find(key);
        if (at != target.end() && at->is_object() && value.is_object())
            mergeInto(*at, value);
        else
            target[key] = value;
    }
}

std::vector<std::string> splitKey(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        // At the last part dot is npos, and substr cuts the oversized count to what is left. "a.b"
        // gives "a" and "b"; an empty key gives one empty part.
        parts.emplace_back(key.substr(start, dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// The result points into root, so it holds only until that tree changes. Arrays are not entered,
// and a stored null counts as found.
const json* find(const json& root, std::string_view key) {
    const json* node = &root;
    for (const auto& part : splitKey(key)) {
        if (!node->is_object()) return nullptr;
        auto at = node->find(part);
        if (at == node->end()) return nullptr;
        node = &*at;
    }
    return node;
}

// Only the key is named: the value may be a secret.
void wrongType(std::string_view key, const char* wanted) {
    log::warn("setting " + std::string(key) + " is not " + wanted + "; the default is used");
}

std::optional<Settings>& currentSlot() {
    static std::optional<Settings> slot;
    return slot;
}

}  // namespace

Settings::Settings(nlohmann::json values) {
    if (values.is_object()) values_ = std::move(values);
}

Settings Settings::load(const std::filesystem::path& defaults,
                        const std::filesystem::path& overrides) {
    json values = readObject(defaults);
    std::error_code ec;
    // With the error code, a failed check counts as no override file instead of throwing.
    if (std::filesystem::exists(overrides, ec)) {
        try {
            // readObject() throws before the merge begins, so a broken file leaves the defaults
            // untouched.
            mergeInto(values, readObject(overrides));
        } catch (const std::exception& e) {
            log::warn(std::string(e.what()) + "; the user's settings are ignored");
        }
    }
    return Settings(std::move(values));
}

Settings Settings::loadDefault() {
    return load(paths::assetsDir() / "settings.json", paths::userConfigDir() / "settings.json");
}

Settings& Settings::current() {
    auto& slot = currentSlot();
    if (!slot) {
        // Called from anywhere, callbacks included: a missing packaged file leaves every
        // setting at its caller's fallback rather than throwing into the loop.
        try {
            slot = loadDefault();
        } catch (const std::exception& e) {
            log::error(std::string(e.what()) + "; running without settings");
            // The empty settings fill the slot, so later calls neither retry the files nor log
            // again.
            slot = Settings();
        }
    }
    return *slot;
}

void Settings::setCurrent(Settings settings) {
    // A filled slot is assigned in place: references handed out by current() stay valid and see
    // the new values.
    currentSlot() = std::move(settings);
}

bool Settings::has(std::string_view key) const {
    return find(values_, key) != nullptr;
}

std::string Settings::text(std::string_view key, const std::string& fallback) const {
    const json* v = find(values_, key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    wrongType(key, "a text");
    return fallback;
}

int64_t Settings::integer(std::string_view key, int64_t fallback) const {
    const json* v = find(values_, key);
    if (!v) return fallback;
    // This test comes first because is_number_integer() is also true for unsigned values; 2^63
    // would otherwise turn negative.
    if (v->is_number_unsigned()) {
        if (v->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
            return v->get<int64_t>();
    } else if (v->is_number_integer()) {
        return v->get<int64_t>();
    } else if (v->is_number_float()) {
        // 20000.0 is a whole number written by hand; 2.5 is not.
        const double d = v->get<double>();
        // The limit lies just below 2^63, so the cast cannot overflow. NaN fails the first test,
        // infinity the second.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
    }
    wrongType(key, "a whole number");
    return fallback;
}

double Settings::number(std::string_view key, double fallback) const {
    const json* v = find(values_, key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<double>();
    wrongType(key, "a number");
    return fallback;
}

bool Settings::boolean(std::string_view key, bool fallback) const {
    const json* v = find(values_, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    wrongType(key, "true or false");
    return fallback;
}

std::filesystem::path Settings::path(std::string_view key,
                                     const std::filesystem::path& fallback) const {
    const std::string given = text(key);
    // A missing key, an empty text and a wrong type all lead to the fallback, which is also placed
    // below the data folder if relative.
    std::filesystem::path p = given.empty() ? fallback : std::filesystem::path(given);
    if (p.is_relative()) p = paths::userDataDir() / p;
    return p;
}

nlohmann::json Settings::value(std::string_view key) const {
    const json* v = find(values_, key);
    // A missing key and a stored null look alike here; has() tells them apart.
    return v ? *v : json();
}

void Settings::set(std::string_view key, nlohmann::json value) {
    json* node = &values_;
    for (const auto& part : splitKey(key)) {
        // Turns the null that [] inserts for a new key into an object, and discards a plain value
        // in the way: setting "a.b" to 1 on {"a":5} gives {"a":{"b":1}}.
        if (!node->is_object()) *node = json::object();
        node = &(*node)[part];
    }
    *node = std::move(value);
}

}  // namespace runtime
