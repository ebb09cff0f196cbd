#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "games/shared/protocol/HandlerFactory.h"
#include "games/tienlen/protocol/TLMNMessages.h"

namespace tlmn {

class GUIProcess;

// A handler of one Tiến lên message kind: parsePackage reads the message with the protocol's
// reader and keeps it, checkValid lets every message through, accept hands it to the match
// controller (none: nothing is applied).
template <class M, M (*Read)(const nlohmann::json&)>
class TienLenHandler : public games::MessageHandler {
  public:
    explicit TienLenHandler(GUIProcess* controller) : controller_(controller) {}
    void parsePackage(const nlohmann::json& content) override { message = Read(content); }

    M message;

  protected:
    GUIProcess* controller_;
};

#define TLMN_HANDLER(Name, Message, reader)               \
    class Name : public TienLenHandler<Message, reader> { \
      public:                                             \
        using TienLenHandler::TienLenHandler;             \
        void accept() override;                           \
    };
TLMN_HANDLER(RandCardHandler, RandCardMessage, readRandCard)
TLMN_HANDLER(AutoWinHandler, AutoWinMessage, readAutoWin)
TLMN_HANDLER(DownCardHandler, DownCardMessage, readDownCard)
TLMN_HANDLER(PassPlayHandler, PassPlayMessage, readPassPlay)
TLMN_HANDLER(UserLeaveHandler, UserLeaveMessage, readUserLeave)
TLMN_HANDLER(UserFinishHandler, UserFinishMessage, readUserFinish)
TLMN_HANDLER(ListUserFinishHandler, ListUserFinishMessage, readListUserFinish)
TLMN_HANDLER(RemainCardHandler, RemainCardMessage, readRemainCard)
TLMN_HANDLER(EndRoundHandler, EndRoundMessage, readEndRound)
TLMN_HANDLER(NextPlayerHandler, NextPlayerMessage, readNextPlayer)
TLMN_HANDLER(ActiveLayLuotHandler, ActiveLayLuotMessage, readActiveLayLuot)
TLMN_HANDLER(LayLuotHandler, LayLuotMessage, readLayLuot)
TLMN_HANDLER(SubCoinStartMatchHandler, SubCoinStartMatchMessage, readSubCoinStartMatch)
#undef TLMN_HANDLER

// The handler class of each command the game reads, for the controller's factory; null for
// any other command.
std::unique_ptr<games::MessageHandler> makeHandler(int command, GUIProcess* controller);

}  // namespace tlmn
