/*
 * Takes a card out of a chi by position, moving later cards down one index.
 */
#include "games/maubinh/rules/Chi.h"

#include <stdexcept>

namespace binh {

void Chi::CardDelete(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cardList.size())
        throw std::out_of_range("Chi::CardDelete: no card at that index");
    cardList.erase(cardList.begin() + index);
}

}  // namespace binh
