#pragma once

#include <memory>

#include "host/api/SSCard.h"

namespace u {

struct U9LaCards {
    // A busy card picture of the host's pool for a card id (U9LaRule::getSSCardId): -1 and
    // 52 show the back. The caller hands it back by setting it idle.
    static std::shared_ptr<host::SSCard> getSSCard(int id);
};

}  // namespace u
