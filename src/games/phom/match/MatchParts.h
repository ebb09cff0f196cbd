#pragma once

#include "games/phom/match/InterfaceProtocol.h"

namespace games {
class MatchTimers;
}
namespace host {
struct GameServices;
}

namespace u {

class EffectHandler;
class U9LaBoard;
class U9LaPlay;
class U9LaRequests;
class U9LaTable;

// What the message handlers work on: the table, its match state and effects, the requests,
// the match's timers, the host's services and the match itself.
struct MatchParts {
    U9LaTable& table;
    U9LaBoard& board;
    EffectHandler& effects;
    U9LaRequests& requests;
    games::MatchTimers& timers;
    const host::GameServices& services;
    U9LaPlay& play;
};

// A handler of one message kind, made with the parts it works on.
class MatchHandler : public InterfaceProtocol {
  public:
    explicit MatchHandler(MatchParts parts) : m_(parts) {}

  protected:
    MatchParts m_;
};

}  // namespace u
