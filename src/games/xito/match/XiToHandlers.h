#pragma once

#include <nlohmann/json.hpp>

#include "games/shared/protocol/HandlerFactory.h"
#include "games/xito/match/GUIProcess.h"

namespace xito {

// The handler of one kind of Xì tố message: it keeps the message and hands it to its Receive
// step of the match controller, which reads its fields where it applies them.
class XiToHandler : public games::MessageHandler {
  public:
    explicit XiToHandler(GUIProcess& gui) : gui(gui) {}
    void parsePackage(const nlohmann::json& content) override { message = content; }

    // The last message of the command.
    nlohmann::json message;

  protected:
    GUIProcess& gui;
};

// The deal of two cards to every player (cmd 0).
class DealCardHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveDealCard(message); }
};

// A call (cmd 1).
class CallHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserTheo(message); }
};

// A raise (cmd 3).
class RaiseHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserTo(message); }
};

// A check (cmd 4).
class CheckHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserKhongTo(message); }
};

// A fold (cmd 5).
class FoldHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserUpBo(message); }
};

// The pots after a betting round (cmd 23).
class PotListHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveListCoinGroup(message); }
};

// Coins given back to a player (cmd 24).
class ReturnCoinHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveReturnCoin(message); }
};

// The next card to every player still in (cmd 26).
class NextCardHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveNextCard(message); }
};

// A top-up of a table stack (cmd 28).
class TopUpHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserDonTay(message); }
};

// A player who left the match (cmd 50).
class UserLeaveHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveUserLeave(message); }
};

// The server's refusal or error text (cmd -1).
class ErrorMessageHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.ReceiveErrorMessage(message); }
};

// The table's snapshot asked for after a reconnect (cmd 105).
class GameDataHandler final : public XiToHandler {
  public:
    using XiToHandler::XiToHandler;
    void accept() override { gui.receiveGameData(message); }
};

}  // namespace xito
