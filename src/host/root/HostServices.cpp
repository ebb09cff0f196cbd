/*
 * Gives the games one door to the host: calls are passed on to the loader, its session, its
 * dialogs and screens, or the shared socket client. The session and its companions exist only from
 * the loader's stage placement until its clean-up, so methods that need them test for null and
 * then do nothing or give a neutral answer. Requests go out through send, while events travel
 * through the loader itself. For a match result the text is parsed into the dialog before the
 * dialog is shown.
 */
#include "host/session/HostServices.h"

#include "host/board/CompoMatchResult.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/jackpot/Jackpot.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/social/CompoChat.h"
#include "host/social/CompoShortChat.h"
#include "kit/events/KickUserEvent.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/BitmapData.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"
#include "sorv/managers/RoomManager.h"

namespace host {

// Null until the loader has been placed on a stage, and again once its destructor has dropped the
// session. The methods below rest their tests on this.
Global* HostServices::global() const {
    return loader_.global.get();
}

double HostServices::getScaleHorizontal(double position) const {
    return loader_.getScaleHorizontal(position);
}
double HostServices::getScaleVertical(double position) const {
    return loader_.getScaleVertical(position);
}
double HostServices::appScaleSize() const {
    return loader_.appScaleSize;
}
double HostServices::surfaceWidth() const {
    return loader_.surfaceWidth();
}
double HostServices::surfaceHeight() const {
    return loader_.surfaceHeight();
}
bool HostServices::isLobby() const {
    return loader_.isLobby();
}
bool HostServices::isGame() const {
    return loader_.isGame();
}
std::shared_ptr<runtime::BitmapData> HostServices::getBitmapDataTextureOfAtlas(
    const std::string& name, int gameId, const std::string& atlasName) const {
    return loader_.getBitmapDataTextureOfAtlas(name, gameId, atlasName);
}
std::shared_ptr<runtime::BitmapData> HostServices::getBitmapDataOfAtlas(
    const std::string& atlasName, int gameId) const {
    return loader_.getBitmapDataOfAtlas(atlasName, gameId);
}
std::optional<runtime::Rectangle> HostServices::getRegionOfAtlas(const std::string& name,
                                                                 const std::string& atlasName,
                                                                 int gameId) const {
    return loader_.getRegionOfAtlas(name, atlasName, gameId);
}
void HostServices::dispatchEvent(runtime::Event& event) {
    loader_.dispatchEvent(event);
}

// Listens on the loader, the same object that dispatchEvent sends through, so an event sent by one
// user of these services reaches the listeners another has set for its type.
runtime::ListenerHandle HostServices::listen(const std::string& type,
                                             std::function<void(runtime::Event&)> handler) {
    return loader_.addEventListener(type, std::move(handler));
}

void HostServices::playSoundClick() {
    loader_.playSoundClick();
}
bool HostServices::shakeOn() const {
    return loader_.shakeOn();
}

// Lets a caller tell a real 0, false or empty text from the answer given when there is no session.
bool HostServices::hasSession() const {
    return global() != nullptr;
}
int32_t HostServices::gameID() const {
    return global() ? global()->gameID : 0;
}
sorv::UserPtr HostServices::Me() const {
    return global() ? global()->Me() : nullptr;
}
double HostServices::myUserId() const {
    // NaN stands for no user. It equals nothing, not even itself, so a comparison with an id is
    // false; use an isnan test to find it.
    return global() ? global()->myUserId : runtime::wire::NaN;
}
UserInfo HostServices::MyInfo() const {
    return global() ? global()->MyInfo() : UserInfo();
}
sorv::UserPtr HostServices::getUser(double userId) const {
    return global() ? global()->getUser(userId) : nullptr;
}
sorv::RoomPtr HostServices::joinedRoom() const {
    return global() ? global()->joinedRoom() : nullptr;
}
// Asks the socket client and not the session, so it needs only a room manager. Null means that
// there is no manager or that it gave no room.
sorv::RoomPtr HostServices::roomById(double roomId) const {
    const auto& rooms = sorv::SorvClient::getInstance().getRoomManager();
    return rooms ? rooms->getRoomById(roomId) : nullptr;
}
std::vector<double> HostServices::defaultMaxStackBoards() const {
    return loader_.listDefaultBoardMaxTay;
}
int32_t HostServices::roomType() const {
    return global() ? global()->roomType() : 0;
}
std::string HostServices::getRoomRules() const {
    return global() ? global()->getRoomRules() : std::string();
}
// Reads the session's rules field, while getRoomRules calls a method of the session and setMyRules
// writes myRules. These are separate ways in, so do not swap one for another.
std::string HostServices::currentRules() const {
    return global() ? global()->rules : std::string();
}
void HostServices::setMyRules(const std::string& rules) {
    if (auto* g = global()) g->myRules = rules;
}
// As in the other yes-or-no questions here, the && stops before a missing session is used and the
// answer is false.
bool HostServices::isTourRoom() const {
    return global() && global()->isTourRoom();
}
bool HostServices::isVongGiauMat() const {
    return global() && global()->isVongGiauMat();
}
int32_t HostServices::maxPlayer() const {
    return global() ? global()->maxPlayer : 0;
}
int32_t HostServices::betTime() const {
    return global() ? global()->betTime : 0;
}
double HostServices::betCoin() const {
    return global() ? global()->betCoin : 0;
}
bool HostServices::isLocked() const {
    return global() && global()->isLocked;
}
int32_t HostServices::minPlayer() const {
    return global() ? global()->minPlayer : 0;
}
int32_t HostServices::numPlayers() const {
    return global() ? global()->getNumPlayer(global()->joinedRoom()) : 0;
}
bool HostServices::isRoomDefault() const {
    return global() && global()->isRoomDefault();
}
// Asks about the session's own socket by its key; another open socket of the shared client does
// not count.
bool HostServices::isGameConnected() const {
    return global() && sorv::SorvClient::getInstance().isConnected(global()->socketKey);
}
std::string HostServices::avatarPath() const {
    return global() ? global()->avatarPath() : std::string();
}
std::string HostServices::itemBarPath() const {
    return global() ? global()->itemBarPath() : std::string();
}
std::string HostServices::serverTime() const {
    return global() ? global()->ServerTime : std::string();
}
std::string HostServices::listFriendID() const {
    return global() ? global()->ListFriendID : std::string();
}
bool HostServices::isPlaying() const {
    return global() && global()->isPlaying();
}
void HostServices::setIsPlaying(bool playing) {
    if (global()) global()->setIsPlaying(playing);
}
bool HostServices::isStandUpAfterPlaying() const {
    return global() && global()->isStandUpAfterPlaying;
}
void HostServices::setStandUpAfterPlaying(bool standUp) {
    if (global()) global()->isStandUpAfterPlaying = standUp;
}
bool HostServices::hasUsersWillBeStandUp() const {
    return global() && !global()->listUserWillBeStandUp.empty();
}
void HostServices::clearUsersWillBeStandUp() {
    if (global()) global()->listUserWillBeStandUp.clear();
}
// Sends up to two events, the one for users on the session's stand-up list first and the one for
// the player's own wish second. Neither mark is cleared here: clearUsersWillBeStandUp and
// setStandUpAfterPlaying exist for that, and while the marks stand a further call sends the events
// again.
void HostServices::standUpWhoAsked() {
    if (hasUsersWillBeStandUp()) {
        kit::KickUserEvent e(kit::KickUserEvent::STAND_UP_BY_OWNER);
        dispatchEvent(e);
    }
    // Read only after the first event has gone out, so a listener of that event that changes the
    // wish is taken into account.
    if (isStandUpAfterPlaying()) {
        kit::KickUserEvent e(kit::KickUserEvent::STAND_UP);
        dispatchEvent(e);
    }
}
void HostServices::refreshMyInfo() {
    if (global()) global()->refreshMyInfo();
}
void HostServices::stopTimerToUpdateTimePlay() {
    if (global()) global()->stopTimerToUpdateTimePlay();
}

// A new panel at each call; nothing is kept here, so it lives as long as the caller holds it.
std::shared_ptr<SeatPanel> HostServices::createSeatPanel() {
    return std::make_shared<CompoUserInfoPlay>();
}

std::shared_ptr<ShortChat> HostServices::createShortChat() {
    return std::make_shared<CompoShortChat>();
}

void HostServices::enableCompoSettings(bool enabled) {
    if (loader_.gameScreen) loader_.gameScreen->enableCompoSettings(enabled);
}
void HostServices::setNotice(const std::string& text) {
    if (loader_.gameScreen) loader_.gameScreen->setNotice(text);
}
void HostServices::addSystemChat(const std::string& text) {
    // Fetching the chat builds it if need be and raises it above its siblings, but does not make
    // it visible: a hidden chat collects the line unseen.
    if (loader_.globalComponents) loader_.globalComponents->compoChat()->appendSystemNotice(text);
}
void HostServices::updatePosition(const sorv::RoomPtr& room, bool hasEffect) {
    if (loader_.gameScreen && room) loader_.gameScreen->updatePosition(room, hasEffect);
}
// The caller gets a plain pointer and no share in the dialog, so it must not be used after the
// dialogs are gone. The settings dialog is built by this call if it is not there yet.
ICompoLuat* HostServices::settingsRulePanel() {
    if (!loader_.globalComponents) return nullptr;
    auto dialog = loader_.globalComponents->compoSetting();
    return dialog ? dialog->luat() : nullptr;
}
void HostServices::showSettingsAskedDuringMatch() {
    if (!loader_.globalComponents || !global()) return;
    auto setting = loader_.globalComponents->compoSetting();
    // Ownership is tested now and not when the settings were asked for. A player who has lost the
    // room in the meantime sees no dialog, and the wish stays set.
    if (setting && setting->isOpenSettingAfterMatch && global()->MyInfo().isRoomOwner()) {
        global()->ShowCompoSettingForRoomowner();
        // Cleared once the dialog has been asked for, so one wish opens it one time.
        setting->isOpenSettingAfterMatch = false;
    }
}
void HostServices::showNotify(const std::string& text) {
    if (loader_.globalComponents) loader_.globalComponents->compoNotify()->Show(text);
}
void HostServices::setMatchResult(const std::string& resultText) {
    if (!loader_.globalComponents || !global()) return;
    auto popup = loader_.globalComponents->compoMatchResult();
    // Text and nickname are what the parsing works from, so both are in place before
    // ParseDataMatchResult is called.
    popup->ResultData = resultText;
    const auto me = global()->Me();
    // The nickname from the user's info comes first and the plain user name stands in when there
    // is none. The argument of value_or is evaluated in either case, so the test of me is needed
    // for it too.
    popup->NickName = me ? global()->MyInfo().nickName().value_or(me->getName()) : "";
    popup->ParseDataMatchResult();
}
bool HostServices::matchResultNotShownAgain() const {
    // With no dialogs the answer is true, which tells a game not to open a result by itself. A
    // dialog built by this very question starts unticked and so answers false.
    return !loader_.globalComponents ||
           loader_.globalComponents->compoMatchResult()->isNotDisplayAgain();
}
double HostServices::dealerId() const {
    return global() ? global()->dealerId : runtime::wire::NaN;
}
void HostServices::setDealerId(double userId) {
    if (global()) global()->dealerId = userId;
}
void HostServices::updateDealerUser(double userId) {
    if (loader_.gameScreen) loader_.gameScreen->updateDealerUser(userId);
}
std::string HostServices::endMatchErrorMessage() const {
    return global() ? global()->endMatchErrorMessage() : std::string();
}
void HostServices::showMatchResult(const std::string& resultText) {
    setMatchResult(resultText);
    // Repeats the test of setMatchResult, which returns without a word when dialogs or session are
    // missing; Show must not run on a result that was not set.
    if (loader_.globalComponents && global()) loader_.globalComponents->compoMatchResult()->Show();
}
// Opens the dialog with the rows parsed last; no new text is taken.
void HostServices::showMatchResultAgain() {
    if (loader_.globalComponents) loader_.globalComponents->compoMatchResult()->Show();
}
void HostServices::showJackpot(bool shown) {
    if (!loader_.gameScreen) return;
    auto jackpot = loader_.gameScreen->jackPot();
    if (shown)
        jackpot->show();
    else
        jackpot->hide();
}
void HostServices::updateSoloBoard(const std::string& boardId, bool isSolo) {
    if (loader_.lobbyScreen && loader_.lobbyScreen->listBoard)
        loader_.lobbyScreen->listBoard->updateSoloBoard(boardId, isSolo);
}

// The content is taken by value and moved on, so a caller that no longer needs it can move it in
// and avoid a copy. The client's own answer is handed back.
bool HostServices::send(const std::string& command, nlohmann::json content) {
    return sorv::SorvClient::getInstance().sendRequestIfConnected(
        sorv::RequestCommand(command, std::move(content)));
}
void HostServices::sendExtCommandRequest() {
    if (loader_.controller) loader_.controller->sendExtCommandRequest();
}
// The handler takes no event, so it is wrapped and learns only that a connection closed. It is
// moved into the listener, and what it refers to has to live as long as that listener.
runtime::ListenerHandle HostServices::onConnectionClosed(std::function<void()> handler) {
    return sorv::SorvClient::getInstance().addEventListener(
        sorv::SorvServerEvent::CONNECTION_CLOSE,
        [handler = std::move(handler)](runtime::Event&) { handler(); });
}
void HostServices::trace(const std::string& line) {
    sorv::SF::showLog(line);
}

std::string HostServices::currency() const {
    return global() ? global()->currency() : std::string();
}
// A 0 can simply mean that there is no session, so ask hasSession before treating it as a limit.
double HostServices::getMaxBet() const {
    return global() ? global()->getMaxBet() : 0;
}
double HostServices::getRoomBetCoin() const {
    return global() ? global()->getRoomBetCoin() : 0;
}
bool HostServices::checkUserCoinWithBetCoin() const {
    return global() && global()->checkUserCoinWithBetCoin();
}
// Even this question builds the settings dialog if it is missing and raises it, because
// compoSetting() does both; a new one starts hidden.
bool HostServices::isOpenSettingAfterMatch() const {
    if (!loader_.globalComponents) return false;
    auto setting = loader_.globalComponents->compoSetting();
    return setting && setting->isOpenSettingAfterMatch;
}
void HostServices::showNotifyWithConfirm(const std::string& text) {
    if (loader_.globalComponents)
        loader_.globalComponents->compoNotify()->ShowWithConfirm(text, nullptr);
}
void HostServices::hideNotify() {
    if (loader_.globalComponents)
        if (const auto& notify = loader_.globalComponents->_compoNotify()) notify->Hide();
}
void HostServices::addDialog(const std::shared_ptr<runtime::DisplayObject>& dialog) {
    // The dialog becomes a child of the loader like the shared ones. It lies on top until another
    // is added or raised, and a change of screen hides it with the rest.
    if (dialog) loader_.addChild(dialog);
}

}  // namespace host
