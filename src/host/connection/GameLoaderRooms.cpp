// GameLoaderController: the socket client's room, seat, owner and variable notices.
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/ICompoLuat.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/api/VariableKeys.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/RequestKeys.h"
#include "host/session/RoomInfo.h"
#include "host/util/ShellLink.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextUnits.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"
#include "sorv/managers/RoomManager.h"

namespace host {

using sorv::SorvServerEvent;
using namespace runtime::wire;

namespace {

// The result can be null for an id the room manager does not know, so the callers test it before
// they refresh the owner or show the setup notice.
sorv::RoomPtr roomById(double id) {
    return sorv::SorvClient::getInstance().getRoomManager()->getRoomById(id);
}

// False while there is no own user, so a notice that arrives in that state is treated as being
// about somebody else.
bool isMe(const Global& g, double userId) {
    const auto me = g.Me();
    return me && me->getId() == userId;
}

// The value of a named variable among the server's [name, flag, value] triples or a name map.
const nlohmann::json* variableIn(const nlohmann::json& list, const char* name) {
    // In a name map the value is looked up directly. In the list form it is the third element, so
    // [name, flag, 500] yields 500; the first match wins, and entries that are empty or not arrays
    // are skipped before v[0] is read. The pointer refers into list and must not outlive it.
    if (list.is_object()) return at(list, name);
    for (const auto& v : arrayOrEmpty(list))
        if (v.is_array() && !v.empty() && v[0] == name) return at(v, 2);
    return nullptr;
}

// Games played without seats: nothing to set up at a seat, nowhere to sit down.
bool seatless(const Global& g) {
    return g.isGameTaiXiu() || g.gameID == GlobalConstants::BarGameId ||
           g.gameID == GlobalConstants::KenoGameId || g.gameID == GlobalConstants::QuaySoGameId;
}

}  // namespace

// The bet, time and rules of a board, and its solo and shared-pot flags, for a confirmation.
std::string GameLoaderController::confirmationText(double betCoin, int32_t betTime,
                                                   const std::string& rules, bool isSolo,
                                                   bool isGopGa) const {
    const auto& g = *gameLoader.global;
    // The flag texts are added to whichever value comes last: to the coin when there are no rules,
    // to the rule text otherwise. That way they end the filled-in values in both forms.
    std::string extras;
    if (isSolo) extras += "\n Bàn Solo";
    if (isGopGa) extras += "\n Bàn Góp Gà";
    const std::string coin = kit::Format::Coin(numberText(betCoin));
    const std::string time = g.timeOutToText(betTime);
    if (rules.empty())
        return StringUtils::formatString(g.confirmStartMatchMessage(), time, coin + extras);
    // Cutting by UTF-16 units matters: the opening has 8 letters and spaces, so unit 9 is where
    // the rules begin. In UTF-8 the same opening takes 12 bytes, and byte 9 would fall inside the
    // "ậ".
    const std::string ruleText = Global::getRuleString(rules, g.gameID);
    // Past its opening "với luật" and the character after it, never inside a character.
    const std::string rest = std::string(runtime::utf16::slice(ruleText, 9));
    return StringUtils::formatString(g.confirmStartMatchMessageWithRules(), time, coin,
                                     rest + extras);
}

// Runs the part for a game room or a lobby first, then brings the user's details in the lobby's
// bottom bar up to date. The second half runs after entering a board too, so the bar is current
// when the lobby is shown again.
void GameLoaderController::onJoinRoom(SorvServerEvent& event) {
    const auto& room = event.data.room;
    if (!room) return;
    if (room->IsGame())
        joinGameRoom(room);
    else
        joinLobbyRoom(room);

    auto& g = *gameLoader.global;
    g.refreshMyInfo();
    // Taken after refreshMyInfo so that the name, coin and avatar below come from the refreshed
    // data.
    const UserInfo me = g.MyInfo();
    auto& bar = *gameLoader.lobbyScreen->compoBottomControlBar;
    bar.setNickName(me.nickName().value_or(""));
    bar.setCoin(me.coin());
    bar.setCurrency(g.currency());
    bar.setAvatar(g.avatarPath() + me.emotionPath());
    if (GameScreen::isMobile()) {
        // On mobile the lobby's own bar hides this button, and the in-game bars of both screens
        // show it only if the shell link has it enabled.
        bar.ShowNapGoldButton(false);
        const bool napGold = ShellLink::IsEnableNapGold();
        gameLoader.gameScreen->compoBottomBarInGame()->ShowNapGoldButton(napGold);
        gameLoader.lobbyScreen->compoBottomBarInGame()->ShowNapGoldButton(napGold);
    }
    g.clearListUserInvite();
}

// Sets up the board: the room's settings are copied into Global, then into the settings dialog and
// the screen, and last come the notices and the ping. The order matters, since
// confirmInvitationBet and the typeboard call read the values stored in Global above them.
void GameLoaderController::joinGameRoom(const sorv::RoomPtr& room) {
    auto& g = *gameLoader.global;
    auto& screen = *gameLoader.gameScreen;
    const RoomInfo info = RoomInfo::fromRoom(room);
    gameLoader.goToGameScreen();
    // Matches getLockBoard, which sends no query for a default room: no answer would come to set
    // the lock, so it is cleared here.
    if (info.isDefault()) {
        screen.setLockBoard(false);
        if (auto lock = screen.OKhoa()) lock->setVisible(false);
    }
    g.betTime = clampedInt32(info.timeOut());
    g.betCoin = info.betCoin();
    g.rules = info.rules();
    g.isSolo = info.isSolo();
    g.isGopGa = info.isGopGa();

    auto setting = gameLoader.globalComponents->compoSetting();
    // The rules component may be absent, and then only this one flag is skipped.
    if (auto* luat = setting->luat()) luat->setIsSolo(g.isSolo);
    setting->setIsGopGa(g.isGopGa);
    setting->setStatus(info.boardStatus().value_or(""));
    setting->SetRule(g.rules);

    g.ServerTime = info.serverTime();
    // The type holds two ids separated by "$": "3$12" gives IdBg 3 and IdBoard 12. Without a "$"
    // the whole text is the background id, since substr accepts npos as a length. If the room has
    // no type, both ids keep their earlier values.
    if (const auto type = info.boardTypeID()) {
        const auto dollar = type->find('$');
        const nlohmann::json bg = type->substr(0, dollar);
        const nlohmann::json board = dollar == std::string::npos ? "" : type->substr(dollar + 1);
        g.IdBg = looseInt32(&bg);
        g.IdBoard = looseInt32(&board);
    }
    // Comes after the block above so that the new ids are already in place.
    screen.InitBg();
    screen.updatePosition(room, false);
    getItemBetPath();
    getLockBoard();
    screen.handleUnknownObject("typeboard", g.IdBoard);
    if (g.MyInfo().isPlayer()) {
        showBoardSetupNotice(room);
        // inviteBetCoin is the bet the player agreed to, and 0 means none. With 5000 agreed, a
        // board at 10000 brings the question and a board at 5000 does not.
        if (g.inviteBetCoin > 0 && g.inviteBetCoin != g.betCoin) confirmInvitationBet();
    } else if (!seatless(g)) {
        screen.setNotice(WATCHING_MESSAGE);
    }
    screen.updateMatchId(room->getName(), info.matchId(), info.isDefault());
    // Pinging belongs to the time on a board: it starts here and joinLobbyRoom stops it.
    startPing();
}

// Asks for the current bet limit, switches to the lobby screen and fills its parts from the room,
// then ends the ping that a board had started.
void GameLoaderController::joinLobbyRoom(const sorv::RoomPtr& room) {
    sendUpdateMaxBet();
    gameLoader.goToLobbyScreen();
    auto& lobby = *gameLoader.lobbyScreen;
    lobby.updateCompoPUB(room);
    lobby.updateCompMenuListRoom(room);
    lobby.updateHeaderLobbyInfoListRoom(room);
    lobby.updateListGame();
    stopPing();
}

void GameLoaderController::showBoardSetupNotice(const sorv::RoomPtr& room) {
    auto& g = *gameLoader.global;
    const RoomInfo info = RoomInfo::fromRoom(room);
    // Done before the two checks below, so this game's dialog gets its times even when no notice
    // follows.
    if (g.isGameBinh()) {
        auto setting = gameLoader.globalComponents->compoSetting();
        setting->setBetTime(clampedInt32(info.timeOut()));
        setting->setTimeOut(g.timeOutTextBinh());
    }
    if (seatless(g)) return;
    // joinGameRoom has checked this already, but onViewerBecomePlayer has not.
    if (!g.MyInfo().isPlayer()) return;
    // {0} is the turn time, {1} the bet and {2} the rules, the last with the board's extra setup
    // text appended.
    const std::string text = StringUtils::formatString(
        "Bàn chơi đang được thiết lập<br/>Thời gian đi: <b>{0}</b><br/>Tiền cược: "
        "<b>{1}</b><br/>Luật chơi: <b>{2}</b>",
        g.timeOutToText(clampedInt32(info.timeOut())),
        kit::Format::Coin(numberText(info.betCoin())),
        Global::getRuleForNewUser(info.rules(), g.gameID) + g.getRuleSetupOnBoard(info));
    gameLoader.globalComponents->compoNotify()->ShowWithAgreeAndCustomTitle(text, nullptr);
}

void GameLoaderController::confirmInvitationBet() {
    auto& g = *gameLoader.global;
    const std::string text = confirmationText(g.betCoin, g.betTime, g.rules, g.isSolo, g.isGopGa);
    // Agreeing records the board's bet as the agreed one, so joining at the same bet asks no more.
    // Both callbacks read Global when the button is pressed, not when the question is shown.
    gameLoader.globalComponents->compoNotify()->ShowWithArgreeAndNoAgree(
        text, [this] { gameLoader.global->inviteBetCoin = gameLoader.global->betCoin; },
        [this] {
            auto& global = *gameLoader.global;
            // Without this the old agreed bet would bring up the question again at the next board
            // with another bet.
            global.inviteBetCoin = 0;
            sendStandUp(global.myUserId, true);
        });
}

void GameLoaderController::onEnterRoom(SorvServerEvent& event) {
    // std::tie yields references to the event's own pointers, so neither is copied; both are valid
    // as long as the event is.
    const auto& [user, room] = std::tie(event.data.user, event.data.room);
    if (!user || !room) return;
    auto& g = *gameLoader.global;
    if (room->IsGame()) {
        // For the own user the whole seating is laid out again; for anyone else a single user is
        // added.
        if (isMe(g, user->getId()))
            gameLoader.gameScreen->updatePosition(room, false);
        else
            gameLoader.gameScreen->addUserSit(user->getId());
    } else {
        gameLoader.lobbyScreen->appendUser(user);
    }
    if (!g.isGameTaiXiu()) g.refreshMyInfo();
}

// Shared by onExitRoom and onUserLost. On a board it frees the seat and then refreshes the owner's
// data, as the departure may have changed who owns the room; in a lobby it just takes the user off
// the list.
void GameLoaderController::userLeft(const sorv::UserPtr& user, const sorv::RoomPtr& room) {
    if (!user || !room) return;
    if (room->IsGame()) {
        gameLoader.gameScreen->userLeaveGame(user->getId(), UserInfo::fromUser(user).position());
        refreshOwner(room);
    } else {
        gameLoader.lobbyScreen->removeUser(user);
    }
}

void GameLoaderController::onExitRoom(SorvServerEvent& event) {
    userLeft(event.data.user, event.data.room);
}

void GameLoaderController::onUserLost(SorvServerEvent& event) {
    const auto& user = event.data.user;
    if (!user) return;
    // The room is taken from the lost user's own info and not from the event. It may be null,
    // which userLeft tolerates.
    userLeft(user, UserInfo::fromUser(user).joinedRoom());
}

void GameLoaderController::onPlayerBecomeViewer(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    const auto room = roomById(event.data.roomId);
    // The seat comes from the event's previous player id, where userLeft reads it from the user's
    // position.
    gameLoader.gameScreen->userLeaveGame(event.data.userId, event.data.previousPlayerId);
    if (isMe(g, event.data.userId)) {
        // Changes of seat pass true here, while entering a room passes false.
        gameLoader.gameScreen->updatePosition(room, true);
        // An open notice was meant for a seated player, so it is hidden; the popup is not created
        // if there is none yet.
        if (const auto& notify = gameLoader.globalComponents->_compoNotify()) notify->Hide();
        g.stopTimerToUpdateTimePlay();
    }
    if (room) refreshOwner(room);
}

void GameLoaderController::onViewerBecomePlayer(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    const auto room = roomById(event.data.roomId);
    if (isMe(g, event.data.userId)) {
        gameLoader.gameScreen->updatePosition(room, true);
        // The player has just sat down and now gets the notice that joinGameRoom withheld from the
        // watcher. The room is tested because showBoardSetupNotice does not accept null.
        if (room) showBoardSetupNotice(room);
    } else {
        gameLoader.gameScreen->addUserSit(event.data.userId);
    }
    if (room) refreshOwner(room);
}

void GameLoaderController::refreshOwner(const sorv::RoomPtr& room) {
    if (room->getUserCount() + room->getSpectatorCount() < 1) return;
    // Runs at every departure and seat change on a board, but goes on to send the two queries only
    // where the own user is the owner.
    if (!gameLoader.global->MyInfo().isRoomOwner()) return;
    getItemBetPath();
    getLockBoard();
}

void GameLoaderController::onRoomChangeOwner(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    gameLoader.gameScreen->updateBoardOwner(event.data.previousOwnerId, event.data.newOwnerId);
    if (isMe(g, event.data.newOwnerId)) {
        // Worked out for the new owner alone; it compares the settings held in Global with those
        // of the room.
        const bool differs =
            g.isDifferenceSetting(g.getRoomBetCoin(), g.getRoomBetTime(), g.getRoomRules());
        auto setting = gameLoader.globalComponents->compoSetting();
        if (!g.MyInfo().isPlaying() && !g.isPlaying()) {
            // With no match running, the dialog opens if the settings agree or no bet is set yet.
            // If they differ and there is a bet, nothing opens and the flag stays as it was.
            if (!differs || g.betCoin == 0) {
                g.ShowCompoSettingForRoomowner();
                setting->isOpenSettingAfterMatch = false;
            }
        } else {
            // During a match the dialog is put off by this flag so that it does not cover the
            // game.
            setting->isOpenSettingAfterMatch = true;
        }
    }
    // Asked by whoever receives the notice, not just by the new owner.
    getLockBoard();
}

void GameLoaderController::onSetRoomVariables(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    if (!g.isGameTaiXiu() || !gameLoader.isGame()) return;
    // Only the board the player sits at sets its limit; a notice of another room says nothing.
    const auto joined = g.joinedRoom();
    if (!joined || joined->getId() != event.data.roomId) return;
    const double maxBet = looseNumber(variableIn(event.data.listVariables, VariableKeys::MAX_BET));
    // A missing or non-numeric limit reads as NaN, and the earlier limit then stays in force.
    if (!std::isnan(maxBet)) g.taiXiuMaxBet = maxBet;
}

void GameLoaderController::onSetUserVariables(SorvServerEvent& event) {
    auto& g = *gameLoader.global;
    if (g.gameID == GlobalConstants::CoCaNguaId || g.gameID == GlobalConstants::BarGameId ||
        g.gameID == GlobalConstants::KenoGameId || g.gameID == GlobalConstants::QuaySoGameId)
        return;
    const auto user = g.getUser(event.data.userId);
    if (!user) return;
    const double coin = looseNumber(variableIn(event.data.listVariables, VariableKeys::COIN));
    // Changes that bring no usable coin value end here, so other user variables cause no redraw.
    if (std::isnan(coin)) return;
    if (g.isGameTaiXiu()) {
        // This game takes the new coin through its screen's general handler and needs neither the
        // refresh nor the seat update below.
        gameLoader.gameScreen->handleUnknownObject(
            RequestKeys::REFRESH_USER_IN_BOARD,
            {{"userId", fromNumber(user->getId())}, {"coin", fromNumber(coin)}});
        return;
    }
    const bool waitsForMatchEnd = g.isGameBinh() || g.isGamePoker() || g.isGameLieng();
    // In these three games a coin change during a match is not shown at once, so the display does
    // not move before the match is over.
    if (waitsForMatchEnd && g.isPlaying()) return;
    // Refreshed before the seat is redrawn, so that the display can use the new data.
    if (isMe(g, user->getId())) g.refreshMyInfo();
    if (gameLoader.isGame()) gameLoader.gameScreen->updateCompoUserInfoPlay(user->getId());
}

void GameLoaderController::onCreateRoom(SorvServerEvent& event) {
    if (event.data.room) gameLoader.lobbyScreen->addRoomToCompoListBoard(event.data.room);
}

void GameLoaderController::onRemoveRoom(SorvServerEvent& event) {
    // The lobby's list is addressed by the room id as text, hence the conversion.
    gameLoader.lobbyScreen->removeBoard(numberText(event.data.roomId));
}

void GameLoaderController::onSubscribeLobby(SorvServerEvent&) {
    gameLoader.lobbyScreen->activeFocusListGame(true);
    gameLoader.lobbyScreen->loadDataForCompoListBoard();
}

}  // namespace host
