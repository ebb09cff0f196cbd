/*
 * Turns events raised on the game loader into server requests, popups and notices. The constructor
 * binds a table of event types to handlers, which read their fields from the event's JSON data,
 * check the session state in Global and then call the controller. Joins with a seat or as a viewer
 * share joinBoard, while stand-up requests made during a match are either settled in a popup or
 * queued in Global's listUserWillBeStandUp until a later event sends them. Handlers run one after
 * another on shared session state, so the order of checks decides which message the user sees and
 * whether anything is sent.
 */
#include "host/connection/GlobalListeners.h"

#include <algorithm>
#include <cmath>

#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoHeaderBarInGame.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/CompoSettingM.h"
#include "host/board/StandUpPopUpMC.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "kit/events/VTolaEvents.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"

namespace host {

using namespace runtime::wire;

namespace {

const nlohmann::json& dataOf(runtime::Event& event) {
    return GlobalListeners::eventData(event);
}

// Null, arrays and plain values count as no data. This also covers events of another class, since
// eventData gives a null value for them.
bool hasData(const nlohmann::json& data) {
    return data.is_object();
}

// An id the way the board actions read one: whole, 64-bit, 0 when absent.
double idOf(const nlohmann::json& data, const char* key) {
    // A NaN reading becomes 0, which onStandUp treats as no user. Fractions are cut toward zero:
    // 12.9 gives 12 and -3.7 gives -3.
    const double v = looseNumber(data, key);
    return std::isnan(v) ? 0 : std::trunc(v);
}

}  // namespace

// Registers each handler on the loader. The lambdas capture this, so the registrations kept in
// listeners_ must not outlive the object. The handler pointer is captured by value because the
// table is gone once the constructor returns.
GlobalListeners::GlobalListeners(GameLoader& loader) : gameLoader(loader) {
    using Handler = void (GlobalListeners::*)(runtime::Event&);
    // One handler may serve several events: JOIN_ASSOCIATION and JOIN_GROUP both lead to
    // onJoinBangHoi. Rows with noAction are still registered.
    const std::pair<const char*, Handler> table[] = {
        {kit::HeaderEvent::FRIENDS, &GlobalListeners::onOpenFriends},
        {kit::HeaderEvent::GO_BACK_TO_PHONGCHO, &GlobalListeners::onBackToLobby},
        {kit::HeaderEvent::CHOI_NGAY, &GlobalListeners::onChoiNgay},
        {kit::HeaderEvent::TAO_BAN_RIENG, &GlobalListeners::onCreateBoard},
        {kit::HeaderEvent::PROFILE, &GlobalListeners::noAction},
        {kit::HeaderEvent::BUY_USD, &GlobalListeners::noAction},
        {kit::HeaderEvent::SETTING, &GlobalListeners::onUseSetting},
        {kit::HeaderEvent::TAKE_PHOTO, &GlobalListeners::onTakePhoto},
        {kit::HeaderEvent::EFFECT, &GlobalListeners::onOpenGuide},
        {kit::HeaderEvent::NAP_GOLD, &GlobalListeners::onNapGold},
        {kit::JoinBoardEvent::VIEWER_JOIN_BOARD, &GlobalListeners::onViewerJoinBoard},
        {kit::JoinBoardEvent::JOIN_BOARD_HIDE, &GlobalListeners::onJoinBoardHide},
        {kit::JoinBoardEvent::KICK_BOARD, &GlobalListeners::onKickBoard},
        {kit::JoinBoardEvent::SEAT_TO_PLAY, &GlobalListeners::onUserSeatToPlay},
        {kit::KickUserEvent::KICK, &GlobalListeners::onAdminKickUser},
        {kit::JoinBoardEvent::USER_SIT_TO_PLAY, &GlobalListeners::onUserSitToPlayInBoard},
        {kit::LuatGameEvent::CHANGE_RULE, &GlobalListeners::setGameRule},
        {kit::LoadNewRoomEvent::LOAD, &GlobalListeners::onJoinGroup},
        {kit::MenuInviteEvent::INVITE, &GlobalListeners::onShowBETDialog},
        {kit::TopCaoThuEvent::LOAD_LIST_TOP_CAO_THU, &GlobalListeners::onLoadTopCaoThu},
        {kit::TopCaoThuEvent::SELECT_CAO_THU, &GlobalListeners::onSelectCaoThu},
        {kit::SendSelectedUserEvents::SELECT_USER, &GlobalListeners::noAction},
        {kit::MenuInviteEvent::LINK_PERSONALPAGE, &GlobalListeners::onLinkPersonalPage},
        {kit::MenuInviteEvent::JOIN_ASSOCIATION, &GlobalListeners::onJoinBangHoi},
        {kit::MenuInviteEvent::ADD_BLACK_LIST, &GlobalListeners::onAddUserIntoBlackList},
        {kit::MenuInviteEvent::INVITE_DIALOG, &GlobalListeners::onInviteToPlay},
        {kit::IconUserFullEvent::STAND_UP, &GlobalListeners::onStandUp},
        {kit::IconUserFullEvent::CAST_MONEY, &GlobalListeners::onOpenPopupTransferMoney},
        {kit::IconUserFullEvent::VIEW_SHOP_ASSET, &GlobalListeners::noAction},
        {kit::IconUserFullEvent::VIEW_ASSET, &GlobalListeners::onShowPersonalAssets},
        {kit::IconUserFullEvent::JOIN_GROUP, &GlobalListeners::onJoinBangHoi},
        {kit::IconUserFullEvent::USER_INFO, &GlobalListeners::onShowUserInfo},
        {kit::IconUserFullEvent::BOARD_BLACK_LIST, &GlobalListeners::noAction},
        {kit::MakeFriendEvent::MAKE_FRIEND, &GlobalListeners::onMakeFriend},
        {kit::IconUserFullEvent::LOCK_CHAT, &GlobalListeners::onLockChat},
        {kit::ItemBarEvent::REQUEST_TO_GET_NEXT_ITEM, &GlobalListeners::onRequestToGetNextItem},
        {kit::EmotionListEvent::LOAD, &GlobalListeners::onLoadEmotion},
        {kit::EmotionListEvent::USE_EMOTION, &GlobalListeners::onUseEmotion},
        {kit::SendChatEvent::SEND_MESCHAT_PRIVATE, &GlobalListeners::onSendChatTextPrivate},
        {kit::SendSelectedUserEvents::SELECT_USER_FROM_BOX_FRIEND, &GlobalListeners::noAction},
        {kit::CompoFriendEvent::BANG_HOI, &GlobalListeners::onViewMemberInBangHoi},
        {kit::CompoFriendEvent::BAN_BE, &GlobalListeners::onReViewFriend},
        {kit::CompoFriendEvent::MOVE_SERVER, &GlobalListeners::onMoveServer},
        {kit::CompoFriendEvent::PHONG_CHO, &GlobalListeners::onViewUserLobby},
        {kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
         &GlobalListeners::onShowBoxFriendToInvite},
        {kit::CompoFriendEvent::BLACK_LIST, &GlobalListeners::onViewUserBlackList},
        {kit::CompoFriendEvent::REMOVE_BLACK_LIST, &GlobalListeners::onRemoveBlackList},
        {kit::SettingEvent::SETUP, &GlobalListeners::onSetupSetting},
        {kit::ComplainEvent::SendComplain, &GlobalListeners::onSendComplain},
        {kit::DealCardEvent::REQUEST_START, &GlobalListeners::onRequestStartGame},
        {kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY,
         &GlobalListeners::onRequestStartGameSuccessfully},
        {kit::KickUserEvent::STAND_UP, &GlobalListeners::onStandUpByMyself},
        {kit::KickUserEvent::STAND_UP_BY_OWNER, &GlobalListeners::onStandUpByRoomOwner},
        {kit::KickUserEvent::BLACK_LIST, &GlobalListeners::onKickBlackList},
        {kit::AssociationEvent::SEND_GET_EXP_OR_COIN, &GlobalListeners::noAction},
        {kit::UploadAvatarEvent::UPLOAD, &GlobalListeners::noAction},
        {kit::UploadAvatarEvent::ACTIVE, &GlobalListeners::onActiveAvatar},
        {kit::UploadAvatarEvent::UNUPLOAD, &GlobalListeners::onUnUploadAvatar},
        {kit::EnterPasswordEvent::ENTER_PASSWORD, &GlobalListeners::onEnterPassword},
        {CompoMenuMyInfo::SHOW_EMOTICON, &GlobalListeners::onShowEmoticonFromCompoMenuMyInfo},
        {CompoMenuMyInfo::SHOW_MY_INFO, &GlobalListeners::onShowMyInfoFromCompoMenuMyInfo},
        {CompoMenuMyInfo::SHOW_MARKET, &GlobalListeners::onShowMarketFromCompoMenuMyInfo},
        {CompoHeaderBarInGame::SET_SOUND_VIBRATION, &GlobalListeners::onOpenPopUpSupportAndGold},
        {kit::CustomEvent::OPEN_POPUP_USERINFO, &GlobalListeners::onOpenPopUpUserInfo},
    };
    // Adding or removing a row stops the build until this number is changed too, so an event can't
    // drop out of the table unnoticed.
    static_assert(std::size(table) == 64);
    for (const auto& [type, handler] : table)
        listeners_ += gameLoader.addEventListener(
            type, [this, handler](runtime::Event& e) { (this->*handler)(e); });
}

GlobalListeners::~GlobalListeners() = default;

const nlohmann::json& GlobalListeners::eventData(runtime::Event& event) {
    // Static, so the returned reference stays valid after the call when the event carries no data.
    static const nlohmann::json none;
    const auto* e = dynamic_cast<const kit::DataEvent*>(&event);
    return e ? e->data() : none;
}

// Tells whether the user is in the player list of the joined game room. Without a room, or in one
// that isn't a game, the answer is false, and null entries in the list are skipped. The id is
// converted to double to compare with getId(), which is exact up to 2^53.
bool GlobalListeners::IsPLayingWith(int64_t userId) const {
    const auto room = gameLoader.global->joinedRoom();
    if (!room || !room->IsGame()) return false;
    const auto players = room->getPlayerList();
    return std::any_of(players.begin(), players.end(), [&](const sorv::UserPtr& p) {
        return p && p->getId() == static_cast<double>(userId);
    });
}

// Needs globalComponents to exist, as the pointer isn't tested here.
void GlobalListeners::notice(const std::string& text) {
    gameLoader.globalComponents->compoNotify()->Show(text);
}

// --- entering boards ---

void GlobalListeners::joinBoard(runtime::Event& event, int32_t position) {
    // Shared by the viewer and seat handlers, which do their session checks first and choose the
    // position. An event without an object as data is dropped.
    const auto& data = dataOf(event);
    if (!hasData(data)) return;
    const double boardId = idOf(data, "boardID");
    // A locked board never reaches the plain join below. With a password set, the prompt opens
    // with the board id and position, and onEnterPassword is the handler that joins with a
    // password; without one, the user only gets a notice.
    if (looseTruth(data, "isLock")) {
        if (looseTruth(data, "isSetPass")) {
            const auto room = gameLoader.global->joinedRoom();
            gameLoader.globalComponents->compoInputPassword()->show(
                boardId, position, room ? room->getName() : "",
                "Bàn " + looseText(data, "boardName").value_or(""));
        } else {
            notice("Không thể tham gia bàn bị khóa!");
        }
        return;
    }
    // Asked only when a request is about to go out, so the lock notice and the password prompt
    // appear even while sendable() is false.
    if (!gameLoader.controller->sendable()) return;
    gameLoader.controller->joinRoom(boardId, position);
}

void GlobalListeners::onViewerJoinBoard(runtime::Event& event) {
    // Goes by the returned value, not the name: joining continues only when isMaintaining() is
    // true. The other handlers that test it do the same.
    if (!gameLoader.global->isMaintaining()) return;
    // A viewer takes no seat from the event; -1 is passed instead of its position field.
    joinBoard(event, -1);
}

void GlobalListeners::onUserSeatToPlay(runtime::Event& event) {
    auto& g = *gameLoader.global;
    // The tournament test comes first and short-circuits, so in a tournament room isMaintaining()
    // isn't even asked.
    if (g.isTourRoomAndShowMessage() || !g.isMaintaining()) return;
    joinBoard(event, looseInt32(dataOf(event), "position"));
}

// Goes straight to joinRoom with the event's board and position. Unlike joinBoard, it doesn't read
// isLock or isSetPass.
void GlobalListeners::onJoinBoardHide(runtime::Event& event) {
    const auto& data = dataOf(event);
    if (!hasData(data)) return;
    gameLoader.controller->joinRoom(idOf(data, "boardID"), looseInt32(data, "position"));
}

// Here the board id comes under roomId, not boardID as in the other join events. A missing
// password is sent as empty text.
void GlobalListeners::onEnterPassword(runtime::Event& event) {
    const auto& data = dataOf(event);
    if (!hasData(data) || !gameLoader.controller->sendable()) return;
    gameLoader.controller->joinRoomWithPassword(idOf(data, "roomId"), looseInt32(data, "position"),
                                                looseText(data, "password").value_or(""));
}

// Takes a seat in the room the user is already in, so the id comes from joinedRoom() and only the
// position from the event. The checks run from general to personal, and the first that fails ends
// the request.
void GlobalListeners::onUserSitToPlayInBoard(runtime::Event& event) {
    auto& g = *gameLoader.global;
    if (g.isTourRoomAndShowMessage() || !g.isMaintaining()) return;
    if (!staffCheck()) return;
    // The message is a template that is filled in with the bet condition for the room's current
    // rules.
    if (!g.checkUserCoinWithBetCoin()) {
        notice(StringUtils::formatString(g.cannotSitDownMessage(),
                                         g.getBetCondition(g.getRoomRules())));
        return;
    }
    const auto room = g.joinedRoom();
    if (!room || !gameLoader.controller->sendable()) return;
    gameLoader.controller->joinRoom(room->getId(), looseInt32(dataOf(event), "position"));
}

// --- standing up ---

void GlobalListeners::onStandUp(runtime::Event& event) {
    if (gameLoader.isLobby()) return;
    auto& g = *gameLoader.global;
    const double target = idOf(dataOf(event), "UserId");
    // An absent or unreadable id was turned into 0 by idOf, so it ends here, as do negative ids.
    if (target <= 0) return;
    const bool self = target == g.myUserId;
    // These limits concern only making others stand up; a player's own request skips them.
    if (!self) {
        if (g.isTourRoomAndShowMessage()) return;
        if (g.isGameTLMN()) {
            notice("Game TLMN tạm thời khóa tính năng này!");
            return;
        }
        if (g.isGameSam()) {
            notice("Game Sâm Lốc tạm thời khóa tính năng này!");
            return;
        }
    }
    const auto user = g.getUser(target);
    if (!user) return;
    const bool inMatch = g.userInfo(user).isPlaying();
    auto& controller = *gameLoader.controller;
    if (self) {
        // During a match the user must choose in the popup; outside one the request is sent at
        // once.
        if (inMatch) {
            openStandUpPopUp(g.myUserId);
        } else if (controller.sendable()) {
            controller.sendStandUp(g.myUserId, true);
        }
        return;
    }
    // From here on the target is someone else, which only the room owner may ask for.
    if (!g.MyInfo().isRoomOwner() || !controller.sendable()) return;
    // With no match running for the target, the request goes out now as a list of one, followed by
    // the notice to that player.
    if (!inMatch) {
        controller.sendStandUpByRoomOwner({target});
        controller.sendNoticeForUserKickedAfterEndMatch(target);
        return;
    }
    auto& list = g.listUserWillBeStandUp;
    // Keeps each id in the queue once. If the owner picks player 7 twice in one match, the first
    // pick queues 7 and sends the notice, and the second does neither.
    if (std::find(list.begin(), list.end(), target) != list.end()) return;
    list.push_back(target);
    controller.sendNoticeForUserKickedAfterEndMatch(target);
}

void GlobalListeners::openStandUpPopUp(double userId) {
    auto popup = gameLoader.globalComponents->standUpPopUp_mc();
    // The popup object is used again on each opening. Without dropping the old listeners first, a
    // second opening would make one click run its handler twice.
    standUpButtons_.removeAll();
    standUpButtons_ += popup->Hide_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) { onHideStandUpPopUp(); });
    standUpButtons_ += popup->dongY_btn()->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) { onStandUpPopUp(); });
    auto& g = *gameLoader.global;
    standUpButtons_ += popup->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                               [&g](runtime::Event& e) { g.onDrag(e); });
    standUpButtons_ += popup->addEventListener(runtime::MouseEvent::MOUSE_UP,
                                               [&g](runtime::Event& e) { g.onDrop(e); });
    popup->setVisible(true);
    // onStandUpPopUp reads this id back when the user confirms, so it has to be set on each
    // opening.
    popup->UserId = userId;
}

// Closes without sending anything. The listeners go and the buttons are reset so that the next
// opening starts fresh.
void GlobalListeners::onHideStandUpPopUp() {
    gameLoader.playSoundClick();
    standUpButtons_.removeAll();
    auto popup = gameLoader.globalComponents->standUpPopUp_mc();
    popup->setVisible(false);
    popup->resetStateBtn();
}

void GlobalListeners::onStandUpPopUp() {
    gameLoader.playSoundClick();
    auto popup = gameLoader.globalComponents->standUpPopUp_mc();
    // A confirmation that arrives after the popup was closed is ignored, so one opening can't send
    // two requests.
    if (!popup->visible()) return;
    auto& g = *gameLoader.global;
    const double id = popup->UserId;
    if (id > 0) {
        // The popup's choice becomes the second argument of sendStandUp. The true form is sent
        // only for the user's own id and while sendable() holds.
        if (popup->isDungDayLien()) {
            if (id == g.myUserId && gameLoader.controller->sendable())
                gameLoader.controller->sendStandUp(id, true);
        } else {
            gameLoader.controller->sendStandUp(id, false);
        }
    }
    // Closing happens whether or not a request was sent.
    standUpButtons_.removeAll();
    popup->setVisible(false);
    popup->resetStateBtn();
}

void GlobalListeners::onStandUpByMyself(runtime::Event&) {
    auto& g = *gameLoader.global;
    // Sends only if the user's isStandUpAfterPlaying flag is set; otherwise the event passes
    // without effect.
    if (g.isStandUpAfterPlaying) gameLoader.controller->sendStandUp(g.myUserId, true);
}

// Sends the whole queue that onStandUp filled during the match in one request.
void GlobalListeners::onStandUpByRoomOwner(runtime::Event&) {
    auto& g = *gameLoader.global;
    // An empty queue would otherwise produce a request naming nobody.
    if (g.listUserWillBeStandUp.empty()) return;
    gameLoader.controller->sendStandUpByRoomOwner(g.listUserWillBeStandUp);
    // Cleared after sending, since the request is built from this list. Left in place, the ids
    // would be sent again next time, and the duplicate check in onStandUp would block queuing them
    // anew.
    g.listUserWillBeStandUp.clear();
}

void GlobalListeners::onKickBlackList(runtime::Event&) {
    if (!gameLoader.global->isPlaying()) gameLoader.controller->sendKickBlackList();
}

// --- leaving the board, quick play, room groups ---

void GlobalListeners::onBackToLobby(runtime::Event&) {
    gameLoader.playSoundClick();
    auto& g = *gameLoader.global;
    if (g.isGameTaiXiu()) {
        gameLoader.controller->joinLobby();
        return;
    }
    // Both conditions are needed: someone who only watches a running match isn't playing and can
    // leave directly, while a player gets the stand-up popup instead.
    if (g.isPlaying() && g.MyInfo().isPlaying()) {
        openStandUpPopUp(g.myUserId);
        return;
    }
    // The tournament room is left explicitly before the lobby is joined; other rooms go straight
    // to joinLobby.
    if (g.isTourRoom()) gameLoader.controller->leaveRoomByUser();
    gameLoader.controller->joinLobby();
}

void GlobalListeners::onChoiNgay(runtime::Event&) {
    auto& g = *gameLoader.global;
    if (g.isTourRoomAndShowMessage()) return;
    gameLoader.playSoundClick();
    if (!g.isMaintaining() || !gameLoader.controller->sendable()) return;
    // Shown only once all checks have passed, just before the request, so the user isn't told of a
    // join that won't be sent.
    notice(g.autoJoinMessage());
    gameLoader.controller->sendAutoJoin(nlohmann::json::object());
}

void GlobalListeners::onJoinGroup(runtime::Event& event) {
    const auto& data = dataOf(event);
    if (!hasData(data)) return;
    const std::string roomName = looseText(data, "RoomName").value_or("");
    // An event marked as an error ends here, before the connection or session is touched. A
    // non-null MinJoinRoom selects the message about the required gold; without it the room is
    // reported as full.
    if (looseTruth(data, "Error")) {
        const auto* min = at(data, "MinJoinRoom");
        if (min && !min->is_null()) {
            notice("Tài khoản bạn không đủ để vào phòng " + roomName + ". Điều kiện vào phòng " +
                   roomName + " phải có " + kit::Format::Coin(looseText(min).value_or("0")) +
                   " Gold");
        } else {
            notice(roomName + " đã đầy, mời bạn quay lại sau!");
        }
        return;
    }
    auto& g = *gameLoader.global;
    const std::string server = looseText(data, "ServerIP").value_or("");
    // Reconnects only if a server is named and differs from the current one. With socketKey "A", a
    // ServerIP of "B" switches, while "A" or an empty value keeps the connection and joins the
    // group by name.
    if (!server.empty() && server != g.socketKey) {
        auto& socket = sorv::SorvClient::getInstance();
        socket.resetGroupInfo();
        // Must run before socketKey is overwritten, because the old key names the socket to close.
        // With an empty key there is none to close.
        if (!g.socketKey.empty()) socket.closeSocket(g.socketKey);
        g.socketKey = server;
        socket.defaultSocket = server;
        gameLoader.controller->connecting();
        socket.connectSocket(server, g.timeToDelayReconnect);
    } else {
        gameLoader.controller->joinGroup(roomName);
    }
    // Reached by both the reconnect and the plain join, but not by the error path, which leaves
    // the session as it was.
    g.resetForJoinNewGroup();
}

void GlobalListeners::onMoveServer(runtime::Event& event) {
    const auto& data = dataOf(event);
    // The game id in the event decides: only if isGame4 accepts it is the move requested,
    // otherwise the user gets a notice.
    if (Global::isGame4(looseInt32(data, "gameId"))) {
        gameLoader.controller->sendMoveToNewServer(idOf(data, "UserId"));
    } else {
        notice("Bạn chỉ có thể chuyển Server giữa các game 4.0!");
    }
}

void GlobalListeners::setGameRule(runtime::Event& event) {
    const auto* e = dynamic_cast<kit::LuatGameEvent*>(&event);
    // A game without a panel keeps the one installed before.
    if (!e || !e->luatgame) return;
    auto& components = *gameLoader.globalComponents;
    // The bet dialog and the settings are given the same panel object, so both must be updated
    // together to show the rules of the same game.
    components.compoBETDialog()->setCompoLuatGame(e->luatgame);
    components.compoSetting()->setCompoLuatGame(e->luatgame);
}

}  // namespace host
