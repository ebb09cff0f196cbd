#pragma once

#include <nlohmann/json.hpp>

namespace u {

// One handler of an incoming game message; for each message the dispatcher calls these in this
// order. A handler lives from one message of its command to the next: parsePackage sets every
// field it reads afresh, so nothing of an earlier message carries over.
class InterfaceProtocol {
  public:
    virtual ~InterfaceProtocol() = default;
    virtual void parsePackage(const nlohmann::json& content) = 0;
    // Whether the message is to be acted on.
    virtual bool checkValid() { return true; }
    // Applies the message to the match state and the table.
    virtual void accept() = 0;
};

}  // namespace u
