/*
 * Builds the JSON content of each player request and passes it to the outbox. The named methods
 * fill in their own fields and end in send, which adds the command id and gives back the outbox's
 * answer. The one request checked here first is the chíu, which is dropped when the hand cannot
 * make it; otherwise the caller must know that the move fits the turn.
 */
#include "games/chan/protocol/DanhChanRequests.h"

#include <exception>
#include <string>

#include "games/chan/protocol/DanhChanJSONKeys.h"
#include "games/chan/rules/DanhChanCommand.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "host/api/IOutbox.h"

namespace danhchan {

namespace {

using C = DanhChanCommand;
using K = DanhChanJSONKeys;
using G = games::GameJSONKeys;
using nlohmann::json;

}  // namespace

// content must be an object, since a key is written into it. The command goes in last, so it
// replaces a "cmd" the caller may have put there.
bool DanhChanRequests::send(int cmd, json content) {
    content[G::COMMAND] = cmd;
    return outbox_.send(K::GAME, std::move(content));
}

bool DanhChanRequests::sendDanhBai(int card) {
    // A braced list of pairs that start with a string becomes a JSON object, which is the form
    // send needs.
    return send(C::DANH, {{G::CARDS, card}});
}

// Two cards travel under different keys: the player's own under CARDS and the eaten one under
// CARD_AN. Both are plain ints, so swapped arguments would still compile.
bool DanhChanRequests::sendAnBai(int playerNo, int previousPlayer, int card, int cardEaten) {
    return send(C::AN, {{G::PLAYER_NO, playerNo},
                        {K::PREVIOUSPLAYER, previousPlayer},
                        {G::CARDS, card},
                        {K::CARD_AN, cardEaten}});
}

bool DanhChanRequests::sendBocNoc(int playerNo) {
    // The deal-test tool's pile text, which is always empty.
    return send(C::BOC_NOC, {{G::PLAYER_NO, playerNo}, {K::CARD_TEST_NOC, ""}});
}

bool DanhChanRequests::sendDuoi(int playerNo, int previousCard) {
    return send(C::DUOI, {{G::CARDS, previousCard}, {G::PLAYER_NO, playerNo}});
}

bool DanhChanRequests::sendTraCua(int card) {
    return send(C::TRACUA, {{G::CARDS, card}});
}

bool DanhChanRequests::sendChiu(int playerNo, int previousCard, const std::vector<int>& hand) {
    // A chíu takes the fourth copy with the other three; a hand short of one has no chíu.
    if (!DanhChanRule::hasChiuCards(hand, previousCard)) {
        outbox_.trace("DanhChan request " + std::to_string(C::CHIU) +
                      " not sent: the hand does not hold the three other copies");
        // False here means nothing was sent, the same answer as for a failed send; the trace line
        // tells the two apart.
        return false;
    }
    // CARDS carries the card in play and LIST_CARDS the three copies from the hand, so the fourth
    // card is not repeated in the list.
    return send(C::CHIU, {{G::CARDS, previousCard},
                          {G::LIST_CARDS, DanhChanRule::GetListCardChiu(previousCard)},
                          {G::PLAYER_NO, playerNo}});
}

bool DanhChanRequests::sendListCuoc(int playerNo, const std::vector<CuocEntry>& list) {
    return send(C::LIST_CUOC, {{K::CUOC_SAC_LIST,
                                CuocParser::ParseDataCuocXuongFromClientFormatToServerFormat(list)},
                               {G::PLAYER_NO, playerNo}});
}

bool DanhChanRequests::sendChonNoc(int group) {
    return send(C::CHON_NOC, {{K::CHOSE_GROUP, group}});
}

bool DanhChanRequests::sendU() {
    return send(C::REQUEST_U);
}

// The player number is not sent: the content holds the command alone.
bool DanhChanRequests::sendTimeOut(int) {
    return send(C::TIME_OUT);
}

bool DanhChanRequests::sendBoChiu(int playerNo, int previousCard) {
    return send(C::BOCHIU, {{G::CARDS, previousCard}, {G::PLAYER_NO, playerNo}});
}

}  // namespace danhchan
