#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "games/chan/match/IProtocol.h"

namespace danhchan {

// Turns one server message into one handler call. One handler per command id, made on the
// first message of that id and kept as long as the factory (the module's life).
class ProtocolFactory {
  public:
    explicit ProtocolFactory(PlayMoveListener& listener) : listener_(listener) {}

    // One "pm": its handler reads, checks and applies it. A content without a numeric "cmd",
    // or an id without a handler, is dropped with a line in the debug log.
    void playMove(const nlohmann::json& content);
    // The handler of an id, made on first use; null for an id without one.
    IProtocol* getHandler(int cmd);
    size_t handlerCount() const { return listHandler_.size(); }

  private:
    std::unique_ptr<IProtocol> makeHandler(int cmd);

    PlayMoveListener& listener_;
    std::map<int, std::unique_ptr<IProtocol>> listHandler_;
};

}  // namespace danhchan
