#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/api/UserInfo.h"
#include "runtime/core/EventDispatcher.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace runtime {
class BitmapData;
class DisplayObject;
class Event;
}  // namespace runtime

namespace host {

class ICompoLuat;
class SeatPanel;
class ShortChat;

// What a game may use of the game host besides the game contract (IGame): the screen's scale
// and the atlases, sounds and preferences, the session and board state a game reads (and the
// few flags a match sets in it), the seat panels, the host's dialogs and notices, and the one
// request a game makes through the host. What the player does goes up to the host as the
// kit's events, through dispatchEvent.
class IGameHost {
  public:
    // The nickname every panel and result row shows in a hidden-name stage.
    static constexpr const char* defaultNickName = "Tivon";

    virtual ~IGameHost();
    // The host the game runs in; null while there is none.
    static IGameHost* getInstance();

    // --- the screen ---
    // Design coordinates (1280 x 720) to the screen's.
    virtual double getScaleHorizontal(double position) const = 0;
    virtual double getScaleVertical(double position) const = 0;
    virtual double appScaleSize() const = 0;
    virtual double surfaceWidth() const = 0;
    virtual double surfaceHeight() const = 0;
    virtual bool isLobby() const = 0;
    // The game screen is shown (not the lobby, nor nothing yet).
    virtual bool isGame() const = 0;
    virtual std::shared_ptr<runtime::BitmapData> getBitmapDataTextureOfAtlas(
        const std::string& name, int gameId, const std::string& atlasName) const = 0;
    // Where the game reports what the player does (DealCardEvent, JoinBoardEvent, ...).
    virtual void dispatchEvent(runtime::Event& event) = 0;
    // What the host's own dialogs report there (SettingEvent, ...), heard by a game.
    virtual runtime::ListenerHandle listen(const std::string& type,
                                           std::function<void(runtime::Event&)> handler) = 0;

    // --- sounds and preferences ---
    virtual void playSoundClick() = 0;
    virtual bool shakeOn() const = 0;

    // --- the session and the board; until the host has its session state (it gets it when it
    // is first shown) the getters answer 0, false, "" or null ---
    virtual bool hasSession() const = 0;
    virtual int32_t gameID() const = 0;
    virtual sorv::UserPtr Me() const = 0;
    virtual double myUserId() const = 0;
    virtual UserInfo MyInfo() const = 0;
    virtual sorv::UserPtr getUser(double userId) const = 0;
    virtual sorv::RoomPtr joinedRoom() const = 0;
    virtual int32_t roomType() const = 0;
    virtual std::string getRoomRules() const = 0;
    // The rule list the host holds for the current board (codes joined by ","), as the last
    // room or settings message left it.
    virtual std::string currentRules() const = 0;
    // The rules the local user last chose for a board; the game sets its default when the host
    // installs it.
    virtual void setMyRules(const std::string& rules) = 0;
    // Room ids of the default boards whose max-stack rule is fixed (the server's "dfbmt").
    virtual std::vector<double> defaultMaxStackBoards() const { return {}; }
    virtual bool isTourRoom() const = 0;
    virtual bool isVongGiauMat() const = 0;
    virtual int32_t maxPlayer() const = 0;
    virtual int32_t betTime() const = 0;
    virtual double betCoin() const = 0;
    virtual bool isLocked() const = 0;
    // The fewest players a match starts with, and how many the joined room holds.
    virtual int32_t minPlayer() const = 0;
    virtual int32_t numPlayers() const = 0;
    // A system board (its room name holds "default").
    virtual bool isRoomDefault() const = 0;
    // The game server's connection is up.
    virtual bool isGameConnected() const = 0;
    // Folders of the avatars and of the item bars, and the server's time text.
    virtual std::string avatarPath() const = 0;
    virtual std::string itemBarPath() const = 0;
    virtual std::string serverTime() const = 0;
    // The friends' user ids, each between commas (",12,34,").
    virtual std::string listFriendID() const = 0;
    // Whether a match runs at the board.
    virtual bool isPlaying() const = 0;
    virtual void setIsPlaying(bool playing) = 0;
    // The local user stands up when the match ends.
    virtual bool isStandUpAfterPlaying() const = 0;
    virtual void setStandUpAfterPlaying(bool standUp) = 0;
    // Users the owner stands up when the match ends.
    virtual bool hasUsersWillBeStandUp() const = 0;
    // After a match: the stand-ups asked during it (the owner's of other players, the player's
    // own) are carried out, through the kit's events.
    void standUpWhoAsked();
    virtual void clearUsersWillBeStandUp() = 0;
    virtual void refreshMyInfo() = 0;
    virtual void stopTimerToUpdateTimePlay() = 0;

    // --- the seat panels ---
    virtual std::shared_ptr<SeatPanel> createSeatPanel() = 0;
    // The short chat box a game shows on its board (hidden until its Show).
    virtual std::shared_ptr<ShortChat> createShortChat() = 0;

    // --- the host's screens, dialogs and notices ---
    // The board settings can (or cannot) be opened from the game screen.
    virtual void enableCompoSettings(bool enabled) = 0;
    // A notice on the game screen.
    virtual void setNotice(const std::string& text) = 0;
    // A system notice in the chat box (HTML: what came from the server is escaped first).
    virtual void addSystemChat(const std::string& text) = 0;
    // The game's seats laid out again from the room's players (IGame::updatePosition).
    virtual void updatePosition(const sorv::RoomPtr& room, bool hasEffect) = 0;
    // The rules panel of the board settings dialog; null when it has none.
    virtual ICompoLuat* settingsRulePanel() = 0;
    // The settings dialog the owner asked for during a match, opened now.
    virtual void showSettingsAskedDuringMatch() = 0;
    // The match result dialog with a new result text, or again with the last one.
    virtual void showMatchResult(const std::string& resultText) = 0;
    virtual void showMatchResultAgain() = 0;
    // The game screen's jackpot counter shown, or hidden with its history closed.
    virtual void showJackpot(bool shown) = 0;
    // The lobby's board row shows the board as a two-player board, or not.
    virtual void updateSoloBoard(const std::string& boardId, bool isSolo) = 0;
    // For a game that finishes its match itself (the result dialog's rows are set by
    // setMatchResult, the dealer read by dealerId, below): the dialog's "do not show again"
    // box, the next dealer and the text of a failed end.
    virtual bool matchResultNotShownAgain() const = 0;
    virtual void setDealerId(double userId) = 0;
    virtual void updateDealerUser(double userId) = 0;
    virtual std::string endMatchErrorMessage() const = 0;

    // --- requests ---
    // Asks the server for the board's state again (the extension command request).
    virtual void sendExtCommandRequest() = 0;

    // --- what the betting games (Liêng, Xì tố) read and show besides ---
    // The coin unit of the host's settings ("Gold").
    virtual std::string currency() const = 0;
    // The user the last end of match named to start the next one.
    virtual double dealerId() const = 0;
    // The largest stake the local user may set, and the joined room's stake ("bc").
    virtual double getMaxBet() const = 0;
    virtual double getRoomBetCoin() const = 0;
    // The local user's gold meets the joined room's entry requirement.
    virtual bool checkUserCoinWithBetCoin() const = 0;
    // The owner asked, during the match, for the settings dialog after it.
    virtual bool isOpenSettingAfterMatch() const = 0;
    // The match result dialog takes a result text without showing (its button shows it).
    virtual void setMatchResult(const std::string& resultText) = 0;
    // The host's notice popup: a notice, a notice to confirm, or hidden.
    virtual void showNotify(const std::string& text) = 0;
    virtual void showNotifyWithConfirm(const std::string& text) = 0;
    virtual void hideNotify() = 0;
    // A dialog of the game put on the host, above the game screen (again: brought to the front).
    virtual void addDialog(const std::shared_ptr<runtime::DisplayObject>& dialog) = 0;
};

}  // namespace host
