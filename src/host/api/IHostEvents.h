#pragma once

#include <functional>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace host {

// What the player does goes up to the host as the kit's events (DealCardEvent,
// JoinBoardEvent, ...); what the host's own dialogs report comes back the same way.
class IHostEvents {
  public:
    virtual ~IHostEvents();

    virtual void dispatchEvent(runtime::Event& event) = 0;
    virtual runtime::ListenerHandle listen(const std::string& type,
                                           std::function<void(runtime::Event&)> handler) = 0;
};

}  // namespace host
