#pragma once

#include "games/chan/match/IProtocol.h"
#include "games/shared/protocol/HandlerFactory.h"

namespace danhchan {

// The game's handler classes by command id: the table the match skeleton makes each command's
// handler from, on its first message (the handler is kept for every later one). Each hands
// what it accepts to the listener.
class ProtocolFactory {
  public:
    ProtocolFactory() = delete;

    // The handler class of a command; null for a command the game does not read.
    static std::unique_ptr<IProtocol> makeHandler(int32_t cmd, PlayMoveListener& listener);
    static games::HandlerFactory<IProtocol>::Table table(PlayMoveListener& listener);
};

}  // namespace danhchan
