#pragma once

#include "host/api/IBoard.h"
#include "host/api/IBoardSettings.h"
#include "host/api/IDialogs.h"
#include "host/api/IHostEvents.h"
#include "host/api/IMatchState.h"
#include "host/api/IOutbox.h"
#include "host/api/IScreen.h"
#include "host/api/ISeats.h"
#include "host/api/ISession.h"
#include "host/api/ISounds.h"

namespace host {

// Everything a game may use of the host, handed to its main object when the host makes it.
// The host owns the services and outlives every game it makes.
struct GameServices {
    IScreen& screen;
    ISession& session;
    IBoard& board;
    IBoardSettings& settings;
    IMatchState& match;
    ISeats& seats;
    IDialogs& dialogs;
    ISounds& sounds;
    IHostEvents& events;
    IOutbox& outbox;
};

}  // namespace host
