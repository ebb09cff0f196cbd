/*
 * Holds the few operations of a meld record that change or copy its card list. They touch only the
 * record's own lists, so a clone can be edited without affecting its source.
 */
#include "games/phom/rules/Phom.h"

#include <algorithm>
#include <functional>

namespace u {

Phom::Phom(int32_t id, int32_t cardAnId, int32_t playerNo, Cards listCards, bool isLAO,
           Cards appendCards, int32_t numGa)
    : id_(id),
      cardAnId_(cardAnId),
      listCards_(std::move(listCards)),
      playerNo_(playerNo),
      appendCards_(std::move(appendCards)),
      isLAO_(isLAO),
      numGa_(numGa) {}

void Phom::changeCardAnToThirdPosition() {
    if (cardAnId_ <= -1 || listCards_.empty()) return;
    const auto at = std::find(listCards_.begin(), listCards_.end(), cardAnId_);
    if (at == listCards_.end()) return;
    listCards_.erase(at);
    // Measured after the erase, so a short list stays in bounds: a pair has one card left, and the
    // eaten card goes to place 1, its end.
    const size_t place = std::min<size_t>(2, listCards_.size());
    listCards_.insert(listCards_.begin() + static_cast<std::ptrdiff_t>(place), cardAnId_);
}

void Phom::sort() {
    std::sort(listCards_.begin(), listCards_.end(), std::greater<>());
}

Phom Phom::clone() const {
    return Phom(id_, cardAnId_, playerNo_, listCards_, isLAO_, appendCards_, numGa_);
}

}  // namespace u
