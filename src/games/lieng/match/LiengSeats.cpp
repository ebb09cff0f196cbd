/*
 * Lays the seated players out around the table, turned so that the walk begins at the local
 * player's own seat. Two numbers run through the code: the seat position, which belongs to the
 * table, and the index, the screen place counted from that first seat. A full layout fills one
 * panel per listed player, then walks the seats once to place the taken ones and to put a button
 * on the free ones. Single arrivals and departures touch one seat and then refresh the lock, which
 * judges a seat free by its missing panel, so panels must be added or removed before it runs.
 */
#include "games/lieng/match/LiengSeats.h"

#include <algorithm>
#include <set>
#include <utility>

#include "games/lieng/rules/LiengBoard.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/SeatTable.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace lieng {

namespace wire = runtime::wire;
using host::SeatPanel;

namespace {

// Which side of a panel each attached element goes to, for one screen place.
struct PanelSides {
    int shop, itemBar, tooltip, popUp, owner, toggle;  // toggle 0: unchanged
};
// Indexed by screen place 1 to 6; row 0 is only a filler so that the index needs no shift.
constexpr PanelSides SIDES[7] = {
    {},
    {SeatPanel::LEFT, SeatPanel::LEFT, SeatPanel::TOP_RIGHT, SeatPanel::LEFT, SeatPanel::LEFT,
     SeatPanel::RIGHT},
    // The right lower seat's balloon below its strip: above it stands the raise panel's chips.
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::BOTTOM_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT,
     0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::TOP_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT, 0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::BOTTOM_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT,
     0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::BOTTOM_RIGHT, SeatPanel::LEFT, SeatPanel::RIGHT,
     0},
    {SeatPanel::LEFT, SeatPanel::LEFT, SeatPanel::BOTTOM_RIGHT, SeatPanel::RIGHT, SeatPanel::LEFT,
     0},
};

}  // namespace

LiengSeats::LiengSeats(const host::GameServices& services, LiengTable& table, LiengBoard& board,
                       Links links)
    : links_(std::move(links)), services_(services), table_(table), board_(board) {}

// The seat that gets screen place 1. Without a session, or when the user's position lies outside 1
// to maxPlayer (a viewer, for example), the walk begins at seat 1.
int LiengSeats::startPosition() const {
    const bool s = table_.hasSession();
    const int position = s ? services_.session.MyInfo().position() : -1;
    return position >= 1 && position <= table_.maxPlayer() ? position : 1;
}

// Used for new and for kept panels alike, so what it sets must bear repeating. It sets IsMe, which
// updatePosition, addUserSit and arrangePositionElements read afterwards.
void LiengSeats::fillPanel(SeatPanel& panel, const sorv::UserPtr& user) {
    const bool s = table_.hasSession();
    const host::UserInfo info(user);
    panel.setVisible(true);
    panel.setAvatar((s ? services_.session.avatarPath() : std::string()) + info.emotionPath());
    // The shown stack is zeroed only while no match is running; during one, a re-layout must not
    // wipe it at this step.
    if (!(s && services_.match.isPlaying())) panel.setCoin(0);
    games::showProfile(panel, user);
    const auto* record = board_.getUserById(user->getId());
    // Player number 0 stands for no part in the hand: either the board has no record of the user
    // or the record is not available.
    panel.setNoPlayer(record && record->isAvailable ? record->playerNo : 0);
    const bool me = s && wire::sameId(user->getId(), table_.myId());
    panel.setIsMe(me);
    // The own panel shows whole; the others fold to their strip.
    if (me)
        panel.Expand();
    else
        panel.Collapse();
}

// Reads IndexStartFromMe, so the caller sets that first. An index outside 1 to 6 takes the row of
// place 1 rather than reading past the table.
void LiengSeats::alignComponentsInCompoUserInfoPlay(SeatPanel& panel) {
    const int i =
        panel.IndexStartFromMe >= 1 && panel.IndexStartFromMe <= 6 ? panel.IndexStartFromMe : 1;
    const auto& side = SIDES[i];
    panel.IconShopAssetsPosition = side.shop;
    panel.setItemBarPosition(side.itemBar);
    panel.TooltipChatPosition = side.tooltip;
    panel.PopUpDirection = side.popUp;
    panel.BoardOwnerIconPosition = side.owner;
    if (side.toggle) panel.IconExpandCollapsePosition = side.toggle;
}

// Fits a panel and its seat widget to a screen place: icons, alignment, effects and sides. It does
// not move them; placeSeat does. A panel whose PositionSeat has no seat widget is left as it was.
void LiengSeats::arrangePositionElements(SeatPanel& panel, int index) {
    auto seat = table_.seatAt(panel.PositionSeat);
    if (!seat) return;
    const bool s = table_.hasSession();
    const std::string friends = s ? services_.session.listFriendID() : "";
    // The id is searched with a comma on both sides so that only whole ids match: ",12," is not
    // found in ",112,".
    const bool isFriend =
        friends.find("," + wire::numberText(panel.UserId) + ",") != std::string::npos;
    if (panel.IsMe()) {
        panel.EnableIconLockChat(false);
        panel.EnableIconInviteFriend(false);
        panel.EnableIconBangHoi(false);
        panel.EnableIconCastMoney(true);
    } else {
        panel.EnableIconLockChat(true);
        panel.EnableIconInviteFriend(!isFriend);
        panel.EnableIconCastMoney(false);
        // Offered only when the other player has no BangName and the local user's isAssOwner is 1.
        panel.EnableIconBangHoi(panel.BangName.empty() && s &&
                                services_.session.MyInfo().isAssOwner() == 1);
    }
    // Must come before alignComponentsInCompoUserInfoPlay, which picks its row by it. userLeave
    // also reads it later to put the empty-seat button where the panel stood.
    panel.IndexStartFromMe = index;
    seat->alignUI(index, true);
    UserSeat_mc::setPositionEffectWin(*seat->effectWin(), index);
    seat->setPositionEffectResult(index);
    alignComponentsInCompoUserInfoPlay(panel);
}

// Takes the table seat and the screen place, in that order. Panel and seat widget get the same
// coordinates, and a seat without a panel is skipped altogether.
void LiengSeats::placeSeat(int position, int index) {
    const auto at = table_.placeOf(index);
    if (auto panel = table_.panelAt(position)) {
        panel->setX(at.x);
        panel->setY(at.y);
        panel->setVisible(true);
        if (auto seat = table_.seatAt(position)) {
            seat->setX(at.x);
            seat->setY(at.y);
        }
    }
}

// The widget is released before it leaves its layer. Widget and panel are checked separately, so a
// seat holding just one of them, or neither, can be passed.
void LiengSeats::removeSeat(int position) {
    if (auto seat = table_.seatAt(position)) {
        seat->release();
        table_.layerUserSeat()->removeChild(seat);
    }
    if (auto panel = table_.panelAt(position)) table_.layerCompoUserInfoPlay()->removeChild(panel);
}

// Rebuilds the whole layout from the given list. A seat that no listed player holds loses its
// panel, so the list has to be complete. Panels already standing are refilled, not made again.
void LiengSeats::updatePosition(const std::vector<sorv::UserPtr>& players) {
    if (!table_.initialised() && links_.initialise) links_.initialise();
    const bool s = table_.hasSession();
    try {
        std::set<int> handled;
        bool ownCreated = false;
        for (const auto& user : players) {
            if (!user) continue;
            const host::UserInfo info(user);
            const int seat = info.position();
            // Viewers and users without a seat get no panel; their positions are not marked as
            // handled either.
            if (!info.isPlayer() || seat < 1) continue;
            if (seat > table_.maxPlayer()) {
                runtime::log::warn("Liêng seats: seat " + std::to_string(seat) +
                                   " is beyond the table's " + std::to_string(table_.maxPlayer()));
                continue;
            }
            if (auto button = table_.positionButton(seat)) button->setVisible(false);
            auto panel = table_.panelAt(seat);
            if (!panel) {
                panel = table_.makePanel(seat);
                if (!panel) continue;
                // Done once, when the panel is made; a kept panel keeps its item bar and its clock
                // through a re-layout.
                panel->addItemBar(s ? services_.session.itemBarPath() : "",
                                  s ? services_.session.serverTime() : "");
                panel->StopClock();
                if (s && wire::sameId(user->getId(), table_.myId())) ownCreated = true;
            }
            fillPanel(*panel, user);
            const bool owner = table_.localIsOwner();
            panel->EnableIconStandUp(owner || panel->IsMe());
            ActionToolTip::attachTo(*panel);
            // Runs after fillPanel, which sets IsMe. As the flag is raised only for a panel made
            // in this pass, a later layout that keeps the panel does not report it again.
            if (ownCreated && panel->IsMe()) {
                ownCreated = false;
                if (links_.ownPanelMade) links_.ownPanelMade(panel->Coin());
            }
            handled.insert(seat);
        }
        if (!table_.localIsPlayer() && links_.localViewer) links_.localViewer();
        int seat = startPosition();
        const int n = table_.maxPlayer();
        // Seat and screen place advance together, and the seat wraps after n. With n = 6 and the
        // local player on seat 4, seats 4, 5, 6, 1, 2, 3 take places 1 to 6.
        for (int k = 1; k <= n; ++k) {
            if (handled.count(seat)) {
                if (auto panel = table_.panelAt(seat)) arrangePositionElements(*panel, k);
                placeSeat(seat, k);
            } else {
                if (auto button = table_.positionButton(seat)) {
                    // Hidden while its state and place change, then shown at the new spot.
                    button->setVisible(false);
                    table_.setPositionState(seat, table_.emptySeatState(false));
                    const auto at = table_.placeOf(k);
                    button->setX(at.x);
                    button->setY(at.y);
                    button->setVisible(true);
                }
                removeSeat(seat);
            }
            seat = seat % n + 1;
        }
        // After the walk, since it judges free seats by their panels. It also replaces the
        // unlocked state the walk gave the buttons when the board is locked.
        setLockBoard(s && services_.board.isLocked());
        if (s) services_.dialogs.enableCompoSettings(true);
        table_.bets.huPhinh->release();
        table_.displayController->updateCustomMaxPlayer(0);
        table_.displayController->chuyenTienBtn()->setVisible(table_.localIsPlayer());
    } catch (const std::exception& e) {
        runtime::log::error(std::string("Liêng seats: the layout stopped: ") + e.what());
    }
}

// Adds one player without moving the others. An unknown user, a viewer or a seat out of range ends
// it early; a seat that already has a panel only gets the lock refreshed.
void LiengSeats::addUserSit(double userId) {
    if (!table_.initialised() && links_.initialise) links_.initialise();
    const bool s = table_.hasSession();
    const auto user = s ? services_.session.getUser(userId) : nullptr;
    if (!user) return;
    const host::UserInfo info(user);
    const int seat = info.position();
    if (!info.isPlayer() || seat < 1 || seat > table_.maxPlayer()) return;
    if (!table_.panelAt(seat)) {
        auto panel = table_.makePanel(seat);
        if (panel) {
            panel->setVisible(false);
            fillPanel(*panel, user);
            panel->Sex = info.gender() == 1 ? "Nam" : "Nữ";
            // fillPanel may have zeroed the stack, so the board's record puts the real one back
            // for a player who is in the hand.
            if (const auto* record = board_.getUserById(userId); record && record->isAvailable) {
                panel->setNoPlayer(record->playerNo);
                panel->setCoin(record->coin);
            }
            // The walk below finds the new panel by this id.
            panel->UserId = user->getId();
            panel->StopClock();
            const std::string friends = services_.session.listFriendID();
            panel->EnableIconInviteFriend(friends.find("," + wire::numberText(userId) + ",") ==
                                          std::string::npos);
            const bool owner = table_.localIsOwner();
            panel->EnableIconStandUp(owner || panel->IsMe());
            panel->EnableIconBoardBlackList(owner && !panel->IsMe());
            ActionToolTip::attachTo(*panel);
            // The same walk as in updatePosition, stopped at the new panel. With six seats, the
            // local player on 5 and the newcomer on 2, it passes 5, 6, 1, 2 and yields place 4.
            int at = startPosition();
            for (int k = 1; k <= table_.maxPlayer(); ++k) {
                if (auto p = table_.panelAt(at); p && wire::sameId(p->UserId, userId)) {
                    arrangePositionElements(*p, k);
                    placeSeat(at, k);
                    break;
                }
                at = at % table_.maxPlayer() + 1;
            }
        }
    }
    setLockBoard(services_.board.isLocked());
}

// The panel is looked up by user id first, and by position only if that fails. The board forgets
// the user even when no panel was found.
void LiengSeats::userLeave(double userId, int position) {
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    auto panel = table_.getCompoUserInfoPlayByUserId(userId);
    if (!panel && position >= 1 && position <= table_.maxPlayer()) panel = table_.panelAt(position);
    if (panel) {
        const int seat = panel->PositionSeat;
        if (auto button = table_.positionButton(seat)) {
            // The button takes over the panel's screen place, so this is read before the panel is
            // removed.
            const auto at = table_.placeOf(panel->IndexStartFromMe);
            button->setX(at.x);
            button->setY(at.y);
            table_.setPositionState(seat, table_.emptySeatState(false));
            button->setVisible(true);
        }
        // The panel's name holds its seat, which PositionSeat may no longer tell.
        const std::string name = panel->name();
        // The digits after the PANEL prefix are the seat. If they do not give a number of at least
        // 1, PositionSeat is used instead.
        const int named = std::atoi(name.c_str() + std::string(LiengTable::PANEL).size());
        removeSeat(named >= 1 ? named : seat);
    }
    setLockBoard(s && services_.board.isLocked());
    board_.userExit(userId);
    table_.displayController->updateCustomMaxPlayer(0);
}

// The lock changes only the state of free seats' buttons; whether a button shows depends on the
// seat having no panel. Does nothing without a session or a joined room.
void LiengSeats::setLockBoard(bool locked) {
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    if (!s || !services_.board.joinedRoom()) return;
    for (int p = 1; p <= table_.maxPlayer(); ++p) {
        auto button = table_.positionButton(p);
        if (!button) continue;
        const bool free = !table_.panelAt(p);
        button->setVisible(free);
        if (free) table_.setPositionState(p, table_.emptySeatState(locked));
    }
    table_.displayController->updateCustomMaxPlayer(0);
}

// Whether the layout is for two comes from the room's "isolo" variable, not from the argument,
// which only picks the state of the empty seats. A missing variable counts as not solo.
void LiengSeats::setPositionForSoloBoard(bool locked) {
    if (!table_.initialised()) return;
    const bool s = table_.hasSession();
    const auto room = s ? services_.board.joinedRoom() : nullptr;
    const auto* soloVar = room ? room->getVariable("isolo") : nullptr;
    const bool solo = soloVar && wire::truthy(*soloVar);
    const int n = table_.maxPlayer();
    for (int p = 1; p <= n; ++p) {
        auto button = table_.positionButton(p);
        if (!button) continue;
        const bool free = !table_.panelAt(p);
        button->setVisible(!solo && free);
        if (!solo && free) table_.setPositionState(p, table_.emptySeatState(locked));
    }
    // solo implies a room, and a room is only fetched with a session, so the session can be used
    // in this branch.
    if (solo) {
        int remembered = 0, place = 1, panels = 0;
        const bool seated = table_.localIsPlayer();
        for (int p = 1; p <= n; ++p) {
            auto panel = table_.panelAt(p);
            if (!panel) continue;
            ++panels;
            // A seated player sees himself at the bottom; a viewer sees the room owner there.
            const bool bottom =
                seated ? panel->IsMe()
                       : host::UserInfo(services_.session.getUser(panel->UserId)).isRoomOwner();
            // Two-player games use places 1 and 4 only, whatever the seats' numbers are.
            const int index = bottom ? 1 : 4;
            arrangePositionElements(*panel, index);
            placeSeat(p, index);
            remembered = p;
            place = index;
        }
        // With fewer than two panels one empty seat is offered, three seats on from the taken one:
        // seat 5 of 6 gives 8, wrapped to 2. With no panel at all it is seat 3.
        if (panels < 2) {
            int opposite = remembered ? remembered + 3 : 3;
            if (opposite > n) opposite -= n;
            if (!table_.panelAt(opposite))
                if (auto button = table_.positionButton(opposite)) {
                    // The button goes to whichever of the two places the single panel does not
                    // hold; with no panel, place is still 1 and the button goes to 4.
                    const auto at = table_.placeOf(place == 1 ? 4 : 1);
                    button->setX(at.x);
                    button->setY(at.y);
                    table_.setPositionState(opposite, table_.emptySeatState(locked));
                    button->setVisible(true);
                }
        }
    }
    // The host is told in both cases, so leaving the two-player layout reaches it as well.
    if (room) services_.seats.updateSoloBoard(wire::numberText(room->getId()), solo);
}

}  // namespace lieng
