#pragma once

#include "games/shared/table/CardPool.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

using Card_mc = games::Card_mc;

// The table's cards, reused by id until the next clear (game ids 53 and up: the back).
class CardPool : public games::CardPool {
  public:
    CardPool() : games::CardPool(&TienLenMNRule::getSSCardId) {}
};

}  // namespace tlmn
