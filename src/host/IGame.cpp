// The contracts' type information lives here, in the host module, so that every game module
// that implements them shares one copy.
#include "host/IGame.h"

#include "host/ICompoLuat.h"
#include "host/controllers/features/IHandlerMessage.h"

namespace host {

IGame::~IGame() = default;
ICompoLuat::~ICompoLuat() = default;

}  // namespace host
