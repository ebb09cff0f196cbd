#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace binh {

// Command ids of the "g" requests and "pm" messages.
struct BXXCommand : games::GameCommand {
    static constexpr int RAND_CARD = 0;
    static constexpr int BINH_XONG = 1;
    static constexpr int DOI_BAI = 2;
    static constexpr int MAU_BINH = 3;
    static constexpr int VIEW_ALL = 4;
    static constexpr int DEAL_CARD_COMPLETE = 5;
    static constexpr int LIST_CARD_BINH = 8;
};

}  // namespace binh
