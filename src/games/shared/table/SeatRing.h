#pragma once

#include "host/api/GameServices.h"

namespace games {

// The part of a card table's seats that does not depend on how a game shows them: how many
// seats the table has, who the local user is at it, what an empty seat's button offers and what
// a press on it asks of the host. Four seats unless the game says otherwise.
class SeatRing {
  public:
    static constexpr int DEFAULT_SEATS = 4;

    explicit SeatRing(const host::GameServices& services, int maxSeats = DEFAULT_SEATS)
        : services_(services), maxSeats_(maxSeats) {}
    virtual ~SeatRing() = default;

    // What the table uses of the host, handed to it when it was made.
    const host::GameServices& services() const { return services_; }
    // The most seats a board of the game has.
    int maxSeats() const { return maxSeats_; }
    bool localIsPlayer() const;
    bool localIsOwner() const;
    // An empty seat: locked on a locked board to all but its owner, else an invitation for a
    // player and a place to sit for a viewer.
    int emptySeatState(bool locked) const;
    // A press on an empty seat's button in that state: a viewer asks to sit, a player to invite.
    void pressSeat(int position, int state) const;

  private:
    host::GameServices services_;
    int maxSeats_;
};

}  // namespace games
