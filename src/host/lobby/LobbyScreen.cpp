/*
 * Lays out the lobby and passes room changes on to its parts. The constructor builds the board
 * list, the column of games, the player's bars and the header; after that most room methods
 * forward to listBoard, while the rows of listGroupRoom feed the header and the bet limits in the
 * global state. Sizes come in two kinds: surface pixels for positions, and design units, which are
 * pixels divided by appScaleSize, for the inside of scaled parts. Drawing order matters as well:
 * expanding or collapsing the list decides which of list and column lies just beneath the header.
 */
#include "host/lobby/LobbyScreen.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/ServerRequests.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/session/RoomInfo.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/ThongTinScreen.h"
#include "host/lobby/HeaderLobbyInfo.h"
#include "host/lobby/CompoListGame.h"
#include "host/util/ShellLink.h"
#include "host/util/Widgets.h"
#include "kit/events/CustomEvent.h"
#include "runtime/core/Log.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "sorv/SorvClient.h"
#include "sorv/managers/RoomManager.h"

namespace host {

LobbyScreen::LobbyScreen(GameLoader& loader) : gameLoader(loader) {
    // The check comes before anything is built or stored, so a refused second lobby leaves
    // instance_ pointing at the first.
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;
    setName("LobbyScreen");
    const double scale = gameLoader.appScaleSize;
    const double width = gameLoader.surfaceWidth();
    const double height = gameLoader.surfaceHeight();

    // The list's design height: from the header to the player's bar.
    const double listHeight =
        (height - gameLoader.headerHeight - CompoBottomControlBar::HEIGHT * scale) / scale;
    // The list is scaled by the same factor below, so it takes its height unscaled: with 900
    // surface pixels left and a scale of 1.5, listHeight is 600, which is drawn as 900 again.
    listBoard = std::make_shared<ListBoardNew>(listHeight);
    listBoard->setName("listBoard");
    listBoard->setX(gameLoader.getScaleHorizontal(260));
    listBoard->setY(gameLoader.headerHeight);
    listBoard->setScaleX(scale);
    listBoard->setScaleY(scale);

    compoBottomControlBar = std::make_shared<CompoBottomControlBar>();
    compoBottomControlBar->setScaleX(scale);
    compoBottomControlBar->setScaleY(scale);
    compoBottomControlBar->setX(0);
    compoBottomControlBar->setY(height - compoBottomControlBar->height());
    compoBottomControlBar->shell = gameLoader.shell();
    addChild(compoBottomControlBar);
    compoBottomControlBar->ShowNapGoldButton(false);

    // The plain background below the header.
    widgets::box(*this, 0, gameLoader.headerHeight, width, height - gameLoader.headerHeight,
                 0x0A1F3C, 1);

    // Called for its side effect: the first call creates the bar and adds it, here after the
    // background and before the list and the column.
    compoBottomBarInGame();

    // height() of the scaled bar is already in surface pixels, so it is not multiplied by scale as
    // HEIGHT was above. The extra 1 is a surface pixel too, added before the division.
    const double switcherHeight =
        (height - gameLoader.headerHeight - compoBottomControlBar->height() + 1) / scale;
    compoListGame = std::make_shared<CompoListGame>([](int gameId) { ShellLink::loadGame(gameId); },
                                                    this, switcherHeight);
    compoListGame->setName("compoListGame");
    compoListGame->setScaleX(scale);
    compoListGame->setScaleY(scale);
    loadListGame();
    compoListGame->setY(gameLoader.headerHeight);

    addChild(listBoard);
    addChild(compoListGame);
    // The header must be a child of the lobby before the list is first expanded or collapsed,
    // because placeBelowHeader() does nothing without it.
    buildHeader();
    // The column starts collapsed, the list wide.
    compoListGame->onExtendClick();
}

LobbyScreen::~LobbyScreen() {
    // A constructor that throws gets no destructor call, so the pointer is cleared just by the
    // lobby that set it. From then on a new one can be built.
    if (instance_ == this) instance_ = nullptr;
}

void LobbyScreen::buildHeader() {
    const double scale = gameLoader.appScaleSize;
    header_mc = std::make_shared<runtime::Sprite>();
    header_mc->setName("header_mc");
    auto bar = std::make_shared<runtime::Sprite>();
    bar->setName("bar");
    // The width is in surface pixels already, so the bar is scaled in height alone. The stripe
    // fills units 76 to 80: at scale 1.5 the bar is 120 pixels high and the stripe 6.
    widgets::box(*bar, 0, 0, gameLoader.surfaceWidth(), 80, 0x15325A, 1);
    widgets::box(*bar, 0, 76, gameLoader.surfaceWidth(), 4, 0xE8B04A, 1);
    bar->setScaleY(scale);
    header_mc->addChild(bar);
    title_ = widgets::text("", 45, 0xFFFFFF, true, 500, runtime::TextFormatAlign::Center);
    title_->setName("title");
    title_->setScaleX(scale);
    title_->setScaleY(scale);
    // Centring needs the scaled width, so the scale is set first. A field 500 wide at scale 1.5
    // takes 750 pixels, which puts x at 585 on a surface 1920 wide.
    title_->setX((gameLoader.surfaceWidth() - title_->width()) / 2);
    header_mc->addChild(title_);
    back_btn = runtime::ClipLibrary::create("BtnBack_mc");
    back_btn->setName("back_btn");
    back_btn->setX(gameLoader.getScaleHorizontal(5));
    back_btn->setY(gameLoader.getScaleVertical(5));
    back_btn->setScaleX(scale);
    back_btn->setScaleY(scale);
    back_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onBack(); });
    header_mc->addChild(back_btn);
    headerLobbyInfo = std::make_shared<HeaderLobbyInfo>();
    headerLobbyInfo->setX(back_btn->x() + back_btn->width() + gameLoader.getScaleHorizontal(50));
    headerLobbyInfo->setY(gameLoader.getScaleVertical(5));
    headerLobbyInfo->setScaleX(scale);
    headerLobbyInfo->setScaleY(scale);
    header_mc->addChild(headerLobbyInfo);
    addChild(header_mc);
}

// Creates the bar on first use and returns the same one afterwards. It is not a plain getter: each
// call also places the bar at the bottom edge again and adds it to the lobby again.
std::shared_ptr<CompoBottomBarInGame> LobbyScreen::compoBottomBarInGame() {
    if (!bottomBar_) {
        bottomBar_ = std::make_shared<CompoBottomBarInGame>(true);
        bottomBar_->setName("compoBottomBarInLobby");
        bottomBar_->setScaleX(gameLoader.appScaleSize);
        bottomBar_->setScaleY(gameLoader.appScaleSize);
        bottomBar_->gameLoader = &gameLoader;
        bottomBar_->addEventListener(CompoBottomBarInGame::CHAT,
                                     [this](runtime::Event&) { gameLoader.onOpenChat(); });
        addChild(bottomBar_);
    }
    bottomBar_->setY(gameLoader.surfaceHeight() - bottomBar_->height());
    addChild(bottomBar_);
    return bottomBar_;
}

std::string LobbyScreen::title() const {
    return title_->text();
}

// Both ways out cancel a pending connect and leave the server. The flag isJoinAnotherGameInLobby
// decides only whether REMOVE_GAME is sent with the message, and it is read after
// resetForJoinNewGroup() has run.
void LobbyScreen::onBack(const std::string& message) {
    title_->setText("");
    gameLoader.playSoundClick();
    auto& global = *gameLoader.global;
    global.resetForJoinNewGroup();
    if (!global.isJoinAnotherGameInLobby)
        gameLoader.dispatchEvent(
            kit::CustomEvent(kit::CustomEvent::REMOVE_GAME, {{"message", message}}, true));
    // Also a connection still to be made, being made or retried: nothing tries again after the
    // player left.
    gameLoader.cancelPendingConnect();
    if (gameLoader.requests()) gameLoader.requests()->leaveServer();
}

void LobbyScreen::loadDataForCompoListBoard() {
    listBoard->endLoad();
    listBoard->LoadListBoard(sorv::SorvClient::getInstance().getRoomManager()->getRoomList());
}

void LobbyScreen::updateBoardData(const std::string& roomId) {
    // getRoom() takes a number while the caller has text, so the id goes through a JSON string to
    // use the shared loose conversion. An id without a room changes nothing.
    const nlohmann::json id = roomId;
    if (auto room = gameLoader.global->getRoom(runtime::wire::looseNumber(&id)))
        listBoard->updateArrNick(room);
}

void LobbyScreen::addRoomToCompoListBoard(const sorv::RoomPtr& room) {
    listBoard->addBoard(room);
}

void LobbyScreen::removeBoard(const std::string& boardId) {
    listBoard->removeBoard(boardId);
}

void LobbyScreen::updateBetCoin(const std::string& boardId, double betCoin) {
    listBoard->updateBetCoin(boardId, betCoin);
}

void LobbyScreen::updateRule(const std::string& boardId, const std::string& rules) {
    listBoard->updateRule(boardId, rules);
}

void LobbyScreen::updateLockBoard(const std::string& boardId, bool isLocked) {
    listBoard->updateLockBoard(boardId, isLocked);
}

void LobbyScreen::updatePasswordBoardStatus(const std::string& roomId, bool status) {
    listBoard->updatePasswordBoardStatus(roomId, status);
}

// Sets the bet limits from the group row whose id, column 0, matches the room. Without a matching
// row, or when the rows are not an array, the old limits stay. The loop does not stop at a match,
// so the last of several rows with the same id wins.
void LobbyScreen::updateCompMenuListRoom(const sorv::RoomPtr& room) {
    if (!listGroupRoom.is_array()) return;
    const double roomId = RoomInfo(room).roomId();
    auto& global = *gameLoader.global;
    for (const auto& row : listGroupRoom) {
        // Group ids compare whole, all 64 bits.
        const double id = std::trunc(runtime::wire::looseNumber(runtime::wire::at(row, 0)));
        if (id != roomId) continue;
        const std::string range = runtime::wire::looseText(runtime::wire::at(row, 6)).value_or("");
        // The range is text of the form low:high. "100:5000" gives minBet 100 and maxBet 5000;
        // "100" has no colon, so substr takes it whole as minBet and maxBet becomes NaN.
        const size_t colon = range.find(':');
        const nlohmann::json low = range.substr(0, colon);
        global.minBet = runtime::wire::looseNumber(&low);
        if (colon != std::string::npos) {
            const nlohmann::json high = range.substr(colon + 1);
            global.maxBet = runtime::wire::looseNumber(&high);
        } else {
            global.maxBet = runtime::wire::NaN;
        }
    }
}

void LobbyScreen::updateHeaderLobbyInfoListRoom(const sorv::RoomPtr& room) {
    headerLobbyInfo->SelectionRoom(RoomInfo(room).roomId());
}

void LobbyScreen::loadListGame() {
    std::vector<ItemGame::Entry> tiles;
    for (const auto& t : ShellLink::gameTiles())
        tiles.push_back({t.gameId, t.picture, t.isOpen, t.available});
    compoListGame->Load(tiles);
}

void LobbyScreen::updateListGame() {
    compoListGame->arrangeItemGame(gameLoader.global->gameID);
}

void LobbyScreen::loadHeaderListRoom() {
    headerLobbyInfo->loadRoom(listGroupRoom);
}

// Expanded, the list starts at 65 design units instead of 260 and is drawn over the column;
// collapseListBoard() undoes both by raising the column instead.
void LobbyScreen::expandListBoard() {
    placeBelowHeader(*listBoard);
    listBoard->setX(gameLoader.getScaleHorizontal(65));
    listBoard->expandListBoard();
}

void LobbyScreen::collapseListBoard() {
    placeBelowHeader(*compoListGame);
    listBoard->setX(gameLoader.getScaleHorizontal(260));
    listBoard->collapseListBoard();
}

// Does nothing unless both the header and the child belong to the lobby, since the indexes below
// make sense only among the same siblings.
void LobbyScreen::placeBelowHeader(runtime::DisplayObject& child) {
    if (!header_mc || header_mc->parent() != this || child.parent() != this) return;
    const int header = getChildIndex(header_mc.get());
    const int at = getChildIndex(&child);
    // Taking out a child that lies below the header moves the header down by one. With the child
    // at 2 and the header at 5, the target is 4 and the header ends at 5 again. A child above the
    // header takes the header's index and pushes it up by one.
    setChildIndex(&child, at < header ? header - 1 : header);
}

void LobbyScreen::activeFocusListGame(bool isActive) {
    // Both flags are needed: the first covers the column itself, the second the items inside it.
    compoListGame->setMouseEnabled(isActive);
    compoListGame->setMouseChildren(isActive);
}

void LobbyScreen::updateAvatar(const std::string& url) {
    compoBottomControlBar->setAvatar(url);
    // The profile screen is created when it is first opened, so it may not exist yet.
    if (thongTinScreen_) thongTinScreen_->setAvatar(url);
}

void LobbyScreen::loadDataThongTinScreen() {
    if (!thongTinScreen_) {
        // Shell, loader and scale have to be set before addChild(): the screen sets itself up
        // once, on reaching the stage, and reads its shell and scale then. Later openings reuse
        // the same screen.
        thongTinScreen_ = std::make_shared<ThongTinScreen>();
        thongTinScreen_->shell = gameLoader.shell();
        thongTinScreen_->gameLoader = &gameLoader;
        // The shell's two scale values, not the host's single one.
        thongTinScreen_->setScaleX(gameLoader.surfaceWidth() / 1280);
        thongTinScreen_->setScaleY(gameLoader.surfaceHeight() / 720);
        addChild(thongTinScreen_);
    }
    thongTinScreen_->setVisible(true);
    addChild(thongTinScreen_);
    thongTinScreen_->loadDataThongTinScreen();
}

// Empties the list and deactivates the list and the column. The lobby keeps its place as the
// single instance until its destructor runs.
void LobbyScreen::destroy() {
    listBoard->removeAll();
    listBoard->deactive();
    compoListGame->deactive();
}

}  // namespace host
