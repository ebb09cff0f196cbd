#pragma once

#include <functional>
#include <vector>

#include "host/api/GameServices.h"
#include "sorv/entities/User.h"

namespace host {
class SeatPanel;
}

namespace lieng {

class LiengBoard;
class LiengTable;

// The seats of the Liêng table: panels for the seated players, turned so that the local player
// sits at the bottom, the empty-seat buttons with their states, the lock and the two-player
// layout. The match places the players; a re-layout never moves them in steps.
class LiengSeats {
  public:
    // What the seats ask of the match.
    struct Links {
        // The table is set up before its first seat.
        std::function<void()> initialise;
        // The local user sits at no seat after a layout.
        std::function<void()> localViewer;
        // The local user's panel was made by a layout, with his table stack.
        std::function<void(double stack)> ownPanelMade;
    };

    LiengSeats(const host::GameServices& services, LiengTable& table, LiengBoard& board,
               Links links);

    void updatePosition(const std::vector<sorv::UserPtr>& players);
    void addUserSit(double userId);
    void userLeave(double userId, int position);
    void setLockBoard(bool locked);
    void setPositionForSoloBoard(bool locked);
    // The seat's panel and widget off the table.
    void removeSeat(int position);

  private:
    int startPosition() const;
    void fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user);
    void arrangePositionElements(host::SeatPanel& panel, int index);
    void alignComponentsInCompoUserInfoPlay(host::SeatPanel& panel);
    void placeSeat(int position, int index);

    Links links_;
    host::GameServices services_;
    LiengTable& table_;
    LiengBoard& board_;
};

}  // namespace lieng
