#pragma once

#include "games/shared/betting/TableCodes.h"

namespace lieng {

// Command ids of Liêng game messages and requests, and the next-action codes ("nac").
struct LiengCommand : betting::TableCommands {
    static constexpr int START_GAME = 0;
    static constexpr int RAND_CARD = 1;
    static constexpr int THEO = 2;
    static constexpr int TO = 4;
    static constexpr int KHONG_TO = 5;
    static constexpr int UP_BO = 6;
    static constexpr int LAT_TAY = 8;
    static constexpr int CUOC_BIEN = 9;
    static constexpr int OPEN_CARD_FAKE = 30;
    static constexpr int END_MATCH = 55;
};

}  // namespace lieng
