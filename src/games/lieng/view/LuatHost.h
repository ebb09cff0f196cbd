#pragma once

#include <optional>

namespace lieng {

// What the rules panel reads of the game host: which screen it shows and the joined board.
class LuatHost {
  public:
    virtual ~LuatHost() = default;
    virtual bool isLobbyScreen() const = 0;
    // The joined room's player count (room variable "ttp"); none while no room is joined.
    virtual std::optional<int> joinedRoomTotalPlayer() const = 0;
};

}  // namespace lieng
