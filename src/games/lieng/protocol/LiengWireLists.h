#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lieng {

// The pieces of a comma-joined text; none for an empty text.
std::vector<std::string> splitAtComma(std::string_view text);
// A list of card-id lists (the deal's "lc": one list per player number, at most the board's
// players), each at most a hand of ids of the deck.
std::vector<std::vector<int>> cardLists(const nlohmann::json& list);
// One hand's card ids (a snapshot's own cards): at most a hand of ids of the deck.
std::vector<int> handCards(const nlohmann::json& list, const char* what);

}  // namespace lieng
