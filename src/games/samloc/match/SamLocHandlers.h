#pragma once

#include <memory>

#include "games/shared/protocol/HandlerFactory.h"

namespace samloc {

class SamLocController;

// The handler class of each command the game reads; null for any other command. Each traces
// its message under the handler's name (the deal and the next turn excepted), keeps it as the
// protocol reads it and hands it to the match controller.
std::unique_ptr<games::MessageHandler> makeHandler(int command, SamLocController& controller);

}  // namespace samloc
