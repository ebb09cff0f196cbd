#pragma once

#include <array>
#include <optional>

#include "games/shared/betting/Cards.h"

namespace lieng {

// Liêng's card ids are the shared ones (2 lowest, aces at 48 to 51, 52 and 53 the back).
struct LiengRules {
    static constexpr const std::array<betting::Cards::Card, 52>& CARDS = betting::Cards::CARDS;

    static int getCardValue(int id) { return betting::Cards::getCardValue(id); }
    static int getCardStyle(int id) { return betting::Cards::getCardStyle(id); }
    // The shared card sprite the table draws for an id; none outside 0 to 53.
    static std::optional<int> getSSCardId(int id) { return betting::Cards::spriteId(id); }
};

}  // namespace lieng
