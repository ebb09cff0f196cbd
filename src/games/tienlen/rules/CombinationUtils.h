#pragma once

#include <cstddef>
#include <vector>

#include "games/shared/rules/Deck.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

// The building blocks of combinations that the rule book, the finders, the smart selection and
// the enumeration of plays share.
class CombinationUtils {
  public:
    CombinationUtils() = delete;

    static bool allFaces(const Cards& cards);
    static bool isTwo(int id) { return TienLenMNRule::getCardValue(id) == 2; }
    static bool sameValue(int a, int b) {
        return TienLenMNRule::getCardValue(a) == TienLenMNRule::getCardValue(b);
    }
    // v (the higher card's value) and w (the next lower card's) join in a run: v − 1 = w, or an
    // A directly above a K. A 2 joins nothing.
    static bool consecutive(int higherValue, int lowerValue) {
        return higherValue - 1 == lowerValue || (higherValue == 1 && lowerValue == 13);
    }

    static Cards sortedDesc(Cards cards);
    static Cards sortedAsc(Cards cards);
    // The greatest id, −1 for an empty list.
    static int highest(const Cards& cards);
    static bool holds(const Cards& cards, int id);
    static bool holdsValue(const Cards& cards, int value);
    // One card per value, 2s left out: the highest (or the lowest) id of each value; ascending.
    static Cards onePerValue(const Cards& cards, bool highestOfValue);
    // Every maximal run of three or more consecutive values, each ascending; the cards must
    // have distinct values (onePerValue).
    static std::vector<Cards> maximalRuns(const Cards& distinctValues);

    // Classification of faces sorted highest first (no copy, no allocation).
    static int pairsOfSortedDesc(const int* cards, size_t n);  // isDoiThong
    static bool straightOfSortedDesc(const int* cards, size_t n);
    static int typeOfSortedDesc(const int* cards, size_t n);

    // Beating by the types, counts and top cards of the two plays.
    // Same count: the same type with a higher top card, or the twos' form of the table's shape.
    static bool higherOfSameCount(int tableType, int tableTop, int playType, int playTop);
    // Different counts: the chops.
    static bool chops(int tableType, size_t tableCount, int playType, size_t playCount);
};

}  // namespace tlmn
