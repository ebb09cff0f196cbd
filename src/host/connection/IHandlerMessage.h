#pragma once

#include <nlohmann/json.hpp>

namespace host {

// One handler of a server feature message: made once per command, kept for the run. The
// content is whatever the server put under "p".
class IHandlerMessage {
  public:
    virtual ~IHandlerMessage();
    virtual void handleMessage(const nlohmann::json& content) = 0;
};

}  // namespace host
