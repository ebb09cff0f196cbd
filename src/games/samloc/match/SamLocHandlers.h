#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "games/samloc/protocol/SamLocMessages.h"
#include "games/shared/protocol/HandlerFactory.h"

namespace samloc {

class SamLocController;

// A handler of one Sâm lốc message kind: parsePackage traces the message under the handler's
// name (the deal and the next turn excepted) and keeps it as read by the protocol's reader;
// accept hands it to the match controller.
template <class M, M (*Read)(const nlohmann::json&)>
class SamLocHandler : public games::MessageHandler {
  public:
    SamLocHandler(SamLocController& controller, const char* logName)
        : controller_(controller), logName_(logName) {}
    void parsePackage(const nlohmann::json& content) override;

    M message;

  protected:
    SamLocController& controller_;
    const char* logName_;
};

// The deal: the match starts to hear the deal animation before it applies the first one.
class DealingHandler : public SamLocHandler<DealMessage, readDeal> {
  public:
    using SamLocHandler::SamLocHandler;
    bool checkValid() override;
    void accept() override;
};
// A sâm declaration: one the server refused shows its text and goes no further.
class UserBaoSamHandler : public SamLocHandler<SamMessage, readSam> {
  public:
    using SamLocHandler::SamLocHandler;
    bool checkValid() override;
    void accept() override;
};

#define SAMLOC_HANDLER(Name, Message, reader)           \
    class Name : public SamLocHandler<Message, reader> { \
      public:                                            \
        using SamLocHandler::SamLocHandler;              \
        void accept() override;                          \
    };
SAMLOC_HANDLER(DownCardHandler, DownCardMessage, readDownCard)
SAMLOC_HANDLER(PassPlayHandler, PassPlayMessage, readPassPlay)
SAMLOC_HANDLER(UserLeaveHandler, UserLeaveMessage, readUserLeave)
SAMLOC_HANDLER(RemainCardHandler, RemainCardMessage, readRemainCard)
SAMLOC_HANDLER(EndRoundHandler, EndRoundMessage, readEndRound)
SAMLOC_HANDLER(NextPlayerHandler, NextPlayerMessage, readNextPlayer)
#undef SAMLOC_HANDLER

// Cóng heo reads nothing.
class CongHeoHandler : public games::MessageHandler {
  public:
    explicit CongHeoHandler(SamLocController& controller) : controller_(controller) {}
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    SamLocController& controller_;
};

// The handler class of each command the game reads; null for any other command.
std::unique_ptr<games::MessageHandler> makeHandler(int command, SamLocController& controller);

}  // namespace samloc
