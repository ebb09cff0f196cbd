#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "games/shared/protocol/HandlerFactory.h"
#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNMessages.h"

namespace tlmn {

// A handler of one Tiến lên message kind: parsePackage reads the message with the protocol's
// reader and keeps it, checkValid lets every message through, accept hands it to the match
// controller's receiver of the kind (none: nothing is applied).
template <class M, M (*Read)(const nlohmann::json&), void (GUIProcess::*Receive)(const M&)>
class TienLenHandler : public games::MessageHandler {
  public:
    explicit TienLenHandler(GUIProcess* controller) : controller_(controller) {}
    void parsePackage(const nlohmann::json& content) override { message = Read(content); }
    void accept() override {
        if (controller_) (controller_->*Receive)(message);
    }

    M message;

  protected:
    GUIProcess* controller_;
};

using RandCardHandler = TienLenHandler<RandCardMessage, readRandCard, &GUIProcess::ReceiveRandCard>;
using AutoWinHandler = TienLenHandler<AutoWinMessage, readAutoWin, &GUIProcess::ReceiveAutoWin>;
using DownCardHandler = TienLenHandler<DownCardMessage, readDownCard, &GUIProcess::ReceiveDownCard>;
using PassPlayHandler = TienLenHandler<PassPlayMessage, readPassPlay, &GUIProcess::ReceivePassPlay>;
using UserLeaveHandler =
    TienLenHandler<UserLeaveMessage, readUserLeave, &GUIProcess::ReceiveUserLeave>;
using UserFinishHandler =
    TienLenHandler<UserFinishMessage, readUserFinish, &GUIProcess::ReceiveUserFinish>;
using ListUserFinishHandler =
    TienLenHandler<ListUserFinishMessage, readListUserFinish, &GUIProcess::ReceiveListUserFinish>;
using RemainCardHandler =
    TienLenHandler<RemainCardMessage, readRemainCard, &GUIProcess::ReceiveRemainCard>;
using EndRoundHandler = TienLenHandler<EndRoundMessage, readEndRound, &GUIProcess::ReceiveEndRound>;
using NextPlayerHandler =
    TienLenHandler<NextPlayerMessage, readNextPlayer, &GUIProcess::ReceiveNextPlayer>;
using ActiveLayLuotHandler =
    TienLenHandler<ActiveLayLuotMessage, readActiveLayLuot, &GUIProcess::ReceiveActiveLayLuot>;
using LayLuotHandler = TienLenHandler<LayLuotMessage, readLayLuot, &GUIProcess::ReceiveLayLuot>;

using SubCoinStartMatchHandler = TienLenHandler<SubCoinStartMatchMessage, readSubCoinStartMatch,
                                                &GUIProcess::ReceiveSubCoinStartMatch>;

// The handler class of each command the game reads, for the controller's factory; null for
// any other command.
std::unique_ptr<games::MessageHandler> makeHandler(int command, GUIProcess* controller);

}  // namespace tlmn
