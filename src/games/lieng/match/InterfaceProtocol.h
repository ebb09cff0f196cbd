#pragma once

#include "games/shared/protocol/HandlerFactory.h"

namespace lieng {

class LiengMatch;
class LiengTable;

// One handler of an incoming Liêng game message (parsePackage, checkValid, accept, in that
// order for each message), as every game's handlers are; made by its match, which it applies
// the message to, and the table the match drives.
class InterfaceProtocol : public games::MessageHandler {
  public:
    explicit InterfaceProtocol(LiengMatch& match);

  protected:
    // The message in the match's trace, after the handler's name.
    void trace(const char* name, const nlohmann::json& content) const;

    LiengMatch* game;
    LiengTable* table;
};

}  // namespace lieng
