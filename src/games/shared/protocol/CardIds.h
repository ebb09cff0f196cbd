#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/net/WireValue.h"

// Card ids in the server's messages, read one way by every game: only a card of the game's deck
// reaches its rules or its views.
namespace games {

// A card id as the socket messages carry it: a whole number from 0 to lastId; none for anything
// else (a text, a fraction, an id outside the deck).
inline std::optional<int> readCardId(const nlohmann::json& value, int lastId) {
    if (!value.is_number()) return std::nullopt;
    const auto id = runtime::wire::wholeWithin(value.get<double>(), 0, lastId);
    if (!id) return std::nullopt;
    return static_cast<int>(*id);
}

// The card ids of a list (anything but a list holds none). A value that is no card id is
// dropped, and so is whatever lies past maxCount (no hand or set of the game holds more); what
// was dropped leaves one trace, named by what (the game and the list).
inline std::vector<int> readCardIds(const nlohmann::json& list, int lastId, size_t maxCount,
                                    std::string_view what) {
    std::vector<int> ids;
    size_t damaged = 0;
    std::string first;
    for (const nlohmann::json& v : runtime::wire::arrayOrEmpty(list)) {
        const auto id = readCardId(v, lastId);
        if (id && ids.size() < maxCount) {
            ids.push_back(*id);
            continue;
        }
        if (!id && first.empty())
            first = v.is_object() ? "an object" : v.is_array() ? "a list" : v.dump().substr(0, 40);
        ++damaged;
    }
    if (damaged > 0) {
        const std::string line =
            std::string(what) + ": " + std::to_string(damaged) + " of " +
            std::to_string(list.size()) + " card ids dropped" +
            (first.empty() ? " (past " + std::to_string(maxCount) + ")" : " (first " + first + ")");
        runtime::log::warn(line);
    }
    return ids;
}

}  // namespace games
