#pragma once

#include <nlohmann/json.hpp>

#include "games/taixiu/rules/TaiXiuMessages.h"

namespace taixiu {

// The contents both ends put on the wire: the client's three requests ("g" contents) and, for
// the stand-in, every server message of the game ("pm" contents with their "cmd", and the
// snapshot "gd"). Amounts that are whole go out as JSON integers.
struct TaiXiuWireWriter {
    TaiXiuWireWriter() = delete;

    // {"cmd":0,"cid":12,"bco":5000}
    static nlohmann::json datCuocRequest(int cuocId, double betCoin);
    static nlohmann::json getListBetRequest();
    static nlohmann::json getListUserInBoardRequest();

    static nlohmann::json startGame(const StartGame& m);
    static nlohmann::json waitingBetTimeOut(const WaitingBetTimeOut& m);
    static nlohmann::json listCuoc(const ListCuoc& m);
    static nlohmann::json datCuoc(const DatCuoc& m);
    static nlohmann::json cancelGame();
    static nlohmann::json listRecentResult(const std::vector<RecentResult>& results);
    static nlohmann::json listUserInRoom(const ListUserInRoom& m);
    static nlohmann::json buyItem();
    static nlohmann::json gameData(const GameData& m);
};

}  // namespace taixiu
