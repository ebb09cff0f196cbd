#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/connection/IHandlerMessage.h"

namespace host {

#define VTOLA_CHAT_NOTICE_HANDLER(Name)                             \
    class Name : public IHandlerMessage {                           \
      public:                                                       \
        void handleMessage(const nlohmann::json& content) override; \
    };
// "sc": a chat line of the room (chat box, seat balloon, the dice game's own chat) or a
// system line.
VTOLA_CHAT_NOTICE_HANDLER(ChatMessageHandler)
// "err": a wrong board password, a refused start, or a text for the notice popup.
VTOLA_CHAT_NOTICE_HANDLER(ErrorHandler)
// "stn": a player removed from the board, a new level, gold for a new player.
VTOLA_CHAT_NOTICE_HANDLER(NoticeSystemHandler)
// "ntc" and "ra": texts for the shell's admin strip.
VTOLA_CHAT_NOTICE_HANDLER(NoticeChatHandler)
VTOLA_CHAT_NOTICE_HANDLER(ReceiveAnnouncement)
// "ple": another player's emotion on their seat.
VTOLA_CHAT_NOTICE_HANDLER(PlayEmotionHandler)
// "sbz" and "mt" are accepted and change nothing.
VTOLA_CHAT_NOTICE_HANDLER(BuzzMessageHandler)
VTOLA_CHAT_NOTICE_HANDLER(MaintainServerHandler)
#undef VTOLA_CHAT_NOTICE_HANDLER

// What a seat balloon shows of a chat text: emoticon codes "(:name)" gone, runs of blanks one
// blank.
std::string chatBalloonText(const std::string& text);
// A text wrapped whole in "[...]" (its first "]" is its last character) without the brackets;
// any other text as it is.
std::string stripChatBrackets(const std::string& text);

}  // namespace host
