#pragma once

#include <nlohmann/json.hpp>

namespace games {

// The device's store of the tables' look that the games share, and its keys for the board type
// (modern or classic) and the card backs.
inline constexpr const char* INTERFACE_STYLE = "InterfaceStyle";
inline constexpr const char* BOARD_TYPE_KEY = "BoardType";
inline constexpr const char* BO_BAI_KEY = "BoBaiID";

// A display preference of the device's store: what the store keeps under the key, or else the
// fallback, which is kept from then on.
nlohmann::json storedPreference(const char* store, const char* key,
                                const nlohmann::json& fallback);
// The preference kept under the key.
void keepPreference(const char* store, const char* key, const nlohmann::json& value);

}  // namespace games
