#pragma once

#include <functional>
#include <optional>

namespace xito {

// What the rules panel is told of the board it is shown for, read when the host asks the panel.
// A fact not wired reads as false or none.
struct XiToLuatHost {
    std::function<bool()> isLobbyScreen;
    // The current room group is VIP (room type 3).
    std::function<bool()> isVipRoom;
    // The joined room is a default room, its rules hold "3" and its id is in the host's list of
    // default max-stack boards; false while no room is joined.
    std::function<bool()> isDefaultMaxStackBoard;
    // The joined room's player count ("ttp"); none while no room is joined.
    std::function<std::optional<int>()> joinedRoomTotalPlayer;
};

}  // namespace xito
