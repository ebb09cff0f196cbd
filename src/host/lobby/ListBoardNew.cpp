/*
 * Keeps one record per board and shows the records in pooled rows, matched by index. Server
 * notices change a record first; those that can affect the order then go through drawData(), which
 * sorts, links each record to its row, places the rows and lets the scroll pane choose which are
 * shown. The header strip's width doubles as the narrow or wide state that later draws and the
 * users popup read. Without a session, rule texts come out empty and a default seat count is used.
 */
#include "host/lobby/ListBoardNew.h"

#include <algorithm>
#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/lobby/CustomScrollPane.h"
#include "host/lobby/ListBoardLayout.h"
#include "host/lobby/ListBoardNewItem.h"
#include "host/lobby/PopupUserInBoard.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/RoomInfo.h"
#include "kit/events/JoinBoardEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"

namespace host {

namespace {

// Null when there is no loader or no session yet, so callers check it before use.
Global* global() {
    auto* loader = GameLoader::getInstance();
    return loader ? loader->global.get() : nullptr;
}

void clickSound() {
    if (auto* loader = GameLoader::getInstance()) loader->playSoundClick();
}

// Sort keys are whole numbers, within 64 bits; what is not a number counts as 0.
int64_t whole(double value) {
    return runtime::wire::clampedInt64(value);
}

// Text that is no number yields NaN, which equals no room id, so a lookup with it finds nothing.
double numberOf(const std::string& text) {
    const nlohmann::json value = text;
    return runtime::wire::looseNumber(&value);
}

constexpr double kRowBackgroundHeight = 72;

}  // namespace

ListBoardNew::ListBoardNew(double height) : height_(height) {
    setName("listBoard");
    header_ = runtime::ClipLibrary::create("img_bgListboard");
    header_->setName("img_bgListboard");
    addChild(header_);
    // Wires a header button to its sort type; a button absent from the header clip is skipped.
    const auto sortButton = [this](const char* name, int type) {
        if (auto button = header_->getChildByName<runtime::Sprite>(name)) {
            button->setButtonMode(true);
            button->setMouseChildren(false);
            button->addEventListener(runtime::MouseEvent::CLICK,
                                     [this, type](runtime::Event&) { onClickSort(type); });
        }
    };
    sortButton("btnSortCuoc", SORT_BET);
    sortButton("btnSortNumUser", SORT_NUMBERUSER);

    // The pane gets what is left under the header: a height of 460 leaves 400, and one below 60
    // leaves 0 instead of a negative size.
    pane_ = std::make_shared<CustomScrollPane>(WIDE, std::max(0.0, height_ - HEADER_HEIGHT), *this);
    pane_->setY(HEADER_HEIGHT);
    addChild(pane_);
    boardContainer_ = std::make_shared<runtime::Sprite>();
    boardContainer_->setName("boardContainer");
    pane_->setContent(boardContainer_);

    // Added after the pane so that it is drawn above the rows.
    popUp_ = std::make_shared<PopupUserInBoard>();
    popUp_->playSoundClick = clickSound;
    addChild(popUp_);
    layoutHeader(true);
}

ListBoardNew::~ListBoardNew() = default;

// Reads the width that layoutHeader() last gave the strip, so no separate wide flag is kept.
// Without a strip the list counts as wide.
double ListBoardNew::listWidth() const {
    auto strip = header_->getChildByName("bg_header");
    return strip ? strip->width() : WIDE;
}

// Builds the record for a room. loading is true for rooms of a full list and false for a single
// added one; only the former get the game-specific values below.
std::shared_ptr<BoardData> ListBoardNew::makeBoard(const sorv::RoomPtr& room, bool loading) const {
    auto board = std::make_shared<BoardData>(room);
    auto* g = global();
    const int32_t gameId = g ? g->gameID : 0;
    if (loading && g && g->isGameTaiXiu()) {
        // A negative count is raised to 0 before the cast, as -1 would turn into 4294967295 users.
        board->numUser = static_cast<uint32_t>(std::max(RoomInfo(room).numView(), 0));
        board->betCoin = GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT;
    } else if (loading && g && g->isGameXiTo()) {
        // Has to be worked out before textRule is replaced below, because it searches the room's
        // own rule text. updateRule() relies on the flag later.
        board->isDefaultBoardWithHardMaxTayRule =
            board->isDefaultBoard &&
            board->textRule.find(GlobalConstants::LUAT_TAY_MAX_XITO) != std::string::npos;
    }
    board->textRule = g ? g->getRuleForListBoard(board->textRule, gameId) : "";
    return board;
}

// The pointer is borrowed from listBoardData and is good only while the record stays in the list.
BoardData* ListBoardNew::findByRoomId(double roomId) const {
    for (const auto& board : listBoardData)
        if (board->roomId == roomId) return board.get();
    return nullptr;
}

BoardData* ListBoardNew::find(const std::string& roomId) const {
    const double id = numberOf(roomId);
    return std::isnan(id) ? nullptr : findByRoomId(id);
}

// Replaces the whole list and is not held back by the loading cover. Null rooms and rooms that are
// not games are skipped.
void ListBoardNew::LoadListBoard(const std::vector<sorv::RoomPtr>& listRoom) {
    removeAll();
    for (const auto& room : listRoom)
        if (room && room->IsGame()) listBoardData.push_back(makeBoard(room, true));
    drawData();
}

// Unlike LoadListBoard() it does not test IsGame() or look for the id in the list, so the caller
// passes a game room not listed yet.
void ListBoardNew::addBoard(const sorv::RoomPtr& room) {
    if (isLoading() || !room) return;
    listBoardData.push_back(makeBoard(room, false));
    drawData();
}

void ListBoardNew::removeBoard(const std::string& boardid) {
    if (isLoading()) return;
    const double id = numberOf(boardid);
    auto it = std::find_if(listBoardData.begin(), listBoardData.end(),
                           [&](const auto& board) { return board->roomId == id; });
    if (it != listBoardData.end()) {
        (*it)->release();
        listBoardData.erase(it);
    }
    // Redrawing restores the match between records and rows. With 5 boards and index 2 removed,
    // the last two move up to rows 2 and 3, and row 4 is cleared.
    drawData();
}

void ListBoardNew::updateArrNick(const sorv::RoomPtr& room) {
    if (isLoading() || !room) return;
    if (auto* board = findByRoomId(room->getId())) {
        const RoomInfo info(room);
        board->roomOwnerID = info.ownerId();
        board->listNick = info.arrNick();
        // The names must already be in listNick, since the owner's name is looked up with that
        // list.
        board->updateOwnerName(board->listNick);
        auto* g = global();
        // This game counts its viewers and shows a fixed bet; elsewhere the number of names is the
        // number of users.
        if (g && g->isGameTaiXiu()) {
            board->numUser = static_cast<uint32_t>(std::max(info.numView(), 0));
            board->betCoin = GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT;
        } else {
            board->numUser = static_cast<uint32_t>(board->listNick.size());
        }
        board->isSolo = info.isSolo();
        board->isGopGa = info.isGopGa();
        board->refeshView();
    }
    // The user count is a sort key, so the board may have to move.
    drawData();
}

void ListBoardNew::updateBetCoin(const std::string& boardid, double betCoin) {
    if (isLoading()) return;
    auto* board = find(boardid);
    if (!board) return;
    board->betCoin = betCoin;
    board->refeshView();
    // The bet is the first or the second sort key, so a change can reorder the list under either
    // sorting.
    drawData();
}

void ListBoardNew::updateRule(const std::string& boardid, const std::string& rules) {
    if (isLoading()) return;
    auto* board = find(boardid);
    if (!board) return;
    auto* g = global();
    board->textRule = g ? g->getRuleForListBoard(rules, g->gameID) : "";
    // Replaces the session's text only for a board flagged when the list was loaded, and only when
    // the rules have exactly two comma-separated parts; three parts keep the session's text.
    if (g && g->isGameXiTo() && board->isDefaultBoardWithHardMaxTayRule &&
        StringUtils::split(rules, ',').size() == 2)
        board->textRule = "Tẩy Max";
    // The rule is no sort key, so refreshing this one row is enough. The lock and password updates
    // below rest on the same reason.
    board->refeshView();
}

void ListBoardNew::updateLockBoard(const std::string& roomid, bool isLocked) {
    if (isLoading()) return;
    if (auto* board = find(roomid)) {
        board->isLocked = isLocked;
        board->refeshView();
    }
}

void ListBoardNew::updatePasswordBoardStatus(const std::string& roomid, bool hasPassword) {
    if (isLoading()) return;
    if (auto* board = find(roomid)) {
        board->hasPassword = hasPassword;
        board->refeshView();
    }
}

// Not gated by the loading cover, but the session must know the room. Only the record changes
// here; the row is not refreshed. updateGopGa() works the same way.
void ListBoardNew::updateSoloBoard(const std::string& boardId, bool isSolo) {
    auto* g = global();
    const double id = numberOf(boardId);
    if (!g || std::isnan(id) || !g->getRoom(id)) return;
    if (auto* board = findByRoomId(id)) board->isSolo = isSolo;
}

void ListBoardNew::updateGopGa(const std::string& boardId, bool isGopGa) {
    auto* g = global();
    const double id = numberOf(boardId);
    if (!g || std::isnan(id) || !g->getRoom(id)) return;
    if (auto* board = findByRoomId(id)) board->isGopGa = isGopGa;
}

// Empties the records but keeps the rows for reuse. The popup goes first because it was opened for
// one of these rows.
void ListBoardNew::removeAll() {
    popUp_->hide();
    for (auto& row : pool_) {
        row->clearAll();
        row->setY(PARK_Y);
    }
    for (auto& board : listBoardData)
        board->release();
    listBoardData.clear();
}

void ListBoardNew::showLoading() {
    // The cover takes the width in force at this moment and the full height, header included.
    startLoad(0, 0, listWidth(), height_, numChildren(), 15000, 0);
}

void ListBoardNew::deactive() {
    pane_->stopEnterFrame();
}

// Compares by the chosen key, then the other key, then the board id. Each key keeps its own
// direction: sorted by bet with both flags false, 5000 comes before 1000, and equal bets put the
// fuller board first.
bool ListBoardNew::less(const BoardData& a, const BoardData& b) const {
    struct Key {
        int64_t a, b;
        bool smallFirst;
    };
    // whole() turns NaN into 0. A raw NaN would compare as neither smaller nor larger than
    // anything and break the ordering the sort depends on.
    const Key bet{whole(a.betCoin), whole(b.betCoin), sortBetCoinLonToiNho};
    const Key users{a.numUser, b.numUser, sortNumUserLonToiNho};
    const Key& primary = currentSortType == SORT_NUMBERUSER ? users : bet;
    const Key& secondary = currentSortType == SORT_NUMBERUSER ? bet : users;
    for (const Key* key : {&primary, &secondary})
        if (key->a != key->b) return key->smallFirst ? key->a < key->b : key->a > key->b;
    // The id always ascends, whatever the flags, so full ties keep a steady order between draws.
    return whole(a.boardId) < whole(b.boardId);
}

void ListBoardNew::drawData() {
    std::stable_sort(listBoardData.begin(), listBoardData.end(),
                     [this](const auto& a, const auto& b) { return less(*a, *b); });
    auto* g = global();
    // 9 seats are assumed without a session. A negative setting becomes 0, which the rows treat as
    // a game without seats.
    const uint32_t maxPlayer = g ? static_cast<uint32_t>(std::max(g->maxPlayer, 0)) : 9;
    const bool wide = listWidth() >= WIDE;
    for (size_t i = 0; i < listBoardData.size(); ++i) {
        // i passes the pool's end by one at most, because each missing row is added on the spot;
        // the equality test is enough. Rows are never dropped from the pool, and the currency is
        // set only when a row is made.
        if (i == pool_.size()) {
            auto row = std::make_shared<ListBoardNewItem>();
            row->setName("row_" + std::to_string(i));
            row->setCurrency(g ? g->currency() : "");
            boardContainer_->addChild(row);
            pool_.push_back(std::move(row));
        }
        auto& row = pool_[i];
        auto& board = *listBoardData[i];
        // Must precede writing the user count, since setNumUser() picks between "Full" and "n/max"
        // at once from the stored maximum.
        row->setMaxPlayer(maxPlayer);
        // Linked anew on every draw, because sorting can give a record a different row.
        board.view = row.get();
        row->setVisible(false);
        row->setY(ROW_HEIGHT * static_cast<double>(i));
        board.refeshView();
        if (wide)
            row->expand();
        else
            row->collapse();
    }
    // Spare rows are moved to the list's end because contentHeight() measures the whole pool.
    // After shrinking from 20 boards to 4, row 19 would otherwise stay at 1425 and keep the old
    // scroll height; now it stands at 302.
    for (size_t i = listBoardData.size(); i < pool_.size(); ++i) {
        pool_[i]->clearAll();
        pool_[i]->setY(ROW_HEIGHT * static_cast<double>(listBoardData.size()) + 2);
    }
    // Only the rows in view stay shown, so a long list draws a screenful.
    pane_->refesh();
}

void ListBoardNew::onClickBoard(ListBoardNewItem& row) {
    clickSound();
    // The event's data comes from the row, so it carries what the player sees at the tap.
    const nlohmann::json data = {{"boardID", runtime::wire::fromNumber(row.roomId)},
                                 {"boardName", row.boardName()},
                                 {"IsJoinView", false},
                                 {"isLock", row.isLocked()},
                                 {"isSetPass", row.hasPassword()}};
    dispatchEvent(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD, data, true));
}

// Each tap reverses its own key's direction, including the tap that switches to that key. From the
// initial state, a first tap on the users header therefore sorts the smallest count first.
void ListBoardNew::onClickSort(int sortType) {
    clickSound();
    const char* name = sortType == SORT_NUMBERUSER ? "btnSortNumUser" : "btnSortCuoc";
    if (sortType == SORT_NUMBERUSER)
        sortNumUserLonToiNho = !sortNumUserLonToiNho;
    else
        sortBetCoinLonToiNho = !sortBetCoinLonToiNho;
    currentSortType = sortType;
    // The arrow's frame flips together with the flag above.
    if (auto button = header_->getChildByName<runtime::MovieClip>(name))
        button->gotoAndStop(button->currentFrame() == 1 ? 2 : 1);
    drawData();
}

void ListBoardNew::layoutHeader(bool wide) {
    const auto& columns = wide ? ListBoardLayout::WIDE : ListBoardLayout::NARROW;
    const auto place = [this](const char* name, double x) {
        if (auto child = header_->getChildByName(name)) child->setX(x);
    };
    // Setting bg_header's width also changes what listWidth() reports, so this decides the layout
    // of later draws.
    for (const char* strip : {"bg_header", "headerBack"})
        if (auto child = header_->getChildByName(strip)) child->setWidth(columns.width);
    place("txtBoardid", columns.name);
    place("txtBetCoin", columns.currency);
    place("btnSortCuoc", columns.sortBet);
    place("txtNumUser", columns.lock);
    place("btnSortNumUser", columns.sortUsers);
    place("txtOnwername", columns.owner);
    place("txtGhiChu", columns.rule);
}

// Only rows linked to a record are changed here; spare ones get their width from drawData() when
// they are next used. Collapsing works the same way.
void ListBoardNew::expandListBoard() {
    layoutHeader(true);
    for (auto& board : listBoardData)
        if (board->view) board->view->expand();
}

void ListBoardNew::collapseListBoard() {
    layoutHeader(false);
    for (auto& board : listBoardData)
        if (board->view) board->view->collapse();
}

// The bottom edge of the lowest row in the pool, spare rows included; 0 while the pool is empty.
double ListBoardNew::contentHeight() const {
    double bottom = 0;
    for (const auto& row : pool_)
        bottom = std::max(bottom, row->y() + kRowBackgroundHeight);
    return bottom;
}

bool ListBoardNew::inTourRoom() const {
    auto* g = global();
    return g && g->isTourRoom();
}

// Opens the popup beside the row and returns false, leaving it where it was, if the popup has
// nothing to show. Its x is 80 past the users column: 570 narrow, 660 wide.
bool ListBoardNew::showUsersOf(const ListBoardNewItem& row) {
    if (!popUp_->show(row.listNick, row.ownerNameFull, &row)) return false;
    const auto& columns = listWidth() >= WIDE ? ListBoardLayout::WIDE : ListBoardLayout::NARROW;
    popUp_->setX(columns.users + 80);
    const double bottom = HEADER_HEIGHT + pane_->viewHeight();
    // Turns the row's place in the scrolled content into list units: row 3 at 225 with itemY() at
    // -100 gives 60 + 225 - 100 = 185. With the view ending at 460 and a popup 300 high, it is
    // pulled up to 160.
    double y = HEADER_HEIGHT + row.y() + pane_->itemY();
    y = std::min(y, bottom - popUp_->height());
    // Applied last, so a popup taller than the list starts at the top edge and not above it.
    popUp_->setY(std::max(0.0, y));
    return true;
}

void ListBoardNew::hideUsersPopup() {
    popUp_->hide();
}

}  // namespace host
