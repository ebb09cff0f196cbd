// GameLoaderController: the requests of friends, chat, invitations, guilds, items, assets,
// avatars, blacklists, emotions and the match photo.
#include "host/api/GlobalConstants.h"
#include "host/api/UserInfo.h"
#include "host/connection/GameLoaderController.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/session/RequestKeys.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"

namespace host {

using K = JSONKeys;
using R = RequestKeys;
using nlohmann::json;
using runtime::wire::fromNumber;

namespace {

// Dealing in the dice game's lobby needs this much coin.
constexpr double TAI_XIU_INVITE_COIN = 10000;

// Replaces a payload that isn't a JSON object, such as null, an array or a string, with an empty
// object. Requests built from caller data then carry an object whatever was passed in. An object
// comes back as an unchanged copy, with none of its keys checked.
json object(const json& data) {
    return data.is_object() ? data : json::object();
}

}  // namespace

// The id arrives as a double and goes through fromNumber before it enters the payload, as with the
// other double ids and bets in these requests.
void GameLoaderController::onSendRequestMakeFriend(double userID) {
    send(R::SEND_MAKE_FRIEND, {{K::USERID_RECIEVER, fromNumber(userID)}});
}

// The caller builds the whole answer. Nothing is added or validated here, so data must already
// hold each field the request needs; a non-object is sent as {}.
void GameLoaderController::sendConfirmMakeFriend(const json& data) {
    send(R::CONFIRM_MAKE_FRIEND, object(data));
}

// The command alone says what is wanted, so the payload is an empty object rather than null.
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

// The receiver id is text here and goes out as a JSON string, while sendGetAllInfoUser puts a
// number under the same USER_ID key. Converting one to match the other would change the type on
// the wire.
void GameLoaderController::sendTextChat(const std::string& receiverId,
                                        const std::string& receiverNickname,
                                        const std::string& msg) {
    send(R::CHAT, {{K::USER_ID, receiverId}, {K::NICK_NAME, receiverNickname}, {K::MESSAGE, msg}});
}

// Has the same payload shape as sendTextChat, with msgGroup travelling under MESSAGE; only the
// command tells the two apart.
void GameLoaderController::sendBuzzRequest(const std::string& receiverId,
                                           const std::string& receiverNickname,
                                           const std::string& msgGroup) {
    send(R::BUZZ,
         {{K::USER_ID, receiverId}, {K::NICK_NAME, receiverNickname}, {K::MESSAGE, msgGroup}});
}

void GameLoaderController::sendComplain(const std::string& mess) {
    send(R::SEND_COMPLAIN, {{K::MESSAGE, mess}});
}

// Asks another user to a board. The coin check comes first, so a refused invitation sends nothing.
void GameLoaderController::inviteJoinBoard(double userId, int32_t position, double betCoin,
                                           int32_t timeOut, const std::string& rule,
                                           const std::string& emotionPath, int32_t levelUser,
                                           int32_t customMaxPlayer, bool isSolo, bool isGopGa) {
    auto& global = *gameLoader.global;
    // Applies only in the lobby of this one game; elsewhere the coin isn't looked at. A coin of
    // 9999 is refused and 10000 passes. Because the test is a negated >=, a value that compares
    // false, such as NaN, is refused too.
    if (global.isGameTaiXiu() && gameLoader.isLobby() &&
        !(global.MyInfo().coin() >= TAI_XIU_INVITE_COIN)) {
        // The notice is optional but the refusal isn't: without globalComponents the method still
        // returns, just silently.
        if (gameLoader.globalComponents)
            gameLoader.globalComponents->compoNotify()->Show(
                "Để làm cái bạn cần phải có tiền >= 10.000 .");
        return;
    }
    // Zero means the caller set no limit, so the session's maxPlayer is used. With maxPlayer at 4,
    // an argument of 0 sends 4 and an argument of 2 stays 2.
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

// Answers an invitation either way: a refusal is also sent, with CONFIRM_STATUS false. The board
// details are repeated from the arguments, and no coin check is made here, unlike in
// inviteJoinBoard.
void GameLoaderController::confirmInvite(bool isYES, double userId, double betCoin, int32_t timeOut,
                                         int32_t position, const std::string& rules, bool isSolo,
                                         bool isGopGa) {
    send(R::CONFIRM_INVITE_JOIN_BOARD, {{K::USER_ID, fromNumber(userId)},
                                        {K::POSITION, position},
                                        {K::BET_COIN, fromNumber(betCoin)},
                                        {K::TIME_OUT, timeOut},
                                        {K::CONFIRM_STATUS, isYES},
                                        {K::RULES, rules},
                                        {K::IS_SOLO, isSolo},
                                        {K::IS_GOPGA, isGopGa}});
}

// Passes the caller's fields through as they are, apart from turning a non-object into {}.
void GameLoaderController::sendInviteJoinBang(const json& data) {
    send(R::INVITE_JOIN_ASSOCIATION, object(data));
}

void GameLoaderController::sendConfirmJoinBang(const json& data) {
    send(R::INVITE_JOIN_ASSOCIATION, object(data));
}

void GameLoaderController::sendGetBangChuName(double userId) {
    send(R::GET_BANG_CHU_NAME, {{K::USER_ID, fromNumber(userId)}});
}

void GameLoaderController::sendGetCoinAndExpForAssociation() {
    send(R::GET_EXPANDCOIN_FOR_ASS, json::object());
}

// ITEM_BAR serves several requests, and KIND tells them apart: this one asks for the categories,
// while sendGetSpecificItemBar asks for the items under one id.
void GameLoaderController::sendGetItemBarAllCategory(double UserID) {
    send(R::ITEM_BAR, {{K::KIND, K::GET_ITEM_BAR_CATEGOGY}, {K::USER_ID, fromNumber(UserID)}});
}

void GameLoaderController::sendGetSpecificItemBar(int32_t ItemID) {
    send(R::ITEM_BAR, {{K::ITEM_BAR_CATEGORY_ID, ItemID}, {K::KIND, K::GET_ITEM_BAR}});
}

// Adds no KIND of its own, so whatever marks this out from the other ITEM_BAR requests has to be
// in data already.
void GameLoaderController::sendBuyItem(const json& data) {
    send(R::ITEM_BAR, object(data));
}

void GameLoaderController::sendGetNextItem() {
    send(R::GET_NEXT_ITEM, json::object());
}

void GameLoaderController::SendGetPersonalAssets(double userId) {
    send(R::GET_PERSONAL_ASSET_LIST, {{K::USER_ID, fromNumber(userId)}});
}

// The user id is read from the session at the moment of the call, so gameLoader.global must be set
// by then. The caller can only choose the asset, not the user.
void GameLoaderController::sendUserUseAssets(const std::string& assetsPath) {
    send(R::USER_USE_ASSET, {{K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())},
                             {K::IMAGE_PATH, assetsPath}});
}

void GameLoaderController::sendBuyAssets(const json& data) {
    send(R::BUY_ASSET, object(data));
}

void GameLoaderController::sendGetPersonalInfo() {
    send(R::GET_PERSONAL_INFO, json::object());
}

// Avatar requests share AVATAR_COMMAND and differ by SUB_COMMAND. The type is fixed here, whereas
// sendUploadAvatar takes it from its caller.
void GameLoaderController::sendGetAllAvatar(bool isUpload) {
    send(R::AVATAR_COMMAND, {{K::SUB_COMMAND, R::GET_ALL_AVATAR},
                             {K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())},
                             {K::AVATAR_TYPE, "USER_AVATAR"},
                             {K::IS_UPLOAD, isUpload}});
}

// avatarName is sent as AVATAR_PATH. Both text arguments have the same type, so swapping them
// compiles and puts each under the wrong key.
void GameLoaderController::sendActiveAvatar(double userId, const std::string& avatarid,
                                            const std::string& avatarName) {
    send(R::AVATAR_COMMAND, {{K::SUB_COMMAND, R::ACTIVE_AVATAR},
                             {K::USER_ID, fromNumber(userId)},
                             {K::AVATAR_PATH, avatarName},
                             {K::AVATAR_ID, avatarid}});
}

// Price, root price and quantity stay text and are not parsed: "500" goes out as the string "500",
// not the number. With six string arguments in a row, their order at the call site matters, as the
// compiler can't catch a swap.
void GameLoaderController::sendUploadAvatar(const std::string& avatarType,
                                            const std::string& avatarPath, const std::string& price,
                                            const std::string& rootPrice,
                                            const std::string& description,
                                            const std::string& quantity) {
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

// The board blacklist takes its ids as text, and isPlaying travels as BOARD_STATE.
void GameLoaderController::sendAddIntoBoardBlackList(const std::string& userid,
                                                     const std::string& username, bool isPlaying) {
    send(R::BOARD_BLACKLIST, {{K::SUB_COMMAND, R::ADD_BOARD_BLACKLIST},
                              {K::USER_ID, userid},
                              {K::USER_NAME, username},
                              {K::BOARD_STATE, isPlaying}});
}

void GameLoaderController::sendRemoveOutBoardBlackList(const std::string& userid) {
    send(R::BOARD_BLACKLIST, {{K::SUB_COMMAND, R::REMOVE_BOARD_BLACKLIST}, {K::USER_ID, userid}});
}

// The user blacklist is a separate command from the board one, and its ids go out as JSON integers
// straight from int64_t, without passing through a double.
void GameLoaderController::sendAddIntoBlackListUser(int64_t userid) {
    send(R::USER_BLACKLIST, {{K::SUB_COMMAND, R::ADD_TO_USER_BLACKLIST}, {K::USER_ID, userid}});
}

void GameLoaderController::sendGetUsersInBlackList() {
    send(R::USER_BLACKLIST, {{K::SUB_COMMAND, R::GET_ALL_FROM_USER_BLACKLIST}});
}

void GameLoaderController::sendRemoveUserOutBlackList(int64_t userID) {
    send(R::USER_BLACKLIST,
         {{K::SUB_COMMAND, R::REMOVE_FROM_USER_BLACKLIST}, {K::USER_ID, userID}});
}

// The file name goes under EMOTION_NAME, the key that inviteJoinBoard fills with its emotion path.
void GameLoaderController::sendPlayEmotion(const std::string& fileName) {
    send(R::PLAY_EMOTION, {{K::EMOTION_NAME, fileName},
                           {K::USER_ID, fromNumber(gameLoader.global->MyInfo().userId())}});
}

void GameLoaderController::sendCapturePhoto() {
    send(R::CAPTURE_PHOTO, json::object());
}

}  // namespace host
