/*
 * Passes the host's calls on to the game's match or its seat table, whichever the game registered
 * during setup. Calls that need the game built run the one-time setup first; the others work with
 * what exists and do nothing, or answer false, zero or null, when it is missing. Seat calls go to
 * the match if it places the players, otherwise to the seat table.
 */
#include "games/shared/module/GameModuleBase.h"

#include "games/shared/table/StoredPreference.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace games {

GameModuleBase::GameModuleBase(const host::GameServices& services) : services_(services) {}

GameModuleBase::~GameModuleBase() {
    *alive_ = false;
}

void GameModuleBase::initialise() {
    if (initialised_) return;
    // Set before setUp, so a call that comes back here during setup returns at once instead of
    // building the game twice.
    initialised_ = true;
    setUp();
}

void GameModuleBase::stageChanged(bool onStage) {
    if (onStage) initialise();
}

void GameModuleBase::showTableView(std::shared_ptr<runtime::DisplayObjectContainer> table) {
    // The raw pointer is taken before the move empties the argument; the display list then holds
    // the table.
    tableView_ = table.get();
    addChild(std::move(table));
}

void GameModuleBase::playMove(const nlohmann::json& content) {
    // A message may arrive before the stage does, and setup is what registers the match.
    initialise();
    if (match_) match_->playMove(content);
}

bool GameModuleBase::isPlaying(double userId) {
    // A seat on the board is not enough: the session must exist and the host must report a running
    // match.
    return match_ && playingNow(match_->onTheBoard(userId));
}

int32_t GameModuleBase::getTotalPlayer() {
    return match_ ? match_->playersOnTheBoard() : 0;
}

std::shared_ptr<runtime::DisplayObject> GameModuleBase::getChildObjectbyName(
    const std::string& name) {
    return tableView_ ? tableView_->getChildByName(name) : nullptr;
}

// --- to the match ---

std::string GameModuleBase::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    initialise();
    return match_ ? match_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo)
                  : std::string();
}

void GameModuleBase::processGameDataForViewer(const nlohmann::json& content) {
    initialise();
    if (match_) match_->processGameDataForViewer(content);
}

void GameModuleBase::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    if (cmd == "recodt") {
        initialise();
        if (match_) match_->processGameDataForReconnect(data);
    } else if (cmd == "isolo") {
        relaySolo();
    }
}

void GameModuleBase::clearUI() {
    if (match_) match_->clearTable();
}

void GameModuleBase::setDisplayDealerButton(double userId) {
    if (match_) match_->setDisplayDealerButton(userId);
}

// --- the seats ---

void GameModuleBase::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    initialise();
    // match_ needs no null check here, since playWith is the only place that selects
    // Seating::match and it sets the pointer in the same call.
    if (seating_ == Seating::match)
        match_->updatePosition(players, hasEffect);
    else if (seats_)
        seats_->relaySeats(players, hasEffect);
}

void GameModuleBase::addUserSit(double userId) {
    initialise();
    if (seating_ == Seating::match)
        match_->addUserSit(userId);
    else if (seats_)
        seats_->seatUser(userId);
}

void GameModuleBase::userLeaveGame(double userId, int32_t position) {
    initialise();
    if (seating_ == Seating::match)
        match_->userLeaveGame(userId, position);
    else if (seats_)
        seats_->unseatUser(userId, position);
}

void GameModuleBase::setLockBoard(bool isLocked) {
    // Locking never triggers setup; before it, the call is dropped.
    if (initialised_ && seats_) seats_->refreshSeatButtons(isLocked);
}

void GameModuleBase::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    // The seat table comes first here whatever the seating mode; the match hears of a new owner
    // only when there is no seat table.
    if (seats_)
        seats_->changeOwner(previousOwnerId, newOwnerId);
    else if (match_)
        match_->updateBoardOwner(previousOwnerId, newOwnerId);
}

void GameModuleBase::updateCompoUserInfoPlay(double userId) {
    if (seats_) seats_->refreshPanel(userId);
}

// --- the board type ---

void GameModuleBase::setInterfaceBoard(bool modern) {
    if (!boardTypeStore_) return;
    keepPreference(boardTypeStore_, BOARD_TYPE_KEY, modern);
    if (seats_) seats_->ModernBoard = modern;
}

bool GameModuleBase::getInterfaceBoard() {
    // Without a store the answer is false, while a store with nothing kept yet falls back to true.
    return boardTypeStore_ &&
           runtime::wire::truthy(storedPreference(boardTypeStore_, BOARD_TYPE_KEY, true));
}

void GameModuleBase::hideStartButton() {
    // The callable may create the button on this call, and it must return a non-null object.
    if (startButton_) startButton_()->setVisible(false);
}

void GameModuleBase::relaySolo() {
    // The table is emptied before the seats are laid out again, and stays empty if there is no
    // session or joined room.
    clearUI();
    if (!services_.session.hasSession()) return;
    if (auto room = services_.board.joinedRoom()) services_.seats.updatePosition(room, false);
}

bool GameModuleBase::isMe(double userId) const {
    const auto me = services_.session.Me();
    // Falls back to the session's stored id while its user object is absent.
    return userId == (me ? me->getId() : services_.session.myUserId());
}

bool GameModuleBase::playingNow(bool onTheBoard) const {
    return services_.session.hasSession() && onTheBoard && services_.match.isPlaying();
}

bool GameModuleBase::offerStartButton(runtime::SimpleButton& button, double userId) {
    // During a match the button is hidden for everyone and the settings call below is not reached.
    if (services_.match.isPlaying()) {
        button.setVisible(false);
        return false;
    }
    const bool mine = isMe(userId);
    button.setEnabled(mine);
    button.setVisible(mine);
    services_.dialogs.enableCompoSettings(true);
    return mine;
}

}  // namespace games
