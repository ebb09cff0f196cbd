#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/xito/rules/XiToBoard.h"

namespace xito {

// The start time as the board keeps it and every raise sends it back: a text as it is, a
// number as its decimal text; none for anything else.
std::optional<std::string> startTimeText(const nlohmann::json& value);
// A player list ("upi", "mt") for XiToBoard::updatePlayerInfo; none when it is not a list.
std::optional<std::vector<XiToBoard::Entry>> playerListFrom(const nlohmann::json& value);

}  // namespace xito
