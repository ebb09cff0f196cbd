// GameLoaderController: the framework requests. Each builds a fresh content object and sends
// it on the default socket without waiting; the socket client drops it when not connected.
#include "host/api/GlobalConstants.h"
#include "host/board/CompoSettingM.h"
#include "host/connection/GameLoaderController.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/session/RequestKeys.h"
#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"

namespace host {

using K = JSONKeys;
using R = RequestKeys;
using nlohmann::json;
using runtime::wire::fromNumber;

void GameLoaderController::send(const std::string& command, json content) {
    auto& socket = sorv::SorvClient::getInstance();
    // Without a game server there is no one to send to (the socket client refuses an empty key).
    if (socket.defaultSocket.empty()) return;
    socket.sendRequest(sorv::RequestCommand(command, std::move(content)));
}

void GameLoaderController::createRoom(double betCoin, int32_t timeOut, const std::string& rules,
                                      int32_t customMaxPlayer, bool isSolo, bool isGopGa) {
    if (gameLoader.global->isGameTaiXiu()) return;
    send(R::CREATE_ROOM, {{K::TIME_OUT, timeOut},
                          {K::BET_COIN, fromNumber(betCoin)},
                          {K::RULES, rules},
                          {K::CUSTOM_MAX_PLAYER, customMaxPlayer},
                          {K::IS_SOLO, isSolo},
                          {K::IS_GOPGA, isGopGa}});
}

void GameLoaderController::joinRoom(double roomId, int32_t position) {
    if (gameLoader.global->isAdmin()) position = -1;
    send(R::JOIN_ROOM, {{K::ROOM_ID, fromNumber(roomId)}, {K::POSITION, position}});
}

void GameLoaderController::joinRoomWithPassword(double roomId, int32_t position,
                                                const std::string& password) {
    send(R::PASSWORD_BOARD, {{K::SUB_COMMAND, R::JOIN_ROOM_WITH_PASSWORD},
                             {K::ROOM_ID, fromNumber(roomId)},
                             {K::POSITION, position},
                             {K::PASSWORD, password}});
}

void GameLoaderController::sendAutoJoin(const json& data) {
    send(R::AUTO_JOIN, data);
}

void GameLoaderController::leaveRoomByUser() {
    if (!gameLoader.global->MyInfo().isPlayer()) return;
    send(R::LEAVE_ROOM_BY_USER, json::object());
}

void GameLoaderController::sendStandUp(double userId, bool isStandUpImmediately) {
    if (isStandUpImmediately) {
        sorv::SorvClient::getInstance().playerToSpectator(userId);
        gameLoader.global->isStandUpAfterPlaying = false;
    } else {
        gameLoader.global->isStandUpAfterPlaying = true;
    }
}

void GameLoaderController::sendSitDown(double userId, int32_t position) {
    sorv::SorvClient::getInstance().spectatorToPlayer(userId, position);
}

void GameLoaderController::sendStandUpByRoomOwner(const std::vector<double>& listUserId) {
    json ids = json::array();
    for (double id : listUserId)
        ids.push_back(fromNumber(id));
    send(R::KICK_USER_AFTER_MATCH, {{K::LIST_USER_ID, ids}, {K::SUB_COMMAND, K::KICK_BY_OWNER}});
}

void GameLoaderController::sendKickBlackList() {
    send(R::KICK_USER_AFTER_MATCH, {{K::SUB_COMMAND, K::KICK_BLACKLIST}});
}

void GameLoaderController::sendNoticeForUserKickedAfterEndMatch(double userId) {
    send(R::SYSTEM_NOTICE,
         {{K::USER_ID, fromNumber(userId)}, {K::NOTICE_TYPE, GlobalConstants::KICK_OUT}});
}

void GameLoaderController::kickBoard(double roomId) {
    send(R::ADMIN_ACTION,
         {{K::ADMIN_ACTION_TYPE, R::ADMIN_KICK_BOARD}, {K::ROOM_ID, fromNumber(roomId)}});
}

void GameLoaderController::adminKickUser(double userId) {
    send(R::ADMIN_ACTION,
         {{K::ADMIN_ACTION_TYPE, R::ADMIN_KICK_USER}, {K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendChangeStatusBoard(double roomId, const std::string& status) {
    send(R::CHANGE_STATUS_BOARD, {{K::ROOM_ID, fromNumber(roomId)}, {K::BOARD_STATUS, status}});
}

void GameLoaderController::sendSetPasswordBoard(const std::string& boardPassWord) {
    send(R::PASSWORD_BOARD, {{K::SUB_COMMAND, R::SET_PASS}, {K::PASSWORD, boardPassWord}});
}

void GameLoaderController::sendLockBoard(bool isLocked) {
    send(R::LOCK_BOARD, {{K::LOCK_BOARD, isLocked ? 1 : 0}});
}

void GameLoaderController::getLockBoard() {
    if (gameLoader.global->isRoomDefault()) return;
    send(R::GET_LOCK_BOARD, json::object());
}

void GameLoaderController::sendUpdateMaxBet() {
    send(R::UPDATE_MAX_BET, json::object());
}

void GameLoaderController::sendApplySettingsForNextMatch(double betCoin, double timeOut,
                                                         const std::string& rules,
                                                         int32_t customMaxPlayer, bool isSolo,
                                                         bool isGopGa) {
    json content = {{K::BET_COIN, fromNumber(betCoin)},
                    {K::TIME_OUT, fromNumber(timeOut)},
                    {K::RULES, rules},
                    {K::IS_SOLO, isSolo},
                    {K::IS_GOPGA, isGopGa}};
    const auto& g = *gameLoader.global;
    if (g.isGamePoker() || g.isGameLieng()) content[K::CUSTOM_MAX_PLAYER] = customMaxPlayer;
    send(R::APPLY_SETTINGS_FOR_NEW_MATCH, std::move(content));
}

void GameLoaderController::sendUpdateCustomMaxPlayer(int32_t maxPlayer) {
    if (maxPlayer < 2) return;
    send(R::CUSTOM_MAX_PLAYER, {{K::CUSTOM_MAX_PLAYER, maxPlayer}});
}

void GameLoaderController::sendSetTaiXiuMaxBet(double betCoin) {
    send(K::GAME, {{K::COMMAND, K::SET_MAX_BET}, {K::TAIXIU_MAX_BET, fromNumber(betCoin)}});
}

void GameLoaderController::requestStartGame(const json& data) {
    send(R::REQUEST_START_GAME, data);
}

void GameLoaderController::responseStartGame(bool isAccept) {
    if (const auto& dialog = gameLoader.globalComponents->_compoSetting();
        dialog && !dialog->isShowCloseButton())
        dialog->Hide();
    send(R::RESPONSE_START_GAME, {{K::CONFIRM_ACCEPT_START_MATCH, isAccept}});
}

void GameLoaderController::sendExtCommandRequest() {
    send(R::GET_EXT_COMMAND_REQUEST, json::object());
}

void GameLoaderController::getItemBetPath() {
    send(R::RECEIVE_ITEM_BET, gameLoader.global->isVongGiauMat() ? json::object() : json());
}

void GameLoaderController::sendUpdatePlayTime(int32_t timeToUpdateTimePlay) {
    send(R::UPDATE_TIME_PLAY, {{K::MINUTE_TO_UPDATE, timeToUpdateTimePlay}});
}

void GameLoaderController::sendPing() {
    send(R::PING, json::object());
}

void GameLoaderController::sendCheckConnectionStrength() {
    send(R::CHECK_CONNECTION_STRENGTH, json::object());
}

void GameLoaderController::sendMoveToNewServer(double userId) {
    send(R::MOVE_NEW_SERVER, {{K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendRequestUpdateMyCoin() {
    send(R::UPDATE_COIN_USER, json::object());
}

void GameLoaderController::sendUpdateActiveJackpot(bool isActive) {
    send(R::JACKPOT_ACTIVE, {{"iat", isActive}});
}

void GameLoaderController::sendGetHistoryJackpot() {
    send(R::JACK_POT, json::object());
}

void GameLoaderController::sendGetRateJackpot() {
    send(R::JACKPOT_RATE, json::object());
}

void GameLoaderController::sendActiveStar(const json& data) {
    send(R::STAR_HANDLER, data);
}

}  // namespace host
