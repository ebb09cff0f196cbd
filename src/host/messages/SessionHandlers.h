#pragma once

#include <nlohmann/json.hpp>

#include "host/connection/IHandlerMessage.h"

namespace host {

// "lgi": the room groups of the server, for the lobby's header.
class LoadMenuListRoomHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "los": the account logged in elsewhere; this session gives up.
class UserLoginOtherSession : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

}  // namespace host
