#pragma once

#include <cstdint>

#include "sorv/data/Message.h"

namespace sorv {

class IController {
  public:
    virtual ~IController() = default;
    virtual int32_t id() const = 0;
    virtual void setId(int32_t id) = 0;
    virtual void handleMessage(const Message& message) = 0;
};

}  // namespace sorv
