#pragma once

namespace games {

// What became of a game's request.
enum class RequestResult {
    SENT,
    NOT_A_PLAYER,   // no player number: nothing is sent, by the rules of the game
    NOT_CONNECTED,  // the connection is down: nothing went out, the player must be told
};

}  // namespace games
