#pragma once

#include "games/shared/table/CardPool.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

using Card_mc = games::Card_mc;

// The table's cards: the shared pool, reused by id until the next clear, with Tiến lên's
// conversion of its ids (53 and up: the back).
class CardPool : public games::CardPool {
  public:
    CardPool() : games::CardPool(&TienLenMNRule::getSSCardId) {}
};

}  // namespace tlmn
