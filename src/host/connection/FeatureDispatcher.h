#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/connection/IHandlerMessage.h"

namespace host {

// The server's feature messages, each to the one handler made for its command: no table, no
// dispatch (before the first login); the table is built once; a handler is made on the first
// message of its command and kept; "cws" and commands without a class are dropped.
class FeatureDispatcher {
  public:
    using Factory = std::unique_ptr<IHandlerMessage> (*)();
    using Table = std::vector<std::pair<std::string_view, Factory>>;
    using HandlerMap = std::map<std::string, std::unique_ptr<IHandlerMessage>, std::less<>>;

    // Keeps the table and the handlers of an earlier build.
    void build(const Table& table);
    bool built() const { return classes_ != nullptr; }
    // The handler of a command, made on first use; null without a table or a class.
    IHandlerMessage* handler(std::string_view command);
    // False when the message was dropped. A handler's exception is the handler's failure: it is
    // reported to onFailure and the message counts as dropped.
    bool dispatch(std::string_view command, const nlohmann::json& content);
    const HandlerMap& made() const { return made_; }

    std::function<void(std::string_view command, const char* what)> onFailure;

  private:
    std::unique_ptr<std::map<std::string, Factory, std::less<>>> classes_;
    HandlerMap made_;
};

}  // namespace host
