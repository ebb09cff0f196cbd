// The contracts' type information lives here, in the host module, so that every game module
// that implements them shares one copy.
#include "host/api/IGame.h"

#include "host/api/ICompoLuat.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "host/api/ShortChat.h"

namespace host {

IGame::~IGame() = default;
ICompoLuat::~ICompoLuat() = default;
IGameHost::~IGameHost() = default;
SeatPanel::~SeatPanel() = default;
ShortChat::~ShortChat() = default;

}  // namespace host
