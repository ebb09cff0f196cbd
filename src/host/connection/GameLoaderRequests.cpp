// GameLoaderController: the requests, of the framework and of friends, chat, invitations,
// guilds, items, assets, avatars, blacklists, emotions and the match photo. Each builds a fresh
// content object and sends it on the default socket without waiting; the socket client drops it
// when not connected.
#include "host/api/GlobalConstants.h"
#include "host/api/UserInfo.h"
#include "host/board/CompoSettingM.h"
#include "host/connection/GameLoaderController.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/session/RequestKeys.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"

namespace host {

using K = JSONKeys;
using R = RequestKeys;
using nlohmann::json;
using runtime::wire::fromNumber;

namespace {

// Dealing in the dice game's lobby needs this much coin.
constexpr double TAI_XIU_INVITE_COIN = 10000;

// Gives back data when it is a JSON object and an empty object otherwise, so null, an array or a
// plain value from a caller goes out as {}. The friend, guild and purchase requests below wrap
// their caller's data in it; sendAutoJoin, requestStartGame and sendActiveStar pass theirs on
// unchanged.
json object(const json& data) {
    return data.is_object() ? data : json::object();
}

}  // namespace

// The common exit for the requests below; only the seat changes, sendStandUp and sendSitDown, call
// the socket client themselves. It returns nothing, so a caller cannot tell a request that was
// dropped here from one that was handed on.
void GameLoaderController::send(const std::string& command, json content) {
    auto& socket = sorv::SorvClient::getInstance();
    // Without a game server there is no one to send to (the socket client refuses an empty key).
    if (socket.defaultSocket.empty()) return;
    // content was taken by value, so it can be moved into the command without touching the
    // caller's object.
    socket.sendRequest(sorv::RequestCommand(command, std::move(content)));
}

// Does nothing in the Tai Xiu game: no request goes out and the caller gets no signal.
void GameLoaderController::createRoom(double betCoin, int32_t timeOut, const std::string& rules,
                                      int32_t customMaxPlayer, bool isSolo, bool isGopGa) {
    if (gameLoader.global->isGameTaiXiu()) return;
    // Each inner pair starts with a string key, which is why the JSON library reads the braces as
    // an object and not as a nested array. The bet is a double and goes through fromNumber; the
    // integers and flags go in as they are.
    send(R::CREATE_ROOM, {{K::TIME_OUT, timeOut},
                          {K::BET_COIN, fromNumber(betCoin)},
                          {K::RULES, rules},
                          {K::CUSTOM_MAX_PLAYER, customMaxPlayer},
                          {K::IS_SOLO, isSolo},
                          {K::IS_GOPGA, isGopGa}});
}

void GameLoaderController::joinRoom(double roomId, int32_t position) {
    // An admin's wish for a seat is overridden: joinRoom(57, 3) sends position -1, the same value
    // that goes out when a caller names no position at all.
    if (gameLoader.global->isAdmin()) position = -1;
    send(R::JOIN_ROOM, {{K::ROOM_ID, fromNumber(roomId)}, {K::POSITION, position}});
}

void GameLoaderController::joinRoomWithPassword(double roomId, int32_t position,
                                                const std::string& password) {
    // Shares the PASSWORD_BOARD command with sendSetPasswordBoard, and the sub-command tells the
    // two apart. The position is sent exactly as given here, without the admin rule of joinRoom.
    send(R::PASSWORD_BOARD, {{K::SUB_COMMAND, R::JOIN_ROOM_WITH_PASSWORD},
                             {K::ROOM_ID, fromNumber(roomId)},
                             {K::POSITION, position},
                             {K::PASSWORD, password}});
}

void GameLoaderController::sendAutoJoin(const json& data) {
    // The data goes out untouched, so its shape is up to the caller; a null stays null.
    send(R::AUTO_JOIN, data);
}

void GameLoaderController::leaveRoomByUser() {
    // A watcher holds no seat to give up, so the call ends here unless the own user is a player.
    if (!gameLoader.global->MyInfo().isPlayer()) return;
    send(R::LEAVE_ROOM_BY_USER, json::object());
}

// Works in two ways. An immediate stand-up asks the socket client to turn the player into a
// spectator and clears the pending flag; otherwise nothing is sent, userId goes unused and the
// wish is only noted in isStandUpAfterPlaying.
void GameLoaderController::sendStandUp(double userId, bool isStandUpImmediately) {
    if (isStandUpImmediately) {
        sorv::SorvClient::getInstance().playerToSpectator(userId);
        // Cleared because the wish has just been acted on; a flag left over from an earlier
        // postponed call would otherwise stay set after the user has stood up.
        gameLoader.global->isStandUpAfterPlaying = false;
    } else {
        gameLoader.global->isStandUpAfterPlaying = true;
    }
}

// The counterpart of the immediate branch of sendStandUp. It is a call of the socket client
// itself, so no JSON content is built and the test of the default socket in send does not apply.
void GameLoaderController::sendSitDown(double userId, int32_t position) {
    sorv::SorvClient::getInstance().spectatorToPlayer(userId, position);
}

void GameLoaderController::sendStandUpByRoomOwner(const std::vector<double>& listUserId) {
    // Starting from json::array() keeps the type right for an empty list: it is sent as [], where
    // a default json would be null.
    json ids = json::array();
    for (double id : listUserId)
        ids.push_back(fromNumber(id));
    // The same command serves sendKickBlackList; here the sub-command says that the owner picked
    // the users, so their ids must come along.
    send(R::KICK_USER_AFTER_MATCH, {{K::LIST_USER_ID, ids}, {K::SUB_COMMAND, K::KICK_BY_OWNER}});
}

void GameLoaderController::sendKickBlackList() {
    // Carries no ids, unlike the kick by the owner: the sub-command is the whole content.
    send(R::KICK_USER_AFTER_MATCH, {{K::SUB_COMMAND, K::KICK_BLACKLIST}});
}

void GameLoaderController::sendNoticeForUserKickedAfterEndMatch(double userId) {
    // The notice type is fixed to the kick-out constant, so this method cannot be used for other
    // system notices.
    send(R::SYSTEM_NOTICE,
         {{K::USER_ID, fromNumber(userId)}, {K::NOTICE_TYPE, GlobalConstants::KICK_OUT}});
}

void GameLoaderController::kickBoard(double roomId) {
    // ADMIN_ACTION covers two actions told apart by ADMIN_ACTION_TYPE. This one is aimed at a room
    // and carries a room id, while adminKickUser carries a user id.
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
    // Names no room, in contrast to joinRoomWithPassword under the same command.
    send(R::PASSWORD_BOARD, {{K::SUB_COMMAND, R::SET_PASS}, {K::PASSWORD, boardPassWord}});
}

void GameLoaderController::sendLockBoard(bool isLocked) {
    // The lock state is sent as the number 1 or 0, while the other flags in these requests, such
    // as IS_SOLO, go as JSON booleans. Passing the bool directly would change the type on the
    // wire.
    send(R::LOCK_BOARD, {{K::LOCK_BOARD, isLocked ? 1 : 0}});
}

void GameLoaderController::getLockBoard() {
    // A default room is not asked about. The test sits here because joinGameRoom, refreshOwner and
    // onRoomChangeOwner call this without checking the kind of room themselves.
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
    // Kept in a local because one more key may be added below. timeOut is a double here, unlike in
    // createRoom, so it is converted with fromNumber as well.
    json content = {{K::BET_COIN, fromNumber(betCoin)},
                    {K::TIME_OUT, fromNumber(timeOut)},
                    {K::RULES, rules},
                    {K::IS_SOLO, isSolo},
                    {K::IS_GOPGA, isGopGa}};
    const auto& g = *gameLoader.global;
    // In the other games the key is left out altogether and the customMaxPlayer argument is
    // ignored; it is not sent as 0.
    if (g.isGamePoker() || g.isGameLieng()) content[K::CUSTOM_MAX_PLAYER] = customMaxPlayer;
    send(R::APPLY_SETTINGS_FOR_NEW_MATCH, std::move(content));
}

void GameLoaderController::sendUpdateCustomMaxPlayer(int32_t maxPlayer) {
    // Anything below two players is dropped without a word: 1, 0 and negative values send nothing,
    // and 2 is the smallest number that goes out.
    if (maxPlayer < 2) return;
    send(R::CUSTOM_MAX_PLAYER, {{K::CUSTOM_MAX_PLAYER, maxPlayer}});
}

void GameLoaderController::sendSetTaiXiuMaxBet(double betCoin) {
    // The command sent is the general K::GAME, and the actual action is named inside the content
    // under K::COMMAND. The sibling requests name their action in the command itself or in a
    // sub-command.
    send(K::GAME, {{K::COMMAND, K::SET_MAX_BET}, {K::TAIXIU_MAX_BET, fromNumber(betCoin)}});
}

void GameLoaderController::requestStartGame(const json& data) {
    send(R::REQUEST_START_GAME, data);
}

void GameLoaderController::responseStartGame(bool isAccept) {
    // Closes the settings dialog only if there is one and it shows no close button; a dialog the
    // user can close stays open. The answer below is sent in each of these cases.
    if (const auto& dialog = gameLoader.globalComponents->_compoSetting();
        dialog && !dialog->isShowCloseButton())
        dialog->Hide();
    // Acceptance and refusal use the same request and differ only in this boolean.
    send(R::RESPONSE_START_GAME, {{K::CONFIRM_ACCEPT_START_MATCH, isAccept}});
}

void GameLoaderController::sendExtCommandRequest() {
    send(R::GET_EXT_COMMAND_REQUEST, json::object());
}

void GameLoaderController::getItemBetPath() {
    // The content is an empty object when isVongGiauMat() holds and JSON null otherwise, since
    // json() builds null. The two are different values on the wire, so they are not
    // interchangeable.
    send(R::RECEIVE_ITEM_BET, gameLoader.global->isVongGiauMat() ? json::object() : json());
}

void GameLoaderController::sendUpdatePlayTime(int32_t timeToUpdateTimePlay) {
    // The value is a number of minutes, as the key says, and is neither range-checked nor
    // converted here.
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
    // The key is a literal and not one of the JSONKeys constants, so a search through those
    // constants will not find it.
    send(R::JACKPOT_ACTIVE, {{"iat", isActive}});
}

void GameLoaderController::sendGetHistoryJackpot() {
    send(R::JACK_POT, json::object());
}

void GameLoaderController::sendGetRateJackpot() {
    send(R::JACKPOT_RATE, json::object());
}

void GameLoaderController::sendActiveStar(const json& data) {
    // Passed on as received, without the fallback to an empty object that object() gives.
    send(R::STAR_HANDLER, data);
}

void GameLoaderController::onSendRequestMakeFriend(double userID) {
    // The id goes under the receiver's key, not under USER_ID as in most requests about a user.
    send(R::SEND_MAKE_FRIEND, {{K::USERID_RECIEVER, fromNumber(userID)}});
}

void GameLoaderController::sendConfirmMakeFriend(const json& data) {
    send(R::CONFIRM_MAKE_FRIEND, object(data));
}

void GameLoaderController::sendGetFriendsInfo() {
    send(R::FRIENDINFO, json::object());
}

void GameLoaderController::sendGetLobbyUsers() {
    send(R::LOBBYUSER, json::object());
}

void GameLoaderController::sendGetBangHoiUsers() {
    send(R::ASSUSERS, json::object());
}

void GameLoaderController::sendGetListCaoThu() {
    send(R::GET_TOP_CAO_THU, json::object());
}

void GameLoaderController::sendGetAllInfoUser(double userId) {
    send(R::GET_ALL_INFO_USER, {{K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendTextChat(const std::string& receiverId,
                                        const std::string& receiverNickname,
                                        const std::string& msg) {
    // receiverId is text and is sent as a JSON string, while sendGetAllInfoUser puts a number
    // under the same USER_ID key. Text and ids are not checked, so an empty message is sent too.
    send(R::CHAT, {{K::USER_ID, receiverId}, {K::NICK_NAME, receiverNickname}, {K::MESSAGE, msg}});
}

void GameLoaderController::sendBuzzRequest(const std::string& receiverId,
                                           const std::string& receiverNickname,
                                           const std::string& msgGroup) {
    // Same three keys as a chat message, with msgGroup in the place of the message; the command
    // alone makes it a buzz.
    send(R::BUZZ,
         {{K::USER_ID, receiverId}, {K::NICK_NAME, receiverNickname}, {K::MESSAGE, msgGroup}});
}

void GameLoaderController::sendComplain(const std::string& mess) {
    send(R::SEND_COMPLAIN, {{K::MESSAGE, mess}});
}

// Invites a user to a seat with the full terms of the board. Two things are settled before
// sending: whether the inviter has enough coin in the Tai Xiu lobby, and which player limit
// applies.
void GameLoaderController::inviteJoinBoard(double userId, int32_t position, double betCoin,
                                           int32_t timeOut, const std::string& rule,
                                           const std::string& emotionPath, int32_t levelUser,
                                           int32_t customMaxPlayer, bool isSolo, bool isGopGa) {
    auto& global = *gameLoader.global;
    // Written as "not at least" so that a coin value that is not a number is refused too, which a
    // plain "less than" would let through. With the limit of 10000, 9999 is refused and 10000
    // passes; outside the lobby or in another game the coin is not looked at.
    if (global.isGameTaiXiu() && gameLoader.isLobby() &&
        !(global.MyInfo().coin() >= TAI_XIU_INVITE_COIN)) {
        // The popup depends on the shared components being there, but the invitation is given up
        // either way.
        if (gameLoader.globalComponents)
            gameLoader.globalComponents->compoNotify()->Show(
                "Để làm cái bạn cần phải có tiền >= 10.000 .");
        return;
    }
    // 0, the default of the parameter, stands for "not given" and is replaced by the current
    // limit: with maxPlayer 4, an argument of 0 sends 4 and an argument of 3 sends 3.
    if (customMaxPlayer == 0) customMaxPlayer = global.maxPlayer;
    send(R::INVITE_JOIN_BOARD, {{K::USER_ID, fromNumber(userId)},
                                {K::POSITION, position},
                                {K::BET_COIN, fromNumber(betCoin)},
                                {K::TIME_OUT, timeOut},
                                {K::RULES, rule},
                                {K::EMOTION_NAME, emotionPath},
                                {K::LEVEL_NO, levelUser},
                                {K::CUSTOM_MAX_PLAYER, customMaxPlayer},
                                {K::IS_SOLO, isSolo},
                                {K::IS_GOPGA, isGopGa}});
}

void GameLoaderController::confirmInvite(bool isYES, double userId, double betCoin, int32_t timeOut,
                                         int32_t position, const std::string& rules, bool isSolo,
                                         bool isGopGa) {
    // Yes and no travel in the same request, with CONFIRM_STATUS as the answer. The terms of the
    // invitation are repeated in full even for a refusal.
    send(R::CONFIRM_INVITE_JOIN_BOARD, {{K::USER_ID, fromNumber(userId)},
                                        {K::POSITION, position},
                                        {K::BET_COIN, fromNumber(betCoin)},
                                        {K::TIME_OUT, timeOut},
                                        {K::CONFIRM_STATUS, isYES},
                                        {K::RULES, rules},
                                        {K::IS_SOLO, isSolo},
                                        {K::IS_GOPGA, isGopGa}});
}

void GameLoaderController::sendInviteJoinBang(const json& data) {
    send(R::INVITE_JOIN_ASSOCIATION, object(data));
}

void GameLoaderController::sendConfirmJoinBang(const json& data) {
    // Uses the same command as sendInviteJoinBang and adds nothing of its own, so an invitation
    // and its confirmation can differ only in what the caller puts into data.
    send(R::INVITE_JOIN_ASSOCIATION, object(data));
}

void GameLoaderController::sendGetBangChuName(double userId) {
    send(R::GET_BANG_CHU_NAME, {{K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendGetCoinAndExpForAssociation() {
    send(R::GET_EXPANDCOIN_FOR_ASS, json::object());
}

void GameLoaderController::sendGetItemBarAllCategory(double UserID) {
    // ITEM_BAR serves several requests, with KIND selecting among them: this one asks for the
    // categories of a user, sendGetSpecificItemBar for a single category by its id.
    send(R::ITEM_BAR, {{K::KIND, K::GET_ITEM_BAR_CATEGOGY}, {K::USER_ID, fromNumber(UserID)}});
}

void GameLoaderController::sendGetSpecificItemBar(int32_t ItemID) {
    send(R::ITEM_BAR, {{K::ITEM_BAR_CATEGORY_ID, ItemID}, {K::KIND, K::GET_ITEM_BAR}});
}

void GameLoaderController::sendBuyItem(const json& data) {
    // No KIND is added here, so whatever sets a purchase apart from the two queries under ITEM_BAR
    // has to be in data already.
    send(R::ITEM_BAR, object(data));
}

void GameLoaderController::sendGetNextItem() {
    send(R::GET_NEXT_ITEM, json::object());
}

void GameLoaderController::SendGetPersonalAssets(double userId) {
    send(R::GET_PERSONAL_ASSET_LIST, {{K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendUserUseAssets(const std::string& assetsPath) {
    // The user id is read from the own user's info at the time of the call; callers pass only the
    // path and cannot name another user.
    send(R::USER_USE_ASSET, {{K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())},
                             {K::IMAGE_PATH, assetsPath}});
}

void GameLoaderController::sendBuyAssets(const json& data) {
    send(R::BUY_ASSET, object(data));
}

void GameLoaderController::sendGetPersonalInfo() {
    send(R::GET_PERSONAL_INFO, json::object());
}

void GameLoaderController::sendGetAllAvatar(bool isUpload) {
    // Asks for the own user, with the avatar type fixed to a literal. isUpload goes along as a
    // flag and does not change the rest of the content.
    send(R::AVATAR_COMMAND, {{K::SUB_COMMAND, R::GET_ALL_AVATAR},
                             {K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())},
                             {K::AVATAR_TYPE, "USER_AVATAR"},
                             {K::IS_UPLOAD, isUpload}});
}

void GameLoaderController::sendActiveAvatar(double userId, const std::string& avatarid,
                                            const std::string& avatarName) {
    // The name goes under AVATAR_PATH and the id under AVATAR_ID. Both parameters are strings with
    // the id first, so the compiler will not notice swapped arguments.
    send(R::AVATAR_COMMAND, {{K::SUB_COMMAND, R::ACTIVE_AVATAR},
                             {K::USER_ID, fromNumber(userId)},
                             {K::AVATAR_PATH, avatarName},
                             {K::AVATAR_ID, avatarid}});
}

void GameLoaderController::sendUploadAvatar(const std::string& avatarType,
                                            const std::string& avatarPath, const std::string& price,
                                            const std::string& rootPrice,
                                            const std::string& description,
                                            const std::string& quantity) {
    // Price, root price and quantity are sent as the strings they came in, with no parsing or
    // check. With six string parameters in a row, the order at the call site needs care.
    send(R::AVATAR_COMMAND, {{K::SUB_COMMAND, R::UPLOAD_AVATAR},
                             {K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())},
                             {K::AVATAR_TYPE, avatarType},
                             {K::AVATAR_PATH, avatarPath},
                             {K::PRICE, price},
                             {K::ROOT_PRICE, rootPrice},
                             {K::DESCRIPTION, description},
                             {K::QUANTITY, quantity}});
}

void GameLoaderController::sendGetBoardBlackList() {
    send(R::BOARD_BLACKLIST, {{K::SUB_COMMAND, R::GET_AVATAR_BOARD_BLACKLIST}});
}

void GameLoaderController::sendAddIntoBoardBlackList(const std::string& userid,
                                                     const std::string& username, bool isPlaying) {
    // The board's blacklist takes the user id as text, whereas the user blacklist below takes it
    // as an integer; the two lists also use different commands.
    send(R::BOARD_BLACKLIST, {{K::SUB_COMMAND, R::ADD_BOARD_BLACKLIST},
                              {K::USER_ID, userid},
                              {K::USER_NAME, username},
                              {K::BOARD_STATE, isPlaying}});
}

void GameLoaderController::sendRemoveOutBoardBlackList(const std::string& userid) {
    send(R::BOARD_BLACKLIST, {{K::SUB_COMMAND, R::REMOVE_BOARD_BLACKLIST}, {K::USER_ID, userid}});
}

void GameLoaderController::sendAddIntoBlackListUser(int64_t userid) {
    // An int64_t is stored by the JSON library as an integer, so large ids keep every digit and
    // need no fromNumber.
    send(R::USER_BLACKLIST, {{K::SUB_COMMAND, R::ADD_TO_USER_BLACKLIST}, {K::USER_ID, userid}});
}

void GameLoaderController::sendGetUsersInBlackList() {
    send(R::USER_BLACKLIST, {{K::SUB_COMMAND, R::GET_ALL_FROM_USER_BLACKLIST}});
}

void GameLoaderController::sendRemoveUserOutBlackList(int64_t userID) {
    send(R::USER_BLACKLIST,
         {{K::SUB_COMMAND, R::REMOVE_FROM_USER_BLACKLIST}, {K::USER_ID, userID}});
}

void GameLoaderController::sendPlayEmotion(const std::string& fileName) {
    // The sender is the own user, read at the time of the call; no receiver is named.
    send(R::PLAY_EMOTION, {{K::EMOTION_NAME, fileName},
                           {K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())}});
}

void GameLoaderController::sendCapturePhoto() {
    send(R::CAPTURE_PHOTO, json::object());
}

}  // namespace host
