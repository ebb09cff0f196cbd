/*
 * Builds the JSON of each request and passes it through send to the outbox, whose answer becomes
 * the result. Requests that carry nothing but their command id take the shorter way through
 * sendCommand.
 */
#include "games/xito/protocol/XiToRequests.h"

#include <nlohmann/json.hpp>

#include "games/xito/protocol/XiToCommand.h"
#include "games/xito/protocol/XiToJSONKeys.h"
#include "host/api/IOutbox.h"
#include "runtime/net/WireValue.h"

namespace xito {

namespace {

using nlohmann::json;
using K = XiToJSONKeys;
using C = XiToCommand;

}  // namespace

bool XiToRequests::send(json content) const {
    return outbox_.send(C::GAME, std::move(content));
}

bool XiToRequests::sendCommand(int command) const {
    return send({{K::COMMAND, command}});
}

bool XiToRequests::sendTo(double coin, int pn, const std::optional<std::string>& startTime) const {
    if (pn <= 0) return false;
    // Without a start time the key is still sent, with null as its value.
    json st = startTime ? json(*startTime) : json(nullptr);
    return send({{K::COMMAND, C::TO},
                 {K::RAISING_COIN, runtime::wire::fromNumber(coin)},
                 {K::START_TIME, std::move(st)}});
}

bool XiToRequests::sendKhongTo(int pn) const {
    // The && stops at a player number of 0 or less, so the outbox is not reached and the answer is
    // false.
    return pn > 0 && sendCommand(C::KHONG_TO);
}

bool XiToRequests::sendUpBo(int pn) const {
    return pn > 0 && sendCommand(C::UP_BO);
}

bool XiToRequests::sendTheo(int pn) const {
    return pn > 0 && sendCommand(C::THEO);
}

// No player number is checked, since this request names its player by userId.
bool XiToRequests::sendDonTay(double coin, double userId) const {
    return send({{K::COMMAND, C::DON_TAY},
                 {K::USER_ID, runtime::wire::fromNumber(userId)},
                 {K::DONTAY_COIN, runtime::wire::fromNumber(coin)}});
}

bool XiToRequests::sendLatTay() const {
    return sendCommand(C::LAT_BAI_TAY);
}

bool XiToRequests::sendTimeOut() const {
    return sendCommand(C::TIME_OUT);
}

bool XiToRequests::sendGetData() const {
    return sendCommand(C::GET_GAME_DATA);
}

}  // namespace xito
