// GlobalListeners: the player's social, profile, item, chat and web-service actions.
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/connection/GlobalListeners.h"
#include "host/lobby/LobbyScreen.h"
#include "host/seat/AssetsEmotion.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/seat/EmoticonMC.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/SocialText.h"
#include "host/util/ShellLink.h"
#include "kit/events/CustomEvent.h"
#include "kit/events/EmotionListEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/format/Format.h"
#include "kit/format/StringFormat.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextUnits.h"
#include "shell/IShellServices.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace host {

using K = JSONKeys;
using nlohmann::json;
namespace wire = runtime::wire;
using social::idOf;

namespace {

// Guides and personal pages are web pages: nothing else is handed to the opener.
void openWebPage(const std::string& address, GameLoader& loader) {
    // rfind with position 0 is a prefix test: it can match at the start alone and does not search
    // further. It is case sensitive, and a refused address is dropped without a notice.
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) return;
    if (auto* shell = loader.shell())
        shell->openOutside(address, [&loader](const std::string& text) {
            // The loader is held by reference, so it must still exist when the shell reports back.
            // The text is escaped because the notice reads markup.
            loader.globalComponents->compoNotify()->Show(runtime::escapeHtmlText(text));
        });
}

// Seat panels are found by name: position 3 looks for "compoUserInfoPlay_3". Null comes back
// without a game screen, without such a child, or when the child has another type, so callers have
// to test the result.
std::shared_ptr<CompoUserInfoPlay> seatPanel(GameLoader& loader, int32_t position) {
    if (!loader.gameScreen) return nullptr;
    return std::dynamic_pointer_cast<CompoUserInfoPlay>(
        loader.gameScreen->getChildObjectbyName("compoUserInfoPlay_" + std::to_string(position)));
}

}  // namespace

// --- invite list and friends ---

void GlobalListeners::onOpenFriends(runtime::Event&) {
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    if (global.isTourRoomAndShowMessage()) return;
    auto list = gameLoader.globalComponents->compoPUBInGame();
    // Closing comes before the board test, so an open list can be closed on a game board, where
    // this button does not open it.
    if (list->visible()) {
        list->Hide();
        return;
    }
    if (gameLoader.isGame()) return;
    const auto room = global.joinedRoom();
    const double me = global.MyInfo().userId();
    std::string text;
    if (room) {
        for (const auto& user : room->getUserList()) {
            const UserInfo info(user);
            const auto nick = info.nickName();
            // A user without a nick could not be shown in the list and is skipped.
            if (!nick || nick->empty()) continue;
            // Staff and the local user are left out, as neither is to be invited.
            const int32_t kind = info.userKind();
            if (kind == GlobalConstants::ADMIN_USERTYPE || kind == GlobalConstants::MOD_USERTYPE ||
                info.userId() == me)
                continue;
            // The list's own separators cannot come from a nick.
            std::string safeNick = *nick;
            // One space replaces each separator, so "a,b@c" becomes "a b c". Without this a nick
            // could split its record or start a new one.
            for (char& c : safeNick)
                if (c == ',' || c == '@') c = ' ';
            // Each record begins with the separator, followed by id, nick, an empty field and the
            // coins, such as "12,An,,5000". The empty field has to stay, or the coins would move
            // into its place.
            text += std::string(CompoPUBInGame::RECORD_SEPARATOR) + social::idText(info.userId()) +
                    "," + safeNick + ",," + wire::numberText(info.coin());
        }
    }
    // Without a joined room the text is empty and the list opens with no records.
    list->Show(text, global.ListFriendID);
}

void GlobalListeners::onShowBoxFriendToInvite(runtime::Event& event) {
    auto& global = *gameLoader.global;
    if (global.isTourRoomAndShowMessage() || !gameLoader.isGame()) return;
    auto list = gameLoader.globalComponents->compoPUBInGame();
    // Nothing is shown yet: the seat, bet and time are left in the list object before the lobby's
    // users are asked for.
    list->Position = wire::looseInt32(eventData(event), "position");
    list->BetCoin = global.getRoomBetCoin();
    list->TimeOutInit = global.getRoomBetTime();
    gameLoader.controller->sendGetLobbyUsers();
}

void GlobalListeners::onMakeFriend(runtime::Event& event) {
    auto& global = *gameLoader.global;
    if (global.isTourRoomAndShowMessage()) return;
    const auto& data = eventData(event);
    if (!data.is_object()) return;
    const double id = idOf(data, "UserId");
    const std::string nick = wire::looseText(data, "NickName").value_or("");
    // An existing friend gets a notice and no request is sent. The nick is escaped because it goes
    // into the notice's markup.
    if (!social::isFriend(global, id)) {
        notice(global.makeFriendSentMessage());
        gameLoader.controller->onSendRequestMakeFriend(id);
    } else {
        notice(StringUtils::formatString(global.alreadyIsFriendMessage(),
                                         runtime::escapeHtmlText(nick)));
    }
}

void GlobalListeners::onReViewFriend(runtime::Event&) {
    gameLoader.controller->sendGetFriendsInfo();
}

void GlobalListeners::onViewUserLobby(runtime::Event&) {
    gameLoader.controller->sendGetLobbyUsers();
}

void GlobalListeners::onViewMemberInBangHoi(runtime::Event&) {
    gameLoader.controller->sendGetBangHoiUsers();
}

void GlobalListeners::onJoinBangHoi(runtime::Event& event) {
    auto& global = *gameLoader.global;
    if (global.isTourRoomAndShowMessage()) return;
    // The local user is always the sender; the event supplies just the receiver.
    gameLoader.controller->sendInviteJoinBang(
        {{K::USER_ID_SEND, wire::fromNumber(global.MyInfo().userId())},
         {K::USERID_RECIEVER, wire::fromNumber(idOf(eventData(event), "UserId"))},
         {K::TYPE_OF_REQUEST, GlobalConstants::INVITE}});
}

void GlobalListeners::onAddUserIntoBlackList(runtime::Event& event) {
    if (gameLoader.global->isTourRoomAndShowMessage()) return;
    // Ids travel as doubles, and converting one outside the 64-bit range to an integer is
    // undefined in C++, so it is clamped first.
    gameLoader.controller->sendAddIntoBlackListUser(
        wire::clampedInt64(idOf(eventData(event), "UserId")));
}

void GlobalListeners::onViewUserBlackList(runtime::Event&) {
    if (gameLoader.global->isTourRoomAndShowMessage()) return;
    gameLoader.controller->sendGetUsersInBlackList();
}

void GlobalListeners::onRemoveBlackList(runtime::Event& event) {
    // Removing a user stays possible in a tour room, while adding to and viewing the list are
    // refused there.
    gameLoader.controller->sendRemoveUserOutBlackList(
        wire::clampedInt64(idOf(eventData(event), "UserId")));
}

// --- the player menu ---

void GlobalListeners::onShowUserInfo(runtime::Event& event) {
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    const double id = idOf(eventData(event), "UserId");
    const double me = global.MyInfo().userId();
    // The player's own card opens in any case. For others the tour test stands last because it
    // shows a message, which must not appear when the first two conditions already let the call
    // through.
    if (id != me && global.isVongGiauMat() && global.isTourRoomAndShowMessage()) return;
    const auto user = global.getUser(id);
    // The card is filled from the user's entry in Global, so an unknown id opens nothing.
    if (!user) return;
    const UserInfo info(user);
    // The panel is null when that user has no seat panel on a game screen, for instance in the
    // lobby. The chat lock then counts as off, and the avatar falls back to noimage.gif.
    auto panel = seatPanel(gameLoader, info.position());
    auto menu = gameLoader.globalComponents->compoMenuMyInfo();
    const auto room = global.joinedRoom();
    // Show() and UserId have to be in place before loadExternalUserInfo runs, since
    // applyProfileReply drops a reply unless the menu is visible and holds the same id.
    menu->Show();
    menu->setIsMe(id == me);
    menu->UserId = wire::clampedInt64(id);
    menu->isFriend = social::isFriend(global, id);
    menu->isLockChat = panel ? panel->IsLockChat() : false;
    menu->isRoomOwner = !global.MyInfo().isRoomOwner();
    // Without a nick the account's name is shown.
    menu->NickName = info.nickName().value_or(user->getName());
    menu->Bang = info.assName().value_or("");
    menu->hideBangBtn = id != me;
    menu->UserType = info.userKind();
    menu->IsBangChu = info.isAssOwner();
    menu->Position = info.position();
    menu->Level = info.levelUser();
    menu->CoinUser = info.coin();
    menu->Gender = info.genderString();
    menu->CategoryUser = info.categoryUser();
    menu->BChuName = info.ownerNickName().value_or("");
    menu->IsBangChuME = global.MyInfo().isAssOwner();
    menu->Exp = wire::numberText(info.expScore());
    menu->NextLevelExpRequire = wire::numberText(global.GetNextExp(info.levelUser()));
    menu->pubID = info.pubId();
    // These two values come later with the profile reply. Clearing them keeps the previous
    // player's values from showing under the new name until then, or for good if no reply comes.
    menu->VipPoint.clear();
    menu->TimePlayed.clear();
    menu->showMyInfo();
    // This call returns without waiting for a usable reply; the card is already complete apart
    // from the play time and the VIP points.
    loadExternalUserInfo(id);
    gameLoader.globalComponents->compoMenuMyInfo();  // raised above the others
    menu->setAvatarURL(panel ? panel->Avatar() : global.avatarPath() + "noimage.gif");
}

void GlobalListeners::loadExternalUserInfo(double userId) {
    auto* shell = gameLoader.shell();
    // Without a shell or a parameter template the profile call is skipped, and the card keeps its
    // two empty fields.
    if (!shell) return;
    const std::string templ = shell->userProfileParams();
    if (templ.empty()) return;
    const std::string id = social::idText(userId);
    // The caller is the local user; the profile asked for is the viewed one's.
    const std::string me = social::idText(gameLoader.global->MyInfo().userId());
    // The callback keeps a copy of the id and no pointer to this object, so a late reply does not
    // depend on the listeners still existing. applyProfileReply finds the loader again by itself.
    shell->callWebService(shell->webServicePath(), templ, {me, id},
                          [userId](const std::string& text) { applyProfileReply(userId, text); });
}

void GlobalListeners::applyProfileReply(double userId, const std::string& text) {
    // The program may be closing when the reply arrives, so both the loader and its components are
    // tested before use.
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->globalComponents) return;
    const auto parsed = wire::parse(text);
    // Text that does not parse, a reply that is no object and a status of 0 are all ignored
    // without a notice, as the card is usable without them.
    if (!parsed || !parsed->is_object() || wire::looseInt32(*parsed, "status") == 0) return;
    const auto& first = wire::firstData(*parsed);
    if (!first.is_object()) return;
    auto menu = loader->globalComponents->compoMenuMyInfo();
    // A reply for a player the menu no longer shows changes nothing.
    if (!menu->visible() || menu->UserId != wire::clampedInt64(userId)) return;
    // A missing field gives an empty text, the same as before the reply. refreshCard comes last so
    // that it sees both values.
    menu->TimePlayed = wire::looseText(first, "time").value_or("");
    menu->VipPoint = wire::looseText(first, "vippoint").value_or("");
    menu->refreshCard();
}

void GlobalListeners::onShowMyInfoFromCompoMenuMyInfo(runtime::Event&) {
    gameLoader.playSoundClick();
    // The menu's button raises the same kind of data that onShowUserInfo reads, with the local
    // user's id under "UserId".
    gameLoader.dispatchEvent(kit::IconUserFullEvent(
        kit::IconUserFullEvent::USER_INFO,
        {{"UserId", wire::fromNumber(gameLoader.global->MyInfo().userId())}}, true));
}

void GlobalListeners::onShowEmoticonFromCompoMenuMyInfo(runtime::Event&) {
    gameLoader.playSoundClick();
    gameLoader.dispatchEvent(kit::EmotionListEvent(
        kit::EmotionListEvent::LOAD,
        {{"UserID", wire::fromNumber(gameLoader.global->MyInfo().userId())}}, true));
}

void GlobalListeners::onShowMarketFromCompoMenuMyInfo(runtime::Event&) {
    gameLoader.playSoundClick();
    gameLoader.controller->sendGetItemBarAllCategory(gameLoader.global->MyInfo().userId());
}

void GlobalListeners::onOpenPopUpUserInfo(runtime::Event&) {
    gameLoader.playSoundClick();
    // The information screen belongs to the lobby, so the click does nothing on a game board or
    // while no lobby screen exists.
    if (gameLoader.isGame() || !gameLoader.lobbyScreen) return;
    gameLoader.lobbyScreen->loadDataThongTinScreen();
}

void GlobalListeners::onLinkPersonalPage(runtime::Event& event) {
    const std::string id = social::idText(idOf(eventData(event), "UserId"));
    // The id is put into the configured address first, so openWebPage tests the finished address
    // and not the template.
    openWebPage(StringUtils::formatString(gameLoader.global->personalPage(), id), gameLoader);
}

void GlobalListeners::onActiveAvatar(runtime::Event& event) {
    const auto& data = eventData(event);
    // Missing fields are sent as empty texts; nothing is checked here.
    gameLoader.controller->sendActiveAvatar(gameLoader.global->MyInfo().userId(),
                                            wire::looseText(data, "Avatarid").value_or(""),
                                            wire::looseText(data, "AvatarName").value_or(""));
}

void GlobalListeners::onUnUploadAvatar(runtime::Event&) {
    notice("Kích thước hình vượt quá 500kb. Vui lòng chọn hình ảnh khác");
}

// --- chat and emotions ---

void GlobalListeners::onSendChatTextPrivate(runtime::Event& event) {
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    // On a game board a viewer may not write; away from one, not being a player is no obstacle.
    if (!global.MyInfo().isPlayer() && gameLoader.isGame()) return;
    const auto room = global.joinedRoom();
    // In a tour room outside the lobby, chatting also needs isCanChat. The message is dropped
    // without a notice.
    if (!gameLoader.isLobby() && !global.isCanChat && global.isTourRoom()) return;
    const auto& data = eventData(event);
    std::string msg = wire::looseText(data, "Msg").value_or("");
    if (msg.empty()) return;
    // The length is cut in UTF-16 units, so an accented letter that takes several bytes in UTF-8
    // is not split or overcounted. It is cut before the tags are converted, so the limit applies
    // to the text as typed.
    msg = std::string(runtime::utf16::prefix(msg, GlobalConstants::MaxChatLen));
    // The check runs on the shortened text, which is what would be sent, and before ConvertTags
    // changes it.
    if (Global::hasInvalidText(msg)) return;
    gameLoader.controller->sendTextChat(wire::looseText(data, "ReceiverId").value_or(""),
                                        wire::looseText(data, "ReceiverNickname").value_or(""),
                                        kit::StringFormat::ConvertTags(msg));
}

void GlobalListeners::onLockChat(runtime::Event& event) {
    // Each call flips the lock of that seat's panel, and onShowUserInfo reads it back for the
    // menu. An empty seat position changes nothing.
    if (auto panel = seatPanel(gameLoader, wire::looseInt32(eventData(event), "position")))
        panel->lockChat = !panel->lockChat;
}

void GlobalListeners::onLoadEmotion(runtime::Event&) {
    auto& global = *gameLoader.global;
    auto menu = gameLoader.globalComponents->compoMenuMyInfo();
    menu->Show();
    auto picker = menu->emoticonMC();
    picker->setEmotionPath("emotions/");
    // The list is built on first use and kept in Global; later calls reuse it.
    if (global.ListEmotionDefault.empty()) {
        const std::string clip = AssetsEmotion::ANIMATION_EXTENSION;
        for (auto name : global.listEmotionPath()) {
            // The picker shows still images, so the animation extension is replaced with ".png". A
            // name without that extension is kept as it is. onUseEmotion does the reverse when one
            // is chosen.
            const auto at = name.find(clip);
            if (at != std::string::npos) name.replace(at, clip.size(), ".png");
            global.ListEmotionDefault += name + ",";
        }
    }
    // The stored text ends with a comma, which is removed from this copy alone. The test is needed
    // because pop_back on an empty string is undefined.
    std::string list = global.ListEmotionDefault;
    if (!list.empty()) list.pop_back();
    picker->setStrListEmotions(list);
    picker->AddEmotionToScrollPane();
    picker->Refresh();
    menu->showEmoticon();
    // Called again for its side effect: it raises the menu above the other components.
    gameLoader.globalComponents->compoMenuMyInfo();
}

void GlobalListeners::onUseEmotion(runtime::Event& event) {
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    // The order matters, because the second test shows a message and must run only when the first
    // is true.
    if (global.isVongGiauMat() && global.isTourRoomAndShowMessage()) return;
    const auto& data = eventData(event);
    if (!data.is_object()) return;
    std::string name = wire::looseText(data, "fileName").value_or("");
    const auto at = name.find(".png");
    // The four characters of ".png" give way to the animation extension. This has to come before
    // the check below, since the configured list holds the animation names.
    if (at != std::string::npos) name.replace(at, 4, AssetsEmotion::ANIMATION_EXTENSION);
    // Only the configured emotions are played or sent.
    if (!AssetsEmotion::isConfigured(name, global.listEmotionPath())) return;
    // The emotion is played here at once, without waiting for the server's answer to the message
    // sent next.
    global.playEmotionByUserId(global.MyInfo().userId(), name);
    gameLoader.controller->sendPlayEmotion(name);
}

// --- items, assets, photo, top players ---

void GlobalListeners::onOpenPopupTransferMoney(runtime::Event& event) {
    auto& global = *gameLoader.global;
    if (global.isTourRoom()) return;
    // No transfer starts from here: choosing another player brings the notice that it is disabled,
    // and choosing oneself brings nothing.
    if (idOf(eventData(event), "UserId") != global.MyInfo().userId())
        notice(global.disableTransferMoneyMessage());
}

void GlobalListeners::onShowPersonalAssets(runtime::Event& event) {
    auto& global = *gameLoader.global;
    if (global.isTourRoomAndShowMessage()) return;
    if (global.isGameTaiXiu()) {
        notice("Không áp dụng tính năng này ở game Tài Xỉu.");
        return;
    }
    const auto& data = eventData(event);
    // An event without data sends no request, so an id is never made up for it.
    if (data.is_object()) gameLoader.controller->SendGetPersonalAssets(idOf(data, "UserId"));
}

void GlobalListeners::onRequestToGetNextItem(runtime::Event&) {
    if (gameLoader.global->isTourRoomAndShowMessage()) return;
    gameLoader.controller->sendGetNextItem();
}

void GlobalListeners::onSendComplain(runtime::Event& event) {
    const auto text = kit::Format::trim(wire::looseText(eventData(event), "content").value_or(""));
    // A complaint made of blanks is empty after trimming and is not sent.
    if (!text.empty()) gameLoader.controller->sendComplain(text);
}

void GlobalListeners::onTakePhoto(runtime::Event&) {
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    // The viewer test comes first, so someone in the lobby is told that a viewer cannot take a
    // photo, not that match data is missing. A match id of 0 means there is no match to
    // photograph.
    if (gameLoader.isLobby() || !global.MyInfo().isPlayer()) {
        notice(global.viewerCannotCaptureScreenMessage());
    } else if (global.getMatchId() == 0) {
        notice(global.noMatchInfoMessage());
    } else {
        gameLoader.controller->sendCapturePhoto();
    }
}

void GlobalListeners::onLoadTopCaoThu(runtime::Event&) {
    gameLoader.controller->sendGetListCaoThu();
}

void GlobalListeners::onSelectCaoThu(runtime::Event& event) {
    const double id = idOf(eventData(event), "UserId");
    // Details are requested just for a player Global does not know yet.
    if (!gameLoader.global->getUser(id)) gameLoader.controller->sendGetAllInfoUser(id);
}

// --- staff ---

void GlobalListeners::onAdminKickUser(runtime::Event& event) {
    const auto& data = eventData(event);
    if (!data.is_object()) return;
    // The id is kept in a member because the kick waits for the confirmation. The callback reads
    // the member when it runs, so it acts on the user stored last, and this object must still
    // exist then.
    userIdToKick = idOf(data, "UserId");
    gameLoader.globalComponents->compoNotify()->ShowWithConfirm(
        StringUtils::formatString(
            gameLoader.global->kickUserMessage(),
            runtime::escapeHtmlText(wire::looseText(data, "NickName").value_or(""))),
        [this] { gameLoader.controller->adminKickUser(userIdToKick); });
}

void GlobalListeners::onKickBoard(runtime::Event& event) {
    const auto& data = eventData(event);
    if (!data.is_object()) return;
    // As with a user, the board's id waits in a member until the confirmation runs. The question
    // is a fixed text, so it has nothing to escape.
    boardToKick = idOf(data, "boardID");
    gameLoader.globalComponents->compoNotify()->ShowWithConfirm(
        gameLoader.global->agreeToKickUserMessage(),
        [this] { gameLoader.controller->kickBoard(boardToKick); });
}

// --- web service, guide and the shell's popups ---

void GlobalListeners::onNapGold(runtime::Event& event) {
    gameLoader.playSoundClick();
    const auto& data = eventData(event);
    if (!data.is_object()) return;
    auto& global = *gameLoader.global;
    // The command template comes from the service settings; without one there is no top-up and the
    // click ends silently.
    const std::string templ = wire::looseText(global.WS_API, "NAP_TIEN").value_or("");
    if (templ.empty()) return;
    auto* shell = gameLoader.shell();
    if (!shell) return;
    // Each typed value is one field value of the command: it cannot add or override a field.
    shell->callWebService(
        global.APIWebServicePath(), templ,
        {social::idText(global.myUserId), wire::looseText(data, "serial").value_or(""),
         wire::looseText(data, "cardnumber").value_or(""),
         wire::looseText(data, "cardtype").value_or("")},
        [](const std::string& text) {
            // The callbacks capture nothing and look the loader up again, because the reply can
            // arrive after the loader is gone.
            auto* loader = GameLoader::getInstance();
            if (!loader || !loader->globalComponents) return;
            // A reply that does not parse becomes a null value, which has no status and so ends in
            // the failure notice.
            const auto reply = wire::parse(text).value_or(json());
            const auto* status = reply.is_object() ? wire::at(reply, "status") : nullptr;
            // The status is compared as text, so the number 1 and the string "1" both count as
            // success.
            if (status && wire::textFromAny(*status) == "1") {
                // The coins are not added up here; the server is asked for the new amount, so the
                // shown balance stays the server's.
                loader->controller->sendRequestUpdateMyCoin();
                return;
            }
            const auto message =
                reply.is_object() ? wire::looseText(reply, "message").value_or("") : "";
            // The service's own message is preferred, with a general text when it is empty. Both
            // are escaped for the notice's markup.
            loader->globalComponents->compoNotify()->Show(runtime::escapeHtmlText(
                message.empty() ? "Nạp thẻ không thành công, bạn vui lòng thử lại." : message));
        },
        [] {
            // This second callback covers a call that got no answer, so its text speaks of the
            // connection and not of a refused card.
            auto* loader = GameLoader::getInstance();
            if (!loader || !loader->globalComponents) return;
            loader->globalComponents->compoNotify()->Show(
                "Không kết nối được máy chủ nạp thẻ, bạn vui lòng thử lại sau.");
        });
}

void GlobalListeners::onOpenGuide(runtime::Event&) {
    gameLoader.playSoundClick();
    // The guide's address passes the same prefix test as a personal page.
    openWebPage(gameLoader.global->huongDanChoiGameURL(), gameLoader);
}

void GlobalListeners::onOpenPopUpSupportAndGold(runtime::Event&) {
    gameLoader.dispatchEvent(
        kit::CustomEvent(kit::CustomEvent::OPEN_POPUP_SUPPORT_GOLD, json::object(), true));
}

}  // namespace host
