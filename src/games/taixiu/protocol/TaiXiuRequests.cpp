#include "games/taixiu/protocol/TaiXiuRequests.h"

#include <nlohmann/json.hpp>

#include "games/taixiu/protocol/TaiXiuWireWriter.h"
#include "games/taixiu/protocol/TaiXiuCommand.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/data/RequestCommand.h"

namespace taixiu {

namespace {

bool send(nlohmann::json content) {
    return sorv::SF::socket && sorv::SF::socket->sendRequestIfConnected(
                                   sorv::RequestCommand(TaiXiuCommand::GAME, std::move(content)));
}

}  // namespace

bool TaiXiuRequests::sendDatCuoc(int cuocId, double betCoin) {
    return send(TaiXiuWireWriter::datCuocRequest(cuocId, betCoin));
}

bool TaiXiuRequests::sendGetListBet() {
    return send(TaiXiuWireWriter::getListBetRequest());
}

bool TaiXiuRequests::sendGetListUserInBoard() {
    return send(TaiXiuWireWriter::getListUserInBoardRequest());
}

}  // namespace taixiu
