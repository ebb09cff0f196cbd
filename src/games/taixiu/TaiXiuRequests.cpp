/*
 * Builds each request with the wire writer and passes it to send, which wraps it in the game's
 * command and gives it to the shared socket. The result says whether the request was handed to the
 * client, not whether the server took it.
 */
#include "games/taixiu/TaiXiuRequests.h"

#include <nlohmann/json.hpp>

#include "games/taixiu/protocol/TaiXiuWireWriter.h"
#include "games/taixiu/rules/TaiXiuCommand.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/data/RequestCommand.h"

namespace taixiu {

namespace {

bool send(nlohmann::json content) {
    sorv::SorvClient* socket = sorv::SF::socket;
    // The client only traces a send on a closed socket; the caller must know it was lost.
    if (!socket || !socket->isConnected(socket->defaultSocket)) {
        sorv::SF::showLog("TaiXiu request not sent, the game connection is down: " +
                          content.dump());
        return false;
    }
    // The content is moved away here, so the log text above has to be made before this point.
    socket->sendRequest(sorv::RequestCommand(TaiXiuCommand::GAME, std::move(content)));
    return true;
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
