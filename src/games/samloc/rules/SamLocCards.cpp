/*
 * Maps game card ids to colours, picture ids and values, and sorts or searches lists of them.
 */
#include "games/samloc/rules/SamLocCards.h"

#include <algorithm>
#include <functional>

namespace samloc {

int SamLocCards::getColor(int id) {
    if (!games::isCard(id)) return 0;
    return CARDS[id].suit <= CHUON ? BLACK : RED;
}

// The picture order starts at the A, the game order at the 3: id 0, a 3 of suit 1, becomes (3 - 1)
// x 4 + 0 = 8.
int SamLocCards::getSSCardId(int id) {
    if (!games::isCard(id)) return FRAMEWORK_BACK;
    return (CARDS[id].value - 1) * 4 + (CARDS[id].suit - 1);
}

// Keeps order and length, with 0 for a face-down card, so indexes match the input.
std::vector<int> SamLocCards::changeListCardToListValueCard(const CardList& cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (int id : cards)
        values.push_back(getCardValue(id));
    return values;
}

bool SamLocCards::isExistInThisArr(int id, const CardList& list) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void SamLocCards::sortDescending(CardList& cards) {
    std::sort(cards.begin(), cards.end(), std::greater<>());
}

void SamLocCards::sortAscending(CardList& cards) {
    std::sort(cards.begin(), cards.end());
}

}  // namespace samloc
