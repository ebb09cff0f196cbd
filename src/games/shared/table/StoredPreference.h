#pragma once

#include <nlohmann/json.hpp>

namespace games {

// A display preference of the device's store: what the store keeps under the key, or else the
// fallback, which is kept from then on.
nlohmann::json storedPreference(const char* store, const char* key,
                                const nlohmann::json& fallback);
// The preference kept under the key.
void keepPreference(const char* store, const char* key, const nlohmann::json& value);

}  // namespace games
