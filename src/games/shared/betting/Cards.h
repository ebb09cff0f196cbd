#pragma once

#include <array>
#include <optional>

#include "games/shared/rules/Deck.h"

namespace betting {

// Card ids of Liêng and Xì tố: 0 to 47 are the values 2 to K, four ids a value in suit order
// (id = 4 × (value − 2) + suit − 1); 48 to 51 the aces; 52 and 53 are drawn as a card back.
// So the numeric order of the ids is the order of the values with the ace highest.
struct Cards : games::Suits {
    static constexpr int ACE = 1;
    static constexpr int FACE_DOWN = 52;
    static constexpr int HIDDEN = 53;
    // The shared card sprites number the back 52.
    static constexpr int SPRITE_BACK = 52;

    struct Card {
        int value;  // 1 (ace) to 13 (K)
        int suit;   // 1 to 4
    };
    // The 52 real cards by id.
    static const std::array<Card, 52> CARDS;

    // Value 1 to 13 and suit 1 to 4 of a real card; 0 for any other id.
    static int getCardValue(int id);
    static int getCardStyle(int id);
    // The value with the ace above the K (2 to 14); 0 for any other id.
    static int rank(int id);
    // The id of a value (1 to 13) and suit.
    static int idOf(int value, int suit);

    // The shared card sprite of an id: 4 × (value − 1) + suit − 1 with the ace as 1, the back for
    // 52 and 53; none for an id outside 0 to 53.
    static std::optional<int> spriteId(int id);
};

}  // namespace betting
