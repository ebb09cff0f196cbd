#pragma once

#include "games/shared/betting/TableCodes.h"
#include "games/shared/protocol/GameCommand.h"

namespace xito {

// Command ids of Xì tố game messages and requests, and the next-action codes ("nac").
struct XiToCommand : betting::TableCommands, games::GameCommand {
    static constexpr int ERROR_MESSAGE = -1;
    static constexpr int RAND_CARD = 0;
    static constexpr int THEO = 1;
    static constexpr int TO = 3;
    static constexpr int KHONG_TO = 4;
    static constexpr int UP_BO = 5;
    static constexpr int TEST = 6;
    static constexpr int PASS_PLAY = 25;
    static constexpr int DEAL_NEXT_CARD = 26;
    static constexpr int REMAIN_CARD = 27;
    static constexpr int LAT_BAI_TAY = 29;
    static constexpr int USER_FINISH = 51;
    static constexpr int END_MATCH = 54;
    static constexpr int GET_GAME_DATA = 105;
};

}  // namespace xito
