#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/shared/betting/PotLedger.h"

namespace lieng {

// The pot records of a "gdt" list: {"gci", "c", "lpn"}.
std::vector<betting::PotLedger::Record> potListFrom(const nlohmann::json& list);

}  // namespace lieng
