#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace runtime {

// The program's settings: assets/settings.json, overridden key by key by settings.json in the
// user's config folder. Keys are dotted paths into the JSON ("socket.payloadKey").
// Values of secrets (keys, passwords) are never printed or logged by this class.
class Settings {
  public:
    Settings() = default;
    explicit Settings(nlohmann::json values);

    // Reads the defaults, then merges the override file when it exists. A missing or broken
    // defaults file throws std::runtime_error; a broken override file is logged and ignored.
    static Settings load(const std::filesystem::path& defaults,
                         const std::filesystem::path& overrides);
    // load() of <assets>/settings.json and <user config>/settings.json.
    static Settings loadDefault();

    // The process-wide settings; loadDefault() on first use unless set before.
    static Settings& current();
    static void setCurrent(Settings settings);

    bool has(std::string_view key) const;
    std::string text(std::string_view key, const std::string& fallback = {}) const;
    int64_t integer(std::string_view key, int64_t fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    bool boolean(std::string_view key, bool fallback = false) const;
    // A path setting; relative paths are taken from the user's data folder.
    std::filesystem::path path(std::string_view key, const std::filesystem::path& fallback) const;
    // The value at key, or null.
    nlohmann::json value(std::string_view key) const;

    // Sets one key (tests and the program's own choices); creates the objects on the way.
    void set(std::string_view key, nlohmann::json value);

    const nlohmann::json& all() const { return values_; }

  private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace runtime
