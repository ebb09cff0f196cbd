#pragma once

#include <nlohmann/json.hpp>

namespace lieng {

// One handler of an incoming Liêng game message, called in this order for each message.
class InterfaceProtocol {
  public:
    virtual ~InterfaceProtocol() = default;
    // Copies the message's fields into the handler; touches nothing else.
    virtual void parsePackage(const nlohmann::json& content) = 0;
    // Whether the message is to be applied.
    virtual bool checkValid() { return true; }
    // Applies the message to the board and the table.
    virtual void accept() {}
};

}  // namespace lieng
