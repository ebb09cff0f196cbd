#pragma once

#include "host/api/GameServices.h"

namespace host {

// Every service of the door in one object, as the host implements them. Games are handed the
// services one by one (GameServices); this face, and its accessor, are for what has not moved
// to them yet.
class IGameHost : public IScreen,
                  public ISession,
                  public IBoard,
                  public IBoardSettings,
                  public IMatchState,
                  public ISeats,
                  public IDialogs,
                  public ISounds,
                  public IHostEvents,
                  public IOutbox {
  public:
    ~IGameHost() override;
    // The host the game runs in; null while there is none.
    static IGameHost* getInstance();

    GameServices services() {
        return {*this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }
};

}  // namespace host
