#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/maubinh/rules/PlayerTable.h"
#include "games/maubinh/rules/XapXamRule.h"
#include "games/maubinh/rules/XapXamUser.h"

// Reading the move messages into the rules' types, with the runtime's wire-value rules.
namespace binh {

// No list of a player's cards holds more: a hand.
inline constexpr size_t HAND_CARDS = 13;

// A card id sent as a number or a decimal text; -1 (no card) for anything outside 0..53.
int readCardId(const nlohmann::json& value);
// An array of card ids, at most a hand of them (the rest is dropped with a trace); anything
// else gives no cards.
Cards readCardIds(const nlohmann::json& value);

// A player list ("upi", "md"): entries with "uid", "pn" and "pos"; nullopt when the value is
// not an array (the list is absent).
std::optional<std::vector<PlayerInfo>> readPlayerList(const nlohmann::json& value);

// One player's "rs" entry into his record; missing values read as 0.
void readResultData(const nlohmann::json& entry, XapXamUser& user);

// The answer to a submit, a take-back or a declaration.
struct MoveAnswer {
    bool refused = false;  // "ec" present, with any value but null
    std::string message;   // "em"
    int playerNo = 0;      // "pn"
};
MoveAnswer readMoveAnswer(const nlohmann::json& content);

}  // namespace binh
