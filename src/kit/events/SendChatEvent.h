/*
 * Lets five chat event types share one data-carrying class, told apart by type string.
 * SEND_MESCHAT has the text that className returns, yet the other four types report that class
 * name too.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class SendChatEvent : public runtime::EventOf<SendChatEvent, DataFieldEvent> {
  public:
    static constexpr const char* SEND_MESCHAT = "SendChatEvent";
    static constexpr const char* SEND_MESCHAT_LOBBY = "SendChatLobbyEvent";
    static constexpr const char* SEND_MESCHAT_PRIVATE = "SendChatPrivateEvent";
    static constexpr const char* DENY_MESCHAT_LOBBY = "DenyChatLobbyEvent";
    static constexpr const char* SELECT_TABCHAT = "selectTabChat";

    using EventOf::EventOf;
    ~SendChatEvent() override;

    const char* className() const override;
};

}  // namespace kit
