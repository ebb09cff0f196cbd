#pragma once

#include "games/shared/protocol/GameCommand.h"

namespace u {

// Command ids under "cmd" of every "g" request and every "pm" message.
struct U9LaCommand : games::GameCommand {
    static constexpr int RAND_CARD = 0;     // message: the deal
    static constexpr int AUTO_WIN = 1;      // request: claim the deal's instant win
    static constexpr int DOWN_CARD = 2;     // request: discard; message: a discard
    static constexpr int AN_PHOM = 3;       // request: eat the previous discard; message: an eat
    static constexpr int HA_PHOM = 4;       // request: lay down; message: a lay-down
    static constexpr int DOI_PHOM = 5;      // request: change an eaten meld; message: a change
    static constexpr int GET_CARD = 6;      // request: draw; message: a draw
    static constexpr int GUI_NOI = 7;       // request: send cards; message: cards sent
    static constexpr int AUTO_MOVE = 10;    // request {"pn"}: a sender exists, no action calls it
    static constexpr int REMAIN_CARD = 12;  // message: remaining cards at the end
    static constexpr int UPDATE_TIEN_AN_GA_K = 13;  // message: coins of an eaten card
    static constexpr int LIST_PHOM_SELECT = 14;     // request: the set-or-run choice
    static constexpr int USER_REQUEST_U = 15;       // request: declare U
    static constexpr int USER_HAVE_U = 16;          // message: a player may declare U
    static constexpr int USER_RECONNECT = 17;  // request {"uid"}: unused; message: the snapshot
    static constexpr int USER_LEAVE = 50;      // message: a player left the match
    static constexpr int USER_U = 53;          // message: a player made U
    static constexpr int RETURN_CARD = 54;     // message: a refused discard or eat undone
    static constexpr int LIST_CARD_DOWN_PHOM = 55;  // message: the cards to lay down
    static constexpr int SKIP_SEND_CARD = 94;       // request: skip sending; message: skipped
};

}  // namespace u
