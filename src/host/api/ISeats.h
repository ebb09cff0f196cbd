#pragma once

#include <memory>
#include <string>

#include "sorv/entities/Room.h"

namespace host {

class SeatPanel;
class ShortChat;

// The host's seat panels and board widgets a game places on its table.
class ISeats {
  public:
    virtual ~ISeats();

    virtual std::shared_ptr<SeatPanel> createSeatPanel() = 0;
    // The short chat box a game shows on its board (hidden until its Show).
    virtual std::shared_ptr<ShortChat> createShortChat() = 0;
    // The game's seats laid out again from the room's players (IGame::updatePosition).
    virtual void updatePosition(const sorv::RoomPtr& room, bool hasEffect) = 0;
    // The lobby's board row shows the board as a two-player board, or not.
    virtual void updateSoloBoard(const std::string& boardId, bool isSolo) = 0;
};

}  // namespace host
