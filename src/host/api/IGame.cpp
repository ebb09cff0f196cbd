// The contracts' type information lives here, in the door's library, so that the host and every
// game module that implements or uses them share one copy.
#include "host/api/IGame.h"

#include "host/api/GameModule.h"
#include "host/api/ICompoLuat.h"
#include "host/api/SeatPanel.h"
#include "host/api/ShortChat.h"

namespace host {

IGame::~IGame() = default;
ICompoLuat::~ICompoLuat() = default;
SeatPanel::~SeatPanel() = default;
ShortChat::~ShortChat() = default;
IScreen::~IScreen() = default;
ISession::~ISession() = default;
IBoard::~IBoard() = default;
IBoardSettings::~IBoardSettings() = default;
IMatchState::~IMatchState() = default;
ISeats::~ISeats() = default;
IDialogs::~IDialogs() = default;
ISounds::~ISounds() = default;
IHostEvents::~IHostEvents() = default;
IOutbox::~IOutbox() = default;
GameModule::~GameModule() = default;

}  // namespace host
