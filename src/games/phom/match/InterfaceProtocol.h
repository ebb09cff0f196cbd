#pragma once

#include "games/shared/protocol/HandlerFactory.h"

namespace u {

// One handler of an incoming game message (parsePackage, checkValid, accept, in that order for
// each message), as every game's handlers are. parsePackage sets every field it reads afresh,
// so nothing of an earlier message carries over.
using InterfaceProtocol = games::MessageHandler;

}  // namespace u
