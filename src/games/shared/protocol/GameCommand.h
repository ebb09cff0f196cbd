#pragma once

namespace games {

// The extension command every game's moves travel under (the server's answers come as "pm").
struct GameCommand {
    static constexpr const char* GAME = "g";
};

}  // namespace games
