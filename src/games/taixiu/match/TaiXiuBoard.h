#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/TaiXiuMessages.h"

namespace taixiu {

// The dice board's state as the match keeps it: the running match's (banker, countdown, the
// pending list request, the dice) and what outlives a match (the own stake, the banker-left
// flag, the two histories).
struct TaiXiuBoard {
    // The running match's banker ("oid"); -1 until the first match.
    int64_t ownerId = -1;
    // The running countdown's length in seconds.
    int timerWaitingBetConfig = 25;
    // "ek" of the match, kept until the next clearing; never used.
    std::string encryptKey;
    // A bet-list request is pending, for the board tap named mousEventName.
    bool isSendGetListCuoc = false;
    std::string mousEventName;
    // The dice of the match as received, and read when they are three faces from 1 to 6.
    std::vector<std::string> listDiemOfDices;
    std::optional<DiceFaces> faces;
    std::vector<std::string> listNickNameRulan;
    // The server closed (or cancelled) the running match's betting: no bet popup opens until
    // the next match starts.
    bool bettingClosed = false;

    // The local user's total stake in the running match.
    double tienDaDat = 0;
    // The running match's banker has left the board.
    bool isNhaCaiLeave = false;
    // The ten-second voice played; never cleared while the game lives.
    bool alreadyPlaySoundLayTayRaNha = false;
    // The regular dealer's number.
    int currentGirlShakeDice = 1;
    MatchHistory history;
};

}  // namespace taixiu
