#pragma once

#include "games/shared/protocol/HandlerFactory.h"

namespace lieng {

// One handler of an incoming Liêng game message (parsePackage, checkValid, accept, in that
// order for each message), as every game's handlers are.
using InterfaceProtocol = games::MessageHandler;

}  // namespace lieng
