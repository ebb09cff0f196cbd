/*
 * Turns server rooms into plain rows and rebuilds the whole visible table from them.
 * LoadListBoard() replaces all rows and sorts them by id, while the add, remove and update methods
 * touch single rows found by the text of their id. While the loading state is on, those that
 * redraw ignore their call, so a change sent then is dropped. A click on a row travels through
 * onRowClick() and leaves as a JoinBoardEvent; joining itself is up to whoever listens.
 */
#include "host/ui/listboard/ListBoardNew.h"

#include <algorithm>
#include <cmath>

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/keys/GlobalConstants.h"
#include "host/models/RoomInfo.h"
#include "host/utils/Widgets.h"
#include "kit/VTolaEvents/JoinBoardEvent.h"
#include "kit/VTolaUtilities/Format.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"

namespace host {

namespace {

// Gives null while there is no loader or its global is not set, so both callers test the result
// before use.
Global* global() {
    auto* loader = GameLoader::getInstance();
    return loader ? loader->global.get() : nullptr;
}

}  // namespace

// The mask has the full WIDE width and the fixed height, so rows that run past the bottom are cut
// off, and collapsing or expanding needs no new mask. content_ must exist before redraw(), which
// empties and refills it.
ListBoardNew::ListBoardNew(double height) : height_(height) {
    content_ = std::make_shared<runtime::Sprite>();
    addChild(content_);
    auto mask = std::make_shared<runtime::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, WIDE, height_);
    mask->graphics().endFill();
    addChild(mask);
    content_->setMask(mask);
    redraw();
}

ListBoardNew::~ListBoardNew() = default;

void ListBoardNew::showLoading() {
    startLoad(0, 0, width_, height_, numChildren(), 15000, 0.2);
}

// Copies what a row shows out of the room, so later room changes reach the table only through
// another call. In the Tài Xỉu game the head count is numView() and the bet is a fixed constant;
// elsewhere they are the number of nicks and the room's own bet.
ListBoardNew::Row ListBoardNew::rowOf(const sorv::RoomPtr& room) const {
    const RoomInfo info(room);
    Row row;
    row.id = room->getId();
    row.name = room->getName();
    const auto nicks = info.arrNick();
    auto* g = global();
    if (g && g->isGameTaiXiu()) {
        row.users = info.numView();
        row.bet = GlobalConstants::TAI_XIU_MAX_BET_ROOM_DEFAULT;
    } else {
        row.users = static_cast<int>(nicks.size());
        row.bet = info.betCoin();
    }
    // The owner's name is looked up among the nicks present. If the owner is not among them, the
    // cell stays empty.
    const double owner = room->getOwnerId();
    for (const auto& u : nicks)
        if (u.userId() == owner) row.owner = u.nickName().value_or("");
    row.rules = info.rules();
    row.solo = info.isSolo();
    row.gopGa = info.isGopGa();
    row.locked = info.oKhoa() == 1;
    row.hasPassword = info.hasPassword() == 1;
    return row;
}

// Ids are compared as text because callers pass strings while rows hold numbers. The pointer goes
// into rows_, so it is valid only until rows_ next grows, shrinks or is sorted.
ListBoardNew::Row* ListBoardNew::find(const std::string& boardId) {
    for (auto& r : rows_)
        if (runtime::wire::numberText(r.id) == boardId) return &r;
    return nullptr;
}

// Runs in the loading state too, unlike addBoard() and removeBoard(). Null rooms and rooms that
// are not games are left out.
void ListBoardNew::LoadListBoard(const std::vector<sorv::RoomPtr>& rooms) {
    rows_.clear();
    for (const auto& room : rooms)
        if (room && room->IsGame()) rows_.push_back(rowOf(room));
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    redraw();
}

// A known id has its row replaced in place, so no board appears twice. A new one goes to the end
// without sorting: rows 3 and 7 plus board 5 show as 3, 7, 5 until the next full load.
void ListBoardNew::addBoard(const sorv::RoomPtr& room) {
    if (isLoading() || !room || !room->IsGame()) return;
    if (auto* row = find(runtime::wire::numberText(room->getId())))
        *row = rowOf(room);
    else
        rows_.push_back(rowOf(room));
    redraw();
}

void ListBoardNew::removeBoard(const std::string& boardId) {
    if (isLoading()) return;
    std::erase_if(rows_, [&](const Row& r) { return runtime::wire::numberText(r.id) == boardId; });
    redraw();
}

// Takes only the four fields that depend on who sits at the board. Name, bet, rules, lock and
// password keep the values set by their own updates.
void ListBoardNew::updateArrNick(const sorv::RoomPtr& room) {
    if (isLoading() || !room) return;
    if (auto* row = find(runtime::wire::numberText(room->getId()))) {
        const Row fresh = rowOf(room);
        row->users = fresh.users;
        row->owner = fresh.owner;
        row->solo = fresh.solo;
        row->gopGa = fresh.gopGa;
        redraw();
    }
}

void ListBoardNew::updateBetCoin(const std::string& boardId, double bet) {
    if (isLoading()) return;
    if (auto* row = find(boardId)) {
        row->bet = bet;
        redraw();
    }
}

void ListBoardNew::updateRule(const std::string& boardId, const std::string& rules) {
    if (isLoading()) return;
    if (auto* row = find(boardId)) {
        row->rules = rules;
        redraw();
    }
}

void ListBoardNew::updateLockBoard(const std::string& roomId, bool locked) {
    if (isLoading()) return;
    if (auto* row = find(roomId)) {
        row->locked = locked;
        redraw();
    }
}

void ListBoardNew::updatePasswordBoardStatus(const std::string& roomId, bool hasPassword) {
    if (isLoading()) return;
    if (auto* row = find(roomId)) {
        row->hasPassword = hasPassword;
        redraw();
    }
}

// Stores the flag without drawing; ruleText() reads it at the next redraw(). The same holds for
// updateGopGa().
void ListBoardNew::updateSoloBoard(const std::string& boardId, bool solo) {
    if (auto* row = find(boardId)) row->solo = solo;
}

void ListBoardNew::updateGopGa(const std::string& boardId, bool gopGa) {
    if (auto* row = find(boardId)) row->gopGa = gopGa;
}

void ListBoardNew::removeAll() {
    rows_.clear();
    redraw();
}

void ListBoardNew::expandListBoard() {
    width_ = WIDE;
    redraw();
}

void ListBoardNew::collapseListBoard() {
    width_ = NARROW;
    redraw();
}

std::string ListBoardNew::ruleText(const Row& row) const {
    auto* g = global();
    if (!g) return "";
    std::string text = g->getRuleForListBoard(row.rules, g->gameID);
    if (row.solo) text += " Solo";
    if (row.gopGa) text += " Góp Gà";
    return text;
}

void ListBoardNew::onRowClick(double boardId) {
    for (const auto& r : rows_) {
        if (r.id != boardId) continue;
        // The event data is a copy made before dispatching, and the loop ends right after it, so a
        // listener may change rows_ without disturbing this method.
        const nlohmann::json data = {{"boardID", runtime::wire::fromNumber(r.id)},
                                     {"boardName", r.name},
                                     {"IsJoinView", false},
                                     {"isLock", r.locked},
                                     {"isSetPass", r.hasPassword}};
        dispatchEvent(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD, data, true));
        return;
    }
}

// Rebuilds everything from rows_ and width_; no sprite is kept between calls, so any change to a
// row's data shows after one call. The graphics are cleared first, or the background boxes would
// pile up.
void ListBoardNew::redraw() {
    content_->removeChildren();
    graphics().clear();
    widgets::box(*this, 0, 0, width_, height_, 0x10233F, 0.6, 16);
    auto header = std::make_shared<runtime::Sprite>();
    widgets::box(*header, 0, 0, width_, 50, 0x1F3C66, 1, 16);
    // The first column is a fixed offset in pixels, the others are fractions of the width: the
    // second starts at 303.75 when the list is 1215 wide and at 255 when it is 1020.
    const double columns[] = {20, 0.25, 0.45, 0.6, 0.78};
    const char* titles[] = {"Bàn", "Cược", "Người chơi", "Chủ bàn", "Luật"};
    for (int i = 0; i < 5; ++i) {
        auto t = widgets::text(titles[i], 24, 0xBFD4F2, true);
        t->setX(i == 0 ? columns[0] : width_ * columns[i]);
        t->setY(10);
        header->addChild(t);
    }
    content_->addChild(header);
    double y = 58;
    for (const auto& r : rows_) {
        auto row = std::make_shared<runtime::Sprite>();
        row->setName("board_" + runtime::wire::numberText(r.id));
        widgets::box(*row, 0, 0, width_, ROW_HEIGHT - 6, 0x1B3358, 1, 14);
        row->setButtonMode(true);
        const std::string cells[] = {
            r.name + (r.locked ? "  [Khóa]" : ""),
            kit::Format::Coin(static_cast<int64_t>(std::isnan(r.bet) ? 0 : r.bet)),
            std::to_string(r.users), r.owner, ruleText(r)};
        for (int i = 0; i < 5; ++i) {
            auto t = widgets::text(cells[i], 24, i == 1 ? 0xFFD54F : 0xFFFFFF, i == 0);
            t->setX(i == 0 ? columns[0] : width_ * columns[i]);
            t->setY(22);
            row->addChild(t);
        }
        // The handler keeps the id, not a reference to the row, because rows_ may have been sorted
        // or reallocated by the time of the click.
        const double id = r.id;
        row->addEventListener(runtime::MouseEvent::CLICK,
                              [this, id](runtime::Event&) { onRowClick(id); });
        // The first row starts at 58, under the 50 high header; the next ones follow at 142, 226
        // and so on.
        row->setY(y);
        y += ROW_HEIGHT;
        content_->addChild(row);
    }
}

}  // namespace host
