/*
 * Turns each of the local player's moves into a JSON object and hands it to the outbox under
 * K::GAME, with the outbox's answer as the result. Moves made of just a command and a player
 * number go through sendForPlayer, which refuses numbers of 0 or less; sendTheo and sendTo build
 * their own content and so repeat that check. The object holds nothing but a reference to the
 * outbox, which must outlive it.
 */
#include "games/lieng/protocol/LiengRequests.h"

#include <nlohmann/json.hpp>

#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "host/api/IOutbox.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace {

using nlohmann::json;
using K = LiengJSONKeys;
using C = LiengCommand;
using runtime::wire::fromNumber;
using runtime::wire::numberText;

}  // namespace

bool LiengRequests::send(json content) const {
    return outbox_.send(K::GAME, std::move(content));
}

bool LiengRequests::sendForPlayer(int command, int pn) const {
    if (pn <= 0) return false;
    return send({{K::COMMAND, command}, {K::PLAYER_NO, pn}});
}

bool LiengRequests::sendKhongTo(int pn) const {
    return sendForPlayer(C::KHONG_TO, pn);
}

bool LiengRequests::sendUpBo(int pn) const {
    return sendForPlayer(C::UP_BO, pn);
}

bool LiengRequests::sendTheo(double coin, int pn) const {
    // Traced before the check, so a refused call still shows in the trace; sendTo and sendShowHand
    // trace only what they go on to send.
    outbox_.trace("CALLING coin = " + numberText(coin) + " playerNo: " + std::to_string(pn));
    if (pn <= 0) return false;
    return send({{K::COMMAND, C::THEO}, {K::PLAYER_NO, pn}, {K::CALL_COIN, fromNumber(coin)}});
}

bool LiengRequests::sendTo(double coin, int pn, const std::string& startTime) const {
    // A raise for player 0 would be answered for nobody.
    if (pn <= 0) return false;
    outbox_.trace("SEND TO pn =" + std::to_string(pn) + " coin = " + numberText(coin));
    return send({{K::COMMAND, C::TO},
                 {K::PLAYER_NO, pn},
                 {K::RAISING_COIN, fromNumber(coin)},
                 {K::START_TIME, startTime}});
}

bool LiengRequests::sendShowHand(int pn) const {
    // sendForPlayer checks the number again; this earlier check keeps a refused move out of the
    // trace.
    if (pn <= 0) return false;
    outbox_.trace("SEND LAT_TAY pn =" + std::to_string(pn));
    return sendForPlayer(C::LAT_TAY, pn);
}

// The message names the player by user id, so no player number is checked before the outbox.
bool LiengRequests::sendDonTay(double coin, double userId) const {
    return send({{K::COMMAND, C::DON_TAY},
                 {K::USER_ID, fromNumber(userId)},
                 {K::DONTAY_COIN, fromNumber(coin)}});
}

bool LiengRequests::sendTimeOut(int pn) const {
    return sendForPlayer(C::TIME_OUT, pn);
}

bool LiengRequests::sendDeal() const {
    outbox_.trace("SEND DEALCARD");
    return send({{K::COMMAND, C::RAND_CARD}});
}

bool LiengRequests::sendRequestCuocBien(bool isRequest, double requesterId, double receiverId,
                                        double coin, bool forNextMatch, bool accept,
                                        bool requesterLeft) const {
    outbox_.trace("SEND Request Cuoc Bien =" + numberText(requesterId) + " " +
                  numberText(receiverId));
    // requesterLeft counts only for an answer: a request goes out even with it set.
    if (!isRequest && requesterLeft) return false;
    json content = {{K::COMMAND, C::CUOC_BIEN},
                    {K::PLAYER_REQUEST_ID, fromNumber(requesterId)},
                    {K::PLAYER_RECEIVE_ID, fromNumber(receiverId)},
                    {K::COIN, fromNumber(coin)},
                    {K::BET_FOR_NEXT_MATCH, forNextMatch},
                    {K::IS_REQUEST, isRequest}};
    // The key is present only in an answer, so accept has no effect on a request.
    if (!isRequest) content[K::ACCEPT_CUOC_BIEN] = accept;
    return send(std::move(content));
}

}  // namespace lieng
