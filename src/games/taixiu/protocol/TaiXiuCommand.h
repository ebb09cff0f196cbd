#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace taixiu {

// The command numbers under "cmd" of the game's "g" requests and "pm" messages.
struct TaiXiuCommand : games::GameCommand {
    static constexpr int DAT_CUOC = 0;
    static constexpr int GET_LIST_CUOC = 1;
    static constexpr int START_GAME = 2;
    static constexpr int WAITING_BET_TIME_OUT = 3;
    static constexpr int CANCEL_GAME = 6;
    static constexpr int LIST_USER_IN_ROOM = 10;
    static constexpr int LIST_5_RECENT_RESULT = 99;
    static constexpr int BUY_ITEM = 2000;
};

}  // namespace taixiu
