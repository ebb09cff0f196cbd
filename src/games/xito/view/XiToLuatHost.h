#pragma once

#include <optional>

namespace xito {

// What the rules panel reads of the game host.
class XiToLuatHost {
  public:
    virtual ~XiToLuatHost() = default;
    virtual bool isLobbyScreen() const = 0;
    // The current room group is VIP (room type 3).
    virtual bool isVipRoom() const = 0;
    // The joined room is a default room, its rules hold "3" and its id is in the host's list of
    // default max-stack boards; false while no room is joined.
    virtual bool isDefaultMaxStackBoard() const = 0;
    // The joined room's player count ("ttp"); none while no room is joined.
    virtual std::optional<int> joinedRoomTotalPlayer() const = 0;
};

}  // namespace xito
