#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FileText.h"
#include "runtime/core/Json.h"

namespace standin {

// The coins of the accounts as the game-server stand-in keeps them, in a file the web-service
// stand-in reads: {"<user id>": coin, ...}. The web service of the portal answers balances
// from the same store as the game server; the two stand-ins share this file for it.

// "2.500.000" or 120000 -> the amount.
inline double coinOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return 0;
    std::string digits;
    for (char c : v.get<std::string>())
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stod(digits);
}

inline void writeSharedCoins(const std::filesystem::path& file,
                             const std::map<int64_t, double>& coins) {
    if (file.empty()) return;
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [id, coin] : coins)
        all[std::to_string(id)] = coin;
    writeSharedFile(file, all.dump());
}

// Several game servers (one a game) keep the coins of one store: each writes only the accounts
// it changed and leaves the others' as they stand (`onlyNew`: only those the file lacks).
inline void mergeSharedCoins(const std::filesystem::path& file,
                             const std::map<int64_t, double>& coins, bool onlyNew = false) {
    if (file.empty()) return;
    auto all = runtime::tryParseJson(readFile(file)).value_or(nlohmann::json());
    if (!all.is_object()) all = nlohmann::json::object();
    bool changed = false;
    for (const auto& [id, coin] : coins) {
        const std::string key = std::to_string(id);
        if (onlyNew && all.contains(key)) continue;
        all[key] = coin;
        changed = true;
    }
    if (changed) writeSharedFile(file, all.dump());
}

// The coin the game-server stand-in keeps for the account, when it keeps one.
inline std::optional<double> sharedCoin(const std::filesystem::path& file, int64_t userId) {
    if (file.empty()) return std::nullopt;
    const auto all = runtime::tryParseJson(readFile(file)).value_or(nlohmann::json());
    const std::string key = std::to_string(userId);
    if (!all.is_object() || !all.contains(key) || !all.at(key).is_number()) return std::nullopt;
    return all.at(key).get<double>();
}

}  // namespace standin
