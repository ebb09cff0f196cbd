/*
 * Decides whether one play beats another. Equal sizes are compared by play type and then by rank,
 * while different sizes can win only against a single 2 or a pair of 2s. Everything past
 * checkToDown relies on both lists being sorted by id descending.
 */
#include "games/samloc/rules/SamLocRule.h"

#include <algorithm>
#include <functional>

namespace samloc {

namespace {

std::vector<int> valuesDescending(const CardList& cards) {
    std::vector<int> values = SamLocCards::changeListCardToListValueCard(cards);
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

}  // namespace

bool SamLocRule::checkToDown(CardList& tableCards, CardList& newCards) {
    sortDescending(tableCards);
    sortDescending(newCards);
    return beatsSorted(tableCards, newCards);
}

bool SamLocRule::beatsSorted(const CardList& tableCards, const CardList& newCards) {
    if (tableCards.size() == newCards.size()) return isHigher(tableCards, newCards);
    return isHigherSpecial(tableCards, newCards);
}

bool SamLocRule::isHigher(const CardList& tableCards, const CardList& newCards) {
    const int t = getType(tableCards);
    const int n = getType(newCards);
    // An empty list has type 0, so the [0] reads below find a card.
    if (t == 0 || n == 0) return false;
    if (t == n && t != SANH) {
        // A higher id alone is not enough: it may be the same face value in another suit.
        return newCards[0] > tableCards[0] &&
               getCardValue(newCards[0]) != getCardValue(tableCards[0]);
    }
    if (t == SANH && n == SANH) {
        const std::vector<int> newValues = valuesDescending(newCards);
        // The A counts as 1 here, so Q-K-A has the same top value, 13, as J-Q-K and would not win
        // by the comparison below.
        if (isSanhHaveDzachInValue(newValues)) return true;
        return newValues.front() > valuesDescending(tableCards).front();
    }
    return (t == COC && n == COCHAI) || (t == DOI && n == DOIHAI) || (t == BA && n == BAHAI) ||
           (t == TUQUY && n == TUQUYHAI);
}

bool SamLocRule::isHigherSpecial(const CardList& tableCards, const CardList& newCards) {
    const int t = getType(tableCards);
    const int n = getType(newCards);
    if (t == COCHAI) return n == TUQUY || n == HAITUQUY;
    if (t == DOIHAI) return n == HAITUQUY;
    return false;
}

}  // namespace samloc
