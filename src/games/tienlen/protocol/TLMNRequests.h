#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "games/shared/protocol/BuildKind.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace host {
class IOutbox;
}

namespace tlmn {

// The moves the client sends, each as the extension command "g" through the host's outbox.
// Nothing is sent while the connection is down.
class TLMNRequests {
  public:
    // Not sent for a player number of 0 or less (a viewer, a user outside the match), nor
    // while the connection is down; the answer says whether the move went out.
    static bool sendDownCard(host::IOutbox& outbox, const Cards& cards, int playerNo,
                             const std::string& startTime);
    static bool sendPassPlay(host::IOutbox& outbox, int playerNo, const std::string& startTime);
    static bool sendAutoWin(host::IOutbox& outbox);
    static bool sendLayLuot(host::IOutbox& outbox);

    // The data of the start request raised on the game host: the tester's deal list rides as
    // "lc" in debug builds only, so a released client never asks for its own cards.
    static nlohmann::json startOptions(const Cards& testDeal, bool debugBuild = games::kDebugBuild);
};

}  // namespace tlmn
