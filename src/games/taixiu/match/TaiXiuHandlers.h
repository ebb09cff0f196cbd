#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "games/shared/protocol/HandlerFactory.h"
#include "games/taixiu/match/GUIProcess.h"
#include "games/taixiu/protocol/TaiXiuWireReader.h"

namespace taixiu {

// The handlers of the game's messages, one per command: each reads its message into the value
// of its kind and hands it to the controller's operation for that kind.
template <class Message, Message (*read)(const nlohmann::json&),
          void (GUIProcess::*apply)(const Message&)>
class ReadAndApply : public games::MessageHandler {
  public:
    explicit ReadAndApply(GUIProcess& match) : match_(match) {}
    void parsePackage(const nlohmann::json& content) override { message = read(content); }
    void accept() override { (match_.*apply)(message); }
    Message message;

  protected:
    GUIProcess& match_;
};

// A message whose fields are not read.
template <void (GUIProcess::*apply)()>
class Signal : public games::MessageHandler {
  public:
    explicit Signal(GUIProcess& match) : match_(match) {}
    void parsePackage(const nlohmann::json&) override {}
    void accept() override { (match_.*apply)(); }

  private:
    GUIProcess& match_;
};

// START_GAME: betting opens.
using StartGameHandler = ReadAndApply<StartGame, &TaiXiuWireReader::startGame, &GUIProcess::startGame>;
// GET_LIST_CUOC: every bet of the match, for the bet popup.
using ListCuocHandler = ReadAndApply<ListCuoc, &TaiXiuWireReader::listCuoc, &GUIProcess::processGetListBet>;
// DAT_CUOC: a bet placed by anyone in the room.
using DatCuocHandler = ReadAndApply<DatCuoc, &TaiXiuWireReader::datCuoc, &GUIProcess::processReceiveDatCuoc>;
// LIST_5_RECENT_RESULT: the room's latest results.
using ListRecentResultHandler =
    ReadAndApply<ListRecentResult, &TaiXiuWireReader::listRecentResult, &GUIProcess::processHistoryResult>;
// LIST_USER_IN_ROOM: the room's users with their gold.
using ListUserInRoomHandler =
    ReadAndApply<ListUserInRoom, &TaiXiuWireReader::listUserInRoom, &GUIProcess::processListUserInRoom>;
// CANCEL_GAME: the match is cancelled.
using CancelGameHandler = Signal<&GUIProcess::cancelGame>;
// BUY_ITEM: an item was bought; the own gold is shown again.
using BuyItemHandler = Signal<&GUIProcess::refreshAllInfo>;

// WAITING_BET_TIME_OUT: betting is closed, the dice; the whole content goes to the debug log.
class WaitingBetTimeOutHandler
    : public ReadAndApply<WaitingBetTimeOut, &TaiXiuWireReader::waitingBetTimeOut, &GUIProcess::processResult> {
  public:
    using ReadAndApply::ReadAndApply;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    std::string text_;
};

// The handler class of each command the game reads, made for the match on its first message.
void addHandlers(GUIProcess& match);

}  // namespace taixiu
