#pragma once

#include "sorv/data/Message.h"

namespace sorv {

class IController;
class SorvClient;

// One system reply or notice. Handlers keep no state between messages.
class IHandlerResponseMessage {
  public:
    virtual ~IHandlerResponseMessage() = default;
    virtual void handleResponse(const Message& message, IController& controller,
                                SorvClient& client) = 0;
};

}  // namespace sorv
