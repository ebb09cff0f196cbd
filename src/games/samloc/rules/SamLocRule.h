#pragma once

#include "games/samloc/rules/SamLocCombinationUtils.h"

namespace samloc {

// The rule book: cards, play types and finders (through its bases) and whether a play beats the
// play in force. The server and the other clients judge with the same rules, surprises included:
// equal values never beat whatever the suits, a straight ending K, A beats every straight of its
// length (another one ending K, A too), three and four 2s are never beaten.
struct SamLocRule : SamLocCombinationUtils {
    // Room types in which another player's card count is not shown dropping.
    static constexpr int VIPRoomTypeID = 3;
    static constexpr int ARoomTypeID = 2;

    // The new cards may be played on the table cards. Sorts both lists in place by id,
    // descending: callers rely on the order left behind.
    static bool checkToDown(CardList& tableCards, CardList& newCards);
    // checkToDown for lists already sorted by id, descending.
    static bool beatsSorted(const CardList& tableCards, const CardList& newCards);
    // Same number of cards, both sorted by id, descending.
    static bool isHigher(const CardList& tableCards, const CardList& newCards);
    // Another number of cards: a single 2 under a four or two fours, a pair of 2s under two fours.
    static bool isHigherSpecial(const CardList& tableCards, const CardList& newCards);
};

}  // namespace samloc
