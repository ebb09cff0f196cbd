/*
 * Adds codes for card style, board type and a rule to the shared betting table sounds.
 */
#pragma once

#include "games/shared/betting/TableCodes.h"

namespace xito {

struct XiToConstants : betting::TableSounds {
    static constexpr int CARD_CLASSIC = 1;
    static constexpr int CARD_MODERN = 2;
    static constexpr int BOARDTYPE_HIENDAI = 1;
    static constexpr const char* RULE_MAX_TAY = "3";
};

}  // namespace xito
