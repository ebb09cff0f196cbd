#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace tlmn {

// The game's extension command and the ids its content carries in "cmd".
class TLMNCommand : public games::GameCommand {
  public:
    static constexpr int RAND_CARD = 0;
    static constexpr int AUTO_WIN = 1;
    static constexpr int DOWN_CARD = 2;
    static constexpr int PASS_PLAY = 3;
    static constexpr int USER_LEAVE = 4;
    static constexpr int USER_FINISH = 5;
    static constexpr int LIST_USER_FINISH = 6;
    static constexpr int REMAIN_CARD = 7;
    static constexpr int END_ROUND = 8;
    // There is no 9.
    static constexpr int NEXT_PLAYER = 10;
    static constexpr int ACTIVE_LAY_LUOT = 100;
    static constexpr int LAY_LUOT = 101;
    static constexpr int SUB_COIN_START_MATCH = 102;
};

}  // namespace tlmn
