// The seats of the table: panels for the seated players, rotated so that the local player sits
// at the bottom, the empty-seat buttons and the solo board.
#include <set>

#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace binh {

namespace {
// Turns a numeric id into text with the wire layer's conversion, so that addUserSit can search for
// it in the session's comma-separated friend list.
std::string idText(double id) {
    return runtime::wire::textFromAny(nlohmann::json(id));
}
}  // namespace

std::shared_ptr<runtime::DisplayObject> BinhTable::makeSeatView() {
    auto seat = std::make_shared<UserSeat_mc>(art_);
    seat->init();
    return seat;
}

int BinhTable::playerNoOf(double userId, bool) const {
    return playerNoOf_ ? playerNoOf_(userId) : 0;
}

// A null from makePanel is passed on, so callers have to check the result before they fill the
// panel.
std::shared_ptr<host::SeatPanel> BinhTable::newPanel(int position) {
    auto panel = makePanel(position);
    if (!panel) return nullptr;
    panel->setCoin(0);
    panel->StopClock();
    return panel;
}

void BinhTable::setOwnerHooks(host::SeatPanel& panel) {
    const bool owner = localIsOwner();
    // The owner gets the stand-up icon on other players' panels, anyone else on their own panel.
    // The blacklist icon needs both: the local player owns the table and the panel is someone
    // else's.
    panel.EnableIconStandUp(owner ? !panel.IsMe() : panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

bool BinhTable::expandsPanel(const host::SeatPanel& panel) const {
    return panel.IsMe();
}

void BinhTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = seatOf(panel)) seat->alignUI(index);
}

// Works in three passes: fill a panel for the seated players, walk the seats from the local one
// and list what stands there, then show and place the listed objects. An exception in the first
// two passes is traced and costs that seat alone, not the whole layout.
void BinhTable::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    const bool session = hasSession();
    appScale = appScaleSize();
    listDisplayObjects.clear();
    std::set<int> occupied;
    const int seats = seatCount();
    for (const auto& user : players) {
        if (!user) continue;
        try {
            const host::UserInfo info(user);
            const int p = info.position();
            if (!info.isPlayer() || p <= 0) continue;
            if (p > seats) {
                trace("binh: no seat for position " + std::to_string(p));
                continue;
            }
            auto panel = panelAt(p);
            if (auto button = positionButton(p)) button->setVisible(false);
            if (!panel) {
                panel = newPanel(p);
                if (!panel) continue;
                // The item bar is added just once, when the panel is created; an existing panel
                // goes straight to fillPanel.
                panel->addItemBar(info.getItemBar(),
                                  session ? services().session.itemBarPath() : "", false,
                                  session ? services().session.serverTime() : "");
            }
            panel->setVisible(true);
            fillPanel(*panel, user, false);
            if (auto seat = seatOf(*panel)) panel->setChildIndex(seat.get(), 0);
            // Reached only after the panel was filled. If something above throws, the seat counts
            // as empty in the next pass.
            occupied.insert(p);
            setOwnerHooks(*panel);
        } catch (const std::exception& e) {
            trace(std::string("binh: a seat was not laid out: ") + e.what());
        }
    }
    int q = localPosition();
    // Without a valid local seat, as for a spectator, the walk starts at seat 1.
    if (q < 1 || q > seats) q = 1;
    // k is the place on screen and q the seat number. With 4 seats and the local player on 3, q
    // runs 3, 4, 1, 2 while k runs 1 to 4, so the local seat comes first.
    for (int k = 1; k <= seats; ++k) {
        try {
            auto panel = panelAt(q);
            if (occupied.count(q) && panel) {
                listDisplayObjects.push_back(panel);
                panel->IndexStartFromMe = k;
                ArrangePositionElements(*panel, k);
            } else if (auto button = positionButton(q)) {
                placeAt(*button, slot(k), false);
                // Hidden just for now: the last loop makes every listed object visible again.
                button->setVisible(false);
                setPositionState(q, emptySeatState(false));
                listDisplayObjects.push_back(button);
                // A panel left over from a player who no longer sits here would otherwise stay
                // under the button.
                if (panel) removeChild(panel);
            }
        } catch (const std::exception& e) {
            trace(std::string("binh: a seat was not laid out: ") + e.what());
        }
        q = q % seats + 1;
    }
    for (size_t i = 0; i < listDisplayObjects.size(); ++i) {
        auto& object = *listDisplayObjects[i];
        object.setVisible(true);
        if (auto* panel = dynamic_cast<host::SeatPanel*>(&object))
            if (auto seat = seatOf(*panel)) seat->refreshBoxCardsForChi(panel->IndexStartFromMe);
        placeAt(object, slotFor(object, static_cast<int>(i) + 1), hasEffect);
    }
}

// Adds one newcomer without laying out the other seats again. Nothing happens if the user is
// unknown, is not a player or already has a panel at that seat.
void BinhTable::addUserSit(double userId) {
    if (!hasSession()) return;
    appScale = appScaleSize();
    auto user = services().session.getUser(userId);
    if (!user) return;
    const host::UserInfo info(user);
    const int p = info.position();
    const int seats = seatCount();
    if (p > seats) {
        trace("binh: no seat for position " + std::to_string(p));
        return;
    }
    if (p < 1 || !info.isPlayer() || panelAt(p)) return;
    auto panel = newPanel(p);
    if (!panel) return;
    setChildIndex(panel.get(), std::min(1, numChildren() - 1));
    fillPanel(*panel, user, false);
    // The commas around the id keep 12 from matching inside ",112,". The first and last ids match
    // only if the list itself starts and ends with a comma.
    if (services().session.listFriendID().find("," + idText(userId) + ",") != std::string::npos)
        panel->EnableIconInviteFriend(false);
    setOwnerHooks(*panel);
    int q = localPosition();
    if (q < 1 || q > seats) q = 1;
    for (int k = 1; k <= seats; ++k) {
        // Repeats the rotation of updatePosition to learn which screen place k belongs to the new
        // panel.
        if (auto walked = panelAt(q); walked && walked == panel) {
            panel->IndexStartFromMe = k;
            placeAt(*panel, slotFor(*panel, k), false);
            ArrangePositionElements(*panel, k);
            break;
        }
        q = q % seats + 1;
    }
}

void BinhTable::userLeaveGame(double userId, int32_t position, bool widgetStays) {
    if (hasSession() && myId() == userId) {
        hideMaskOnArrange();
        hideCountDown();
        for (int p = 1; p <= SLOTS; ++p)
            if (auto panel = panelAt(p)) panel->StopClock();
    }
    auto panel = getCompoUserInfoPlayByUserId(userId);
    // The user id is tried first; the position is the fallback when no panel is found for it.
    if (!panel) panel = panelAt(position);
    if (!panel) return;
    const int seatPosition = panel->PositionSeat;
    const auto at = slotFor(*panel, panel->IndexStartFromMe);
    if (auto button = positionButton(seatPosition)) {
        placeAt(*button, at, false);
        setPositionState(seatPosition, emptySeatState(false));
        button->setVisible(true);
    }
    placeAt(*panel, at, false);
    // The seat view outlives its panel here, so it has to be taken over before the panel is
    // removed below.
    if (auto seat = seatOf(*panel); seat && widgetStays) {
        panel->setChildIndex(seat.get(), 0);
        seat->setName(LEFT_SEAT_PREFIX + std::to_string(seatPosition));
        const double scale = panel->scaleX();
        // Converts the view's place inside the panel to table coordinates. With the panel at 100,
        // a scale of 0.5 and the view at 20, the result is 110. The horizontal scale serves y as
        // well, so the panel must be scaled evenly.
        seat->setX(panel->x() + seat->x() * scale);
        seat->setY(panel->y() + seat->y() * scale);
        seat->setScaleX(0.7);
        seat->setScaleY(0.7);
        seat->NoPlayer = panel->NoPlayer();
        addChildAt(seat, std::min(1, numChildren()));
    }
    removeChild(panel);
}

void BinhTable::setLockBoard(bool isLocked) {
    if (initialised_ && hasSession()) refreshSeatButtons(isLocked);
}

void BinhTable::updateCompoUserInfoPlay(double userId) {
    if (hasSession()) refreshPanel(userId);
}

void BinhTable::removePanels() {
    // Goes through all SLOTS and not seatCount(), so the sweep does not depend on the current
    // number of seats.
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p)) {
            panel->StopClock();
            removeChild(panel);
        }
}

}  // namespace binh
