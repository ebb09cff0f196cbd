#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lieng {

// The pieces of a comma-joined text; none for an empty text.
std::vector<std::string> splitAtComma(std::string_view text);
// A list of card-id lists (the deal's "lc": one list per player number).
std::vector<std::vector<int>> cardLists(const nlohmann::json& list);

}  // namespace lieng
