/*
 * Builds the message contents that TaiXiuWireReader takes apart. Most functions start from an
 * object holding only the command and add their keys to it; the snapshot alone carries no command.
 * The bet list and the user list use one command number for both the request and its answer, told
 * apart by the added list. Lists start as explicit arrays, so an empty one goes out as [] and not
 * as null.
 */
#include "games/taixiu/protocol/TaiXiuWireWriter.h"

#include "games/shared/protocol/GameJSONKeys.h"
#include "games/taixiu/protocol/TaiXiuCommand.h"
#include "games/taixiu/protocol/TaiXiuJSONKeys.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "runtime/net/WireValue.h"

namespace taixiu {

namespace {

using nlohmann::json;
using C = TaiXiuCommand;
using K = TaiXiuJSONKeys;
using G = games::GameJSONKeys;
using runtime::wire::fromNumber;

json command(int cmd) {
    // The double braces matter: nlohmann turns a list of pairs headed by strings into an object,
    // here {"cmd":2} for 2.
    return {{G::COMMAND, cmd}};
}

json bets(const std::vector<BetEntry>& entries) {
    json list = json::array();
    for (const auto& e : entries)
        list.push_back({{K::CUOC_ID, e.cuocId}, {K::BET_COIN, fromNumber(e.betCoin)}});
    return list;
}

}  // namespace

json TaiXiuWireWriter::datCuocRequest(int cuocId, double betCoin) {
    json c = command(C::DAT_CUOC);
    c[K::CUOC_ID] = cuocId;
    c[K::BET_COIN] = fromNumber(betCoin);
    return c;
}

json TaiXiuWireWriter::getListBetRequest() {
    return command(C::GET_LIST_CUOC);
}

json TaiXiuWireWriter::getListUserInBoardRequest() {
    return command(C::LIST_USER_IN_ROOM);
}

json TaiXiuWireWriter::startGame(const StartGame& m) {
    json c = command(C::START_GAME);
    c[K::WAITING_BET_TIME] = m.waitingBetTime;
    c[K::MD5_RESULT] = m.md5Result;
    c[K::OWNER_ID] = m.ownerId;
    return c;
}

json TaiXiuWireWriter::waitingBetTimeOut(const WaitingBetTimeOut& m) {
    json c = command(C::WAITING_BET_TIME_OUT);
    // Without faces the key still goes out, with an empty text.
    c[K::ORIGINAL_RESULT] = m.faces ? ResultTexts::writeFaces(*m.faces) : std::string();
    c[K::ENCRYPT_KEY] = m.encryptKey;
    c[K::LIST_NICK_NAME_RULAN] = m.listNickNameRulan;
    c[K::DISPLAY_RULAN] = m.displayRulan;
    return c;
}

// A row carries the nickname but not the user id, even when the struct has one.
json TaiXiuWireWriter::listCuoc(const ListCuoc& m) {
    json users = json::array();
    for (const auto& u : m.users)
        users.push_back({{K::NICK_NAME, u.nickName}, {K::CUOC_INFO, bets(u.bets)}});
    json c = command(C::GET_LIST_CUOC);
    c[K::CUOC_INFO] = std::move(users);
    return c;
}

json TaiXiuWireWriter::datCuoc(const DatCuoc& m) {
    // The server's bet message is the client's request plus the id of the user who bet, so a
    // change to the request's keys changes both.
    json c = datCuocRequest(m.cuocId, m.betCoin);
    c[G::USER_ID] = m.userId;
    return c;
}

json TaiXiuWireWriter::cancelGame() {
    return command(C::CANCEL_GAME);
}

// Takes plain results and not a ListRecentResult, whose entries may be none and would have no text
// to write.
json TaiXiuWireWriter::listRecentResult(const std::vector<RecentResult>& results) {
    json texts = json::array();
    for (const auto& r : results)
        texts.push_back(ResultTexts::writeRecentResult(r));
    json c = command(C::LIST_5_RECENT_RESULT);
    c[K::LIST_5_RECENT_RESULT] = std::move(texts);
    return c;
}

json TaiXiuWireWriter::listUserInRoom(const ListUserInRoom& m) {
    json rows = json::array();
    for (const auto& u : m.users)
        rows.push_back({{K::NICK_NAME, u.nickName}, {G::COIN, fromNumber(u.coin)}});
    json c = command(C::LIST_USER_IN_ROOM);
    c[K::ARRAY_USER] = std::move(rows);
    return c;
}

json TaiXiuWireWriter::buyItem() {
    return command(C::BUY_ITEM);
}

json TaiXiuWireWriter::gameData(const GameData& m) {
    json users = json::array();
    for (const auto& u : m.users)
        users.push_back({{G::USER_ID, u.userId}, {K::CUOC_INFO, bets(u.bets)}});
    // No command is needed, as the snapshot reaches the client through processGameDataForViewer
    // and not as a play message. Its rows carry user ids and leave the nicknames out.
    return {{K::WAITING_BET_TIME, m.waitingBetTime},    {K::OWNER_ID, m.ownerId},
            {K::IS_NHA_CAI_LEAVE, m.isNhaCaiLeave},     {G::USER_ID, m.userId},
            {K::ALREADY_BET, fromNumber(m.alreadyBet)}, {K::CUOC_INFO, std::move(users)}};
}

}  // namespace taixiu
