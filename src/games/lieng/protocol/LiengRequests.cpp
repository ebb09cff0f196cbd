#include "games/lieng/protocol/LiengRequests.h"

#include <nlohmann/json.hpp>

#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "runtime/net/WireValue.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"

namespace lieng {

namespace {

using nlohmann::json;
using K = LiengJSONKeys;
using C = LiengCommand;
using runtime::wire::fromNumber;
using runtime::wire::numberText;

bool send(json content) {
    return sorv::SF::socket && sorv::SF::socket->sendRequestIfConnected(
                                   sorv::RequestCommand(K::GAME, std::move(content)));
}

bool sendForPlayer(int command, int pn) {
    if (pn <= 0) return false;
    return send({{K::COMMAND, command}, {K::PLAYER_NO, pn}});
}

}  // namespace

bool LiengRequests::sendKhongTo(int pn) {
    return sendForPlayer(C::KHONG_TO, pn);
}

bool LiengRequests::sendUpBo(int pn) {
    return sendForPlayer(C::UP_BO, pn);
}

bool LiengRequests::sendTheo(double coin, int pn) {
    sorv::SF::showLog("CALLING coin = " + numberText(coin) + " playerNo: " + std::to_string(pn));
    if (pn <= 0) return false;
    return send({{K::COMMAND, C::THEO}, {K::PLAYER_NO, pn}, {K::CALL_COIN, fromNumber(coin)}});
}

bool LiengRequests::sendTo(double coin, int pn, const std::string& startTime) {
    // A raise for player 0 would be answered for nobody.
    if (pn <= 0) return false;
    sorv::SF::showLog("SEND TO pn =" + std::to_string(pn) + " coin = " + numberText(coin));
    return send({{K::COMMAND, C::TO},
                 {K::PLAYER_NO, pn},
                 {K::RAISING_COIN, fromNumber(coin)},
                 {K::START_TIME, startTime}});
}

bool LiengRequests::sendShowHand(int pn) {
    if (pn <= 0) return false;
    sorv::SF::showLog("SEND LAT_TAY pn =" + std::to_string(pn));
    return sendForPlayer(C::LAT_TAY, pn);
}

bool LiengRequests::sendDonTay(double coin, double userId) {
    return send({{K::COMMAND, C::DON_TAY},
                 {K::USER_ID, fromNumber(userId)},
                 {K::DONTAY_COIN, fromNumber(coin)}});
}

bool LiengRequests::sendTimeOut(int pn) {
    return sendForPlayer(C::TIME_OUT, pn);
}

bool LiengRequests::sendDeal() {
    sorv::SF::showLog("SEND DEALCARD");
    return send({{K::COMMAND, C::RAND_CARD}});
}

bool LiengRequests::sendRequestCuocBien(bool isRequest, double requesterId, double receiverId,
                                        double coin, bool forNextMatch, bool accept,
                                        bool requesterLeft) {
    sorv::SF::showLog("SEND Request Cuoc Bien =" + numberText(requesterId) + " " +
                      numberText(receiverId));
    if (!isRequest && requesterLeft) return false;
    json content = {{K::COMMAND, C::CUOC_BIEN},
                    {K::PLAYER_REQUEST_ID, fromNumber(requesterId)},
                    {K::PLAYER_RECEIVE_ID, fromNumber(receiverId)},
                    {K::COIN, fromNumber(coin)},
                    {K::BET_FOR_NEXT_MATCH, forNextMatch},
                    {K::IS_REQUEST, isRequest}};
    if (!isRequest) content[K::ACCEPT_CUOC_BIEN] = accept;
    return send(std::move(content));
}

}  // namespace lieng
