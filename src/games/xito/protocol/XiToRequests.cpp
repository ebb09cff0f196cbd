#include "games/xito/protocol/XiToRequests.h"

#include <nlohmann/json.hpp>

#include "games/xito/protocol/XiToCommand.h"
#include "games/xito/protocol/XiToJSONKeys.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace xito {

namespace {

using nlohmann::json;
using K = XiToJSONKeys;
using C = XiToCommand;

bool send(json content) {
    return sorv::SF::socket && sorv::SF::socket->sendRequestIfConnected(
                                   sorv::RequestCommand(C::GAME, std::move(content)));
}

bool sendCommand(int command) {
    return send({{K::COMMAND, command}});
}

}  // namespace

bool XiToRequests::sendTo(double coin, int pn, const std::optional<std::string>& startTime) {
    if (pn <= 0) return false;
    json st = startTime ? json(*startTime) : json(nullptr);
    return send({{K::COMMAND, C::TO},
                 {K::RAISING_COIN, runtime::wire::fromNumber(coin)},
                 {K::START_TIME, std::move(st)}});
}

bool XiToRequests::sendKhongTo(int pn) {
    return pn > 0 && sendCommand(C::KHONG_TO);
}

bool XiToRequests::sendUpBo(int pn) {
    return pn > 0 && sendCommand(C::UP_BO);
}

bool XiToRequests::sendTheo(int pn) {
    return pn > 0 && sendCommand(C::THEO);
}

bool XiToRequests::sendDonTay(double coin, double userId) {
    return send({{K::COMMAND, C::DON_TAY},
                 {K::USER_ID, runtime::wire::fromNumber(userId)},
                 {K::DONTAY_COIN, runtime::wire::fromNumber(coin)}});
}

bool XiToRequests::sendLatTay() {
    return sendCommand(C::LAT_BAI_TAY);
}

bool XiToRequests::sendTimeOut() {
    return sendCommand(C::TIME_OUT);
}

bool XiToRequests::sendGetData() {
    return sendCommand(C::GET_GAME_DATA);
}

}  // namespace xito
