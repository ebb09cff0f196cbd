#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "games/chan/match/IProtocol.h"
#include "games/shared/protocol/HandlerFactory.h"

namespace danhchan {

// Turns one server message into one handler call. One handler per command id, made on the
// first message of that id and kept as long as the factory (the module's life).
class ProtocolFactory {
  public:
    explicit ProtocolFactory(PlayMoveListener& listener);

    // One "pm": its handler reads, checks and applies it. A content without a numeric "cmd",
    // or an id without a handler, is dropped with a line in the debug log.
    void playMove(const nlohmann::json& content);
    // The handler of the content's "cmd" after it parsed the content; null when there is none.
    IProtocol* getPacket(const nlohmann::json& content);
    // The handler of an id, made on first use; null for an id without one.
    IProtocol* getHandler(int cmd) { return handlers_.handler(cmd); }
    size_t handlerCount() const { return handlers_.listHandler.size(); }

  private:
    std::unique_ptr<IProtocol> makeHandler(int cmd);

    PlayMoveListener& listener_;
    games::HandlerFactory<> handlers_;
};

}  // namespace danhchan
