/*
 * Builds a request's content with TaiXiuWireWriter, hands it to the outbox under the shared game
 * command and passes the outbox's answer back unchanged. Cell ids and amounts are not checked
 * here; that is left to the caller.
 */
#include "games/taixiu/protocol/TaiXiuRequests.h"

#include "games/taixiu/protocol/TaiXiuCommand.h"
#include "games/taixiu/protocol/TaiXiuWireWriter.h"
#include "host/api/IOutbox.h"

namespace taixiu {

bool TaiXiuRequests::sendDatCuoc(host::IOutbox& outbox, int cuocId, double betCoin) {
    return outbox.send(TaiXiuCommand::GAME, TaiXiuWireWriter::datCuocRequest(cuocId, betCoin));
}

bool TaiXiuRequests::sendGetListBet(host::IOutbox& outbox) {
    return outbox.send(TaiXiuCommand::GAME, TaiXiuWireWriter::getListBetRequest());
}

bool TaiXiuRequests::sendGetListUserInBoard(host::IOutbox& outbox) {
    return outbox.send(TaiXiuCommand::GAME, TaiXiuWireWriter::getListUserInBoardRequest());
}

}  // namespace taixiu
