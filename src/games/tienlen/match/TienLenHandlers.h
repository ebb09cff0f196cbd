#pragma once

#include <memory>

#include "games/shared/protocol/HandlerFactory.h"

namespace tlmn {

class GUIProcess;

// The handler of each command the game reads, for the controller's factory: the kind's message
// as the protocol reads it, handed to the controller's receiver of the kind (no controller:
// nothing is applied); null for any other command.
std::unique_ptr<games::MessageHandler> makeHandler(int command, GUIProcess* controller);

}  // namespace tlmn
