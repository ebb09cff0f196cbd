#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Event;
}

namespace host {

class GameLoader;

// The host's controller of what the player does: one listener per event type on the host
// entry object, turning each report into checks, notices, dialogs and requests.
class GlobalListeners {
  public:
    explicit GlobalListeners(GameLoader& gameLoader);
    GlobalListeners(const GlobalListeners&) = delete;
    GlobalListeners& operator=(const GlobalListeners&) = delete;
    ~GlobalListeners();

    GameLoader& gameLoader;
    double userIdToKick = 0;
    double boardToKick = 0;

    // The data of a kit event; null for any other event.
    static const nlohmann::json& eventData(runtime::Event& event);

    // Whether the user sits at the joined board (false when that is no game board).
    bool IsPLayingWith(int64_t userId) const;

    // --- board actions ---
    void onViewerJoinBoard(runtime::Event& event);
    void onUserSeatToPlay(runtime::Event& event);
    void onJoinBoardHide(runtime::Event& event);
    void onEnterPassword(runtime::Event& event);
    void onUserSitToPlayInBoard(runtime::Event& event);
    void onStandUp(runtime::Event& event);
    void onStandUpByMyself(runtime::Event& event);
    void onStandUpByRoomOwner(runtime::Event& event);
    void onKickBlackList(runtime::Event& event);
    void onBackToLobby(runtime::Event& event);
    void onChoiNgay(runtime::Event& event);
    void onJoinGroup(runtime::Event& event);
    void onMoveServer(runtime::Event& event);
    // The game's rules panel goes into the create-board dialog, then the settings dialog.
    void setGameRule(runtime::Event& event);

    // --- social, profile, item and web-service actions ---
    void onOpenFriends(runtime::Event& event);
    void onShowBoxFriendToInvite(runtime::Event& event);
    void onMakeFriend(runtime::Event& event);
    void onReViewFriend(runtime::Event& event);
    void onViewUserLobby(runtime::Event& event);
    void onViewMemberInBangHoi(runtime::Event& event);
    void onJoinBangHoi(runtime::Event& event);
    void onAddUserIntoBlackList(runtime::Event& event);
    void onViewUserBlackList(runtime::Event& event);
    void onRemoveBlackList(runtime::Event& event);
    void onShowUserInfo(runtime::Event& event);
    void onShowMyInfoFromCompoMenuMyInfo(runtime::Event& event);
    void onShowEmoticonFromCompoMenuMyInfo(runtime::Event& event);
    void onShowMarketFromCompoMenuMyInfo(runtime::Event& event);
    void onOpenPopUpUserInfo(runtime::Event& event);
    void onLinkPersonalPage(runtime::Event& event);
    void onActiveAvatar(runtime::Event& event);
    void onUnUploadAvatar(runtime::Event& event);
    void onSendChatTextPrivate(runtime::Event& event);
    void onLockChat(runtime::Event& event);
    void onLoadEmotion(runtime::Event& event);
    void onUseEmotion(runtime::Event& event);
    void onOpenPopupTransferMoney(runtime::Event& event);
    void onShowPersonalAssets(runtime::Event& event);
    void onRequestToGetNextItem(runtime::Event& event);
    void onSendComplain(runtime::Event& event);
    void onTakePhoto(runtime::Event& event);
    void onLoadTopCaoThu(runtime::Event& event);
    void onSelectCaoThu(runtime::Event& event);
    void onAdminKickUser(runtime::Event& event);
    void onKickBoard(runtime::Event& event);
    void onNapGold(runtime::Event& event);
    void onOpenGuide(runtime::Event& event);
    void onOpenPopUpSupportAndGold(runtime::Event& event);
    // The player menu's profile call for that user; a reply counts only while the menu still
    // shows the same user.
    void loadExternalUserInfo(double userId);
    static void applyProfileReply(double userId, const std::string& text);

    // --- start, settings, create and invite ---
    void onRequestStartGame(runtime::Event& event);
    void onRequestStartGameSuccessfully(runtime::Event& event);
    void onUseSetting(runtime::Event& event);
    void onSetupSetting(runtime::Event& event);
    void onCreateBoard(runtime::Event& event);
    void onShowBETDialog(runtime::Event& event);
    // The create/invite dialog, or the invitations of the board's invite list.
    void showBETDialog(const nlohmann::json& data);
    void onInviteToPlay(runtime::Event& event);

    // The stand-up popup for the user.
    void openStandUpPopUp(double userId);
    void onHideStandUpPopUp();
    void onStandUpPopUp();

  private:
    void joinBoard(runtime::Event& event, int32_t position);
    void notice(const std::string& text);
    // False, with the staff notice shown, for an administrator or a moderator.
    bool staffCheck();
    // False, with that notice shown, in Bar, Keno and Quay số.
    bool excludedGameCheck(const char* refusal);
    void inviteFromBoard(const nlohmann::json& data);
    // Types whose action this host does not take (or that have none).
    void noAction(runtime::Event&) {}

    runtime::ListenerGroup listeners_;
    runtime::ListenerGroup standUpButtons_;
};

}  // namespace host
