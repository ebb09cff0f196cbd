#pragma once

#include <functional>
#include <optional>

namespace lieng {

// What the rules panel is told of the board it is shown for, read when the host asks the panel:
// whether the lobby shows and the joined room's player count (room variable "ttp"; none while
// no room is joined). A fact not wired reads as false or none.
struct LuatHost {
    std::function<bool()> isLobbyScreen;
    std::function<std::optional<int>()> joinedRoomTotalPlayer;
};

}  // namespace lieng
