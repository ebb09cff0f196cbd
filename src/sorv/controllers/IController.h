#pragma once

#include <cstdint>

#include "sorv/data/Message.h"

namespace sorv {

class IController {
  public:
    virtual ~IController() = default;
    virtual int32_t id() const = 0;
    virtual void setId(int32_t id) = 0;
    // May take parts of the message over (the extension controller moves the command's body
    // out): the client routes each received message to one controller, and nothing else reads
    // it afterwards.
    virtual void handleMessage(Message& message) = 0;
};

}  // namespace sorv
