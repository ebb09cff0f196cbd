#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "games/samloc/rules/SamLocResult.h"

namespace samloc {

// The texts the game takes from its configuration text, each stored under its key there. A key
// that is missing reads as an empty text.
struct GameConfigCollection : SamLocTexts {
    struct Field {
        const char* key;
        std::string GameConfigCollection::*text;
    };
    // Every field with its key in the configuration text.
    static const std::array<Field, 19> FIELDS;

    GameConfigCollection() = default;
    // From the game's parsed configuration text.
    explicit GameConfigCollection(const nlohmann::json& config);
};

}  // namespace samloc
