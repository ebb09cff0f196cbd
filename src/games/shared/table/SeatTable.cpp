/*
 * Keeps a panel for each seated player and a button for each free seat, turned so that the local
 * user's seat comes first. Panels are found by child name, so the display list itself records
 * which positions are taken. relaySeats rebuilds the whole arrangement, while seatUser and
 * unseatUser change a single seat; all three end by refreshing the buttons. Buttons and panels
 * take appScale as it stands when they are made, so measure() has to run before them.
 */
#include "games/shared/table/SeatTable.h"

#include <algorithm>
#include <set>

#include "games/shared/table/DrawnButton.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace games {

namespace {
// The chat balloon's side by seat index.
constexpr int TOOLTIP[5] = {0, host::SeatPanel::TOP_RIGHT, host::SeatPanel::TOP_LEFT,
                            host::SeatPanel::BOTTOM_RIGHT, host::SeatPanel::TOP_RIGHT};

int validIndex(int index) {
    return index >= 1 && index <= SeatTable::MAX_SEATS ? index : 1;
}
}  // namespace

SeatTable::SeatTable(const host::GameServices& services, SeatLayout layout, int maxSeats)
    : SeatRing(services, std::clamp(maxSeats, 1, SEAT_LIMIT)), layout_(layout) {}

SeatTable::~SeatTable() = default;

// The lower bound of 1 matters to the seat walks, which take a remainder by this count.
int SeatTable::seatCount() const {
    if (!services().session.hasSession()) return maxSeats();
    return std::clamp(services().board.maxPlayer(), 1, maxSeats());
}

void SeatTable::measure() {
    double w = services().screen.surfaceWidth(), ht = services().screen.surfaceHeight();
    // Sizes given in portrait are swapped, since the layout is for landscape.
    if (ht > w) std::swap(w, ht);
    // The smaller of the two ratios to 1280 x 720, so that the layout fits: 1600 x 720 is wider
    // and gives 720 / 720 = 1, while 1024 x 768 gives 1024 / 1280 = 0.8.
    appScale = w / ht > 1280.0 / 720.0 ? ht / 720 : w / 1280;
    appScalePositionX = w / 1280;
    appScalePositionY = ht / 720;
    // Written as a negation so that NaN is caught as well as 0, as from a screen without a size
    // yet.
    for (double* f : {&appScale, &appScalePositionX, &appScalePositionY})
        if (!(*f > 0)) *f = 1;
    auto scaled = [&screen = services().screen](runtime::Point p) {
        return runtime::Point{screen.getScaleHorizontal(p.x), screen.getScaleVertical(p.y)};
    };
    for (int i = 1; i <= maxSeats(); ++i) {
        slotModern[i] = scaled(layout_.modern[i]);
        slotClassic[i] = scaled(layout_.classic[i]);
    }
    userOwnerPositionX = layout_.ownPanelX * appScalePositionX;
    userOwnerPositionY = layout_.ownPanelY * appScalePositionY;
}

// An index outside the table falls back to seat 1.
runtime::Point SeatTable::layoutPoint(int index) const {
    const int i = index >= 1 && index <= maxSeats() ? index : 1;
    return ModernBoard ? slotModern[i] : slotClassic[i];
}

runtime::Point SeatTable::ownPanelPoint(runtime::Point at) const {
    if (hasOwnPanelX()) at.x = userOwnerPositionX;
    // Only NaN differs from itself: a layout whose own y is NaN leaves the seat's y as it is.
    if (userOwnerPositionY == userOwnerPositionY) at.y = userOwnerPositionY;
    return at;
}

double SeatTable::panelCoin(const host::SeatPanel&, const sorv::UserPtr& user) const {
    return host::UserInfo(user).coin();
}

// Can be called again: positions that already have a button are skipped. The buttons stay hidden
// until an arrangement or a refresh shows them.
void SeatTable::makePositionButtons() {
    for (int p = 1; p <= maxSeats(); ++p) {
        if (positionButtons_[p]) continue;
        auto button = std::make_shared<runtime::SimpleButton>();
        button->setName("position_" + std::to_string(p));
        button->setScaleX(appScale);
        button->setScaleY(appScale);
        button->setVisible(false);
        // Stored before its state is set, because setPositionState looks the button up here.
        positionButtons_[p] = button;
        setPositionState(p, host::PositionState::SIT);
        // The state is read at the press, so the listener need not change when the seat's offer
        // does.
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, p](runtime::Event&) { pressSeat(p, positionState(p)); });
        addChild(button);
    }
}

std::shared_ptr<runtime::SimpleButton> SeatTable::positionButton(int position) const {
    return position >= 1 && position <= maxSeats() ? positionButtons_[position] : nullptr;
}

int SeatTable::positionState(int position) const {
    return position >= 1 && position <= maxSeats() ? positionStates_[position] : 0;
}

void SeatTable::setPositionState(int position, int state) {
    auto button = positionButton(position);
    if (!button || state < host::PositionState::SIT || state > host::PositionState::LOCK) return;
    // The same state is not drawn twice, but a button without a face is drawn even when the stored
    // state already matches.
    if (positionStates_[position] == state && button->upState()) return;
    positionStates_[position] = state;
    auto face = positionFace(state);
    button->setUpState(face);
    button->setOverState(face);
    button->setDownState(face);
    button->setHitTestState(face);
}

// The state indexes both tables, so it must have passed the range check in setPositionState.
std::shared_ptr<runtime::DisplayObject> SeatTable::positionFace(int state) const {
    static constexpr const char* LABELS[4] = {"", "Ngồi", "Mời", "Khóa"};
    static constexpr uint32_t COLORS[4] = {0, 0x00897B, 0x6A1B9A, 0x616161};
    return drawnPlate(LABELS[state], COLORS[state], 130, 130);
}

void SeatTable::placeAt(runtime::DisplayObject& object, runtime::Point at, bool animate) {
    // An earlier move still running would carry the object away from its new place.
    runtime::Tween::killTweensOf(object);
    if (animate)
        runtime::Tween::to(object, 0.5, {{"x", at.x}, {"y", at.y}});
    else {
        object.setX(at.x);
        object.setY(at.y);
    }
}

std::shared_ptr<host::SeatPanel> SeatTable::panelAt(int position) const {
    return getChildByName<host::SeatPanel>(PANEL_PREFIX + std::to_string(position));
}

// Searches the panels by the user they show, not by the position the session gives him.
std::shared_ptr<host::SeatPanel> SeatTable::getCompoUserInfoPlayByUserId(double userId) const {
    for (int p = 1; p <= maxSeats(); ++p)
        if (auto panel = panelAt(p); panel && panel->UserId == userId) return panel;
    return nullptr;
}

// A user without a position, such as a viewer, sees the table from position 1.
int SeatTable::startPosition() const {
    const int position = services().session.MyInfo().position();
    return position > 0 ? position : 1;
}

// Makes the panel in the place of the seat's button and hides the button, so an animated
// arrangement starts from there. Returns null when the host makes no panel; the callers then leave
// the seat alone.
std::shared_ptr<host::SeatPanel> SeatTable::makePanel(int position) {
    auto panel = services().seats.createSeatPanel();
    if (!panel) return nullptr;
    panel->setName(PANEL_PREFIX + std::to_string(position));
    panel->setScaleX(appScale);
    panel->setScaleY(appScale);
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
        button->setVisible(false);
    }
    if (auto view = makeSeatView()) {
        view->setName(SEAT_VIEW);
        // At index 0 the seat view lies beneath the panel's own parts.
        panel->addChildAt(view, 0);
    }
    addChild(panel);
    panel->setVisible(true);
    return panel;
}

// The user must not be null. Avatar, coin, player number and the mark of the local user are not
// set here but in fillPanel.
void showProfile(host::SeatPanel& panel, const sorv::UserPtr& user) {
    const host::UserInfo info(user);
    panel.Level = info.levelUser();
    panel.setNickName(info.nickName().value_or(user->getName()));
    panel.Sex = info.genderString();
    panel.setIsOwner(info.isRoomOwner());
    panel.UserType = info.userKind();
    panel.UserId = user->getId();
    panel.PositionSeat = info.position();
    panel.BangName = info.assName().value_or("");
    panel.LevelBang = info.levelName().value_or("");
    panel.IsBangChu = info.isAssOwner();
}

void SeatTable::fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user, bool availableOnly) {
    const host::UserInfo info(user);
    const auto me = services().session.Me();
    panel.setAvatar(services().session.avatarPath() + info.emotionPath());
    panel.setCoin(panelCoin(panel, user));
    showProfile(panel, user);
    panel.setNoPlayer(playerNoOf(user->getId(), availableOnly));
    // Set before the scale and the expansion, which both ask IsMe().
    panel.setIsMe(me && me->getId() == user->getId());
    panel.setFullScale(panel.IsMe() ? layout_.ownFullScale : 1);
    if (expandsPanel(panel)) panel.Expand();
}

bool SeatTable::expandsPanel(const host::SeatPanel& panel) const {
    return !panel.IsMe();
}

// Reads IsMe(), so the panel must be filled first. The owner may make anyone stand up, others only
// themselves; only the owner can blacklist, and not himself.
void SeatTable::setOwnerHooks(host::SeatPanel& panel) {
    const bool owner = localIsOwner();
    panel.EnableIconStandUp(owner || panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

// Seat index 2 is the mirror image of the others: its icons sit on the right and its pop-up opens
// to the left.
void SeatTable::alignComponentsInCompoUserInfoPlay(host::SeatPanel& panel) {
    const int i = validIndex(panel.IndexStartFromMe);
    const int side = i == 2 ? host::SeatPanel::RIGHT : host::SeatPanel::LEFT;
    panel.TooltipChatPosition = TOOLTIP[i];
    panel.PopUpDirection = i == 2 ? host::SeatPanel::LEFT : host::SeatPanel::RIGHT;
    panel.BoardOwnerIconPosition = side;
    panel.setItemBarPosition(side);
    panel.IconShopAssetsPosition = side;
}

void SeatTable::ArrangePositionElements(host::SeatPanel& panel, int index) {
    // A panel without a seat view gets none of the icons or alignment below.
    if (!panel.getChildByName(SEAT_VIEW)) return;
    const bool me = panel.IsMe();
    const std::string friends = services().session.listFriendID();
    const std::string id =
        runtime::wire::textFromAny(nlohmann::json(static_cast<double>(panel.UserId)));
    // The commas keep an id from matching inside a longer one: ",34," is not found in ",12,345,".
    // The first and last ids match only if the list has commas at its ends too.
    const bool isFriend = friends.find("," + id + ",") != std::string::npos;
    const auto myInfo = services().session.MyInfo();
    panel.EnableIconLockChat(!me);
    panel.EnableIconCastMoney(!me);
    panel.EnableIconInviteFriend(!me && !isFriend);
    panel.EnableIconBangHoi(!me && panel.BangName.empty() && myInfo.isAssOwner() > 0);
    alignPanel(panel);
    // The last child is drawn on top.
    if (raisesLaidOutPanel() && panel.parent() == this) setChildIndex(&panel, numChildren() - 1);
    alignSeatView(panel, index);
}

// Works in three passes: panels are made or filled for the seated players, the positions are
// walked from the local user's seat to choose panel or button, and then everything chosen is shown
// and moved. The button refresh comes after them because it can hide buttons again and, on a solo
// board, moves the panels.
void SeatTable::relaySeats(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    auto& session = services().session;
    // A fault in one seat is logged with its position and the others are still placed.
    const auto guarded = [](int position, const auto& step) {
        try {
            step();
        } catch (const std::exception& e) {
            runtime::log::warn("seat arrangement: position " + std::to_string(position) + ": " +
                               e.what());
        }
    };
    try {
        std::set<int> seated;
        for (const auto& user : players) {
            if (!user) continue;
            const host::UserInfo info(user);
            const int pos = info.position();
            if (!info.isPlayer() || pos <= 0 || pos > maxSeats()) continue;
            guarded(pos, [&] {
                if (auto button = positionButton(pos)) button->setVisible(false);
                auto panel = panelAt(pos);
                if (!panel) {
                    panel = makePanel(pos);
                    if (!panel) return;
                    // The item bar is filled only for a new panel; an existing one keeps its bar.
                    panel->addItemBar(info.getItemBar(), session.itemBarPath(), false,
                                      session.serverTime());
                    panel->StopClock();
                }
                panel->setVisible(true);
                fillPanel(*panel, user, false);
                // Reached only when the panel was filled. After a fault before this the position
                // counts as free, and the next pass puts its button there and removes the panel.
                seated.insert(pos);
                setOwnerHooks(*panel);
            });
        }
        const bool player = localIsPlayer();
        if (!player) localIsViewer();
        const int start = startPosition();
        const int seats = seatCount();
        std::vector<std::shared_ptr<runtime::DisplayObject>> placement;
        for (int k = 1; k <= seats; ++k) {
            // Starts at the user's own position and wraps round: from 3 on a table of four the
            // walk is 3, 4, 1, 2.
            const int p = (start - 1 + k - 1) % seats + 1;
            auto panel = panelAt(p);
            if (seated.count(p) && panel) {
                placement.push_back(panel);
                panel->IndexStartFromMe = k;
                guarded(p, [&] { ArrangePositionElements(*panel, k); });
            } else {
                setPositionState(p,
                                 player ? host::PositionState::INVITE : host::PositionState::SIT);
                // Added even when there is no button, since an entry's place in the list is its
                // seat index.
                placement.push_back(positionButton(p));
                // A panel nobody was seated in is left over from a player who has gone.
                if (panel) removeChild(panel);
            }
        }
        for (size_t k = 0; k < placement.size(); ++k) {
            if (!placement[k]) continue;
            auto& object = *placement[k];
            object.setVisible(true);
            auto at = seatPoint(static_cast<int>(k) + 1);
            auto* panel = dynamic_cast<host::SeatPanel*>(&object);
            // Only the local user's panel may be pinned to the layout's own point; the others stay
            // on their seat points.
            if (panel && panel->IsMe()) at = ownPanelPoint(at);
            placeAt(object, at, hasEffect);
        }
        refreshSeatButtons(services().board.isLocked());
        services().dialogs.enableCompoSettings(true);
        seatsRelaid();
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("seat arrangement stopped: ") + e.what());
    }
}

void SeatTable::seatUser(double userId) {
    auto user = services().session.getUser(userId);
    if (!user) return;
    const host::UserInfo info(user);
    const int pos = info.position();
    if (pos < 1 || pos > maxSeats() || !info.isPlayer()) return;
    // A position that already has a panel skips the whole block, so a player already shown is not
    // built twice. The new panel stays where the button was, with no move.
    if (auto panel = panelAt(pos) ? nullptr : makePanel(pos)) {
        fillPanel(*panel, user, true);
        panel->StopClock();
        const std::string id = runtime::wire::textFromAny(nlohmann::json(userId));
        // Done here as well because ArrangePositionElements leaves a panel without a seat view
        // untouched.
        if (services().session.listFriendID().find("," + id + ",") != std::string::npos)
            panel->EnableIconInviteFriend(false);
        setOwnerHooks(*panel);
        const int start = startPosition();
        const int seats = seatCount();
        // Finds the seat index as counted from the local user, with the same walk as in
        // relaySeats.
        for (int k = 1; k <= seats; ++k) {
            auto walked = panelAt((start - 1 + k - 1) % seats + 1);
            if (walked && walked->UserId == userId) {
                walked->IndexStartFromMe = k;
                ArrangePositionElements(*walked, k);
                break;
            }
        }
    }
    refreshSeatButtons(services().board.isLocked());
}

void SeatTable::unseatUser(double userId, int position) {
    auto panel = getCompoUserInfoPlayByUserId(userId);
    // When no panel shows the user, the one at the given position is taken instead.
    if (!panel) panel = panelAt(position);
    if (panel) {
        // Goes by the position the panel itself holds, which need not be the one passed in.
        if (auto button = positionButton(panel->PositionSeat)) {
            // Where the seat arrangement puts it: the next panel there takes its place.
            const auto at = seatPoint(panel->IndexStartFromMe);
            button->setX(at.x);
            button->setY(at.y);
            setPositionState(panel->PositionSeat, localIsPlayer() ? host::PositionState::INVITE
                                                                  : host::PositionState::SIT);
            button->setVisible(true);
        }
        // Called while the panel is still a child, so it can still be found by name.
        panelLeaving(*panel);
        removeChild(panel);
    }
    refreshSeatButtons(services().board.isLocked());
    // Runs even when the user had no panel.
    userLeft(userId);
}

void SeatTable::refreshSeatButtons(bool isLocked) {
    auto room = services().board.joinedRoom();
    if (!room) return;
    // A room without the variable counts as an ordinary board.
    const auto* soloVar = room->getVariable("isolo");
    const bool solo = soloVar && runtime::wire::truthy(*soloVar);
    const int state = emptySeatState(isLocked);
    const int seats = seatCount();
    for (int p = 1; p <= maxSeats(); ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        // The seats a smaller board does not have.
        if (p > seats) {
            button->setVisible(false);
            continue;
        }
        // On a solo board all the buttons are hidden here, and placeSoloSeats then shows at most
        // one, so it has to follow this loop.
        button->setVisible(!solo && !panelAt(p));
        setPositionState(p, state);
    }
    if (solo) placeSoloSeats(state);
    services().seats.updateSoloBoard(runtime::wire::textFromAny(nlohmann::json(room->getId())),
                                     solo);
}

void SeatTable::placeSoloSeats(int state) {
    const int seats = seatCount();
    // A table may count no seats before the host has said how many there are.
    if (seats < 1) return;
    const bool player = localIsPlayer();
    int placed = 0, last = 0;
    bool lastBottom = false;
    for (int p = 1; p <= seats; ++p) {
        auto panel = panelAt(p);
        if (!panel || !positionButton(p)) continue;
        // A player sees himself at the bottom; a viewer sees the board's owner there. Whoever else
        // is seated goes opposite, at seat index 3.
        const bool bottom = player ? panel->IsMe() : panel->IsOwner();
        auto at = seatPoint(bottom ? 1 : 3);
        if (bottom && panel->IsMe() && hasOwnPanelX()) at.x = userOwnerPositionX;
        panel->IndexStartFromMe = bottom ? 1 : 3;
        placeAt(*panel, at, false);
        ArrangePositionElements(*panel, panel->IndexStartFromMe);
        ++placed;
        last = p;
        lastBottom = bottom;
    }
    if (placed < 2) {
        // Two positions on from the last panel, wrapping round: with four seats, 1 leads to 3 and
        // 3 to 1. With no panel at all, last is 0 and the button is that of position 2.
        const int q = (last + 1) % seats + 1;
        if (!panelAt(q))
            if (auto button = positionButton(q)) {
                // The button takes the side the only panel left free, or the top on an empty
                // table.
                const auto at = seatPoint(placed == 0 || lastBottom ? 3 : 1);
                placeAt(*button, at, false);
                setPositionState(q, state);
                button->setVisible(true);
            }
    }
}

void SeatTable::changeOwner(double previousOwnerId, double newOwnerId) {
    if (auto panel = getCompoUserInfoPlayByUserId(previousOwnerId)) panel->setIsOwner(false);
    if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId)) panel->setIsOwner(true);
    // All panels are set again, because what each offers depends on whether the local user is now
    // the owner. The session must already know the new owner, since localIsOwner asks it.
    for (int p = 1; p <= maxSeats(); ++p)
        if (auto panel = panelAt(p)) setOwnerHooks(*panel);
}

// Updates coin and level in place, without a new arrangement; a user without a record or a panel
// is passed over.
void SeatTable::refreshPanel(double userId) {
    auto user = services().session.getUser(userId);
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    const host::UserInfo info(user);
    panel->setCoin(info.coin());
    panel->Level = info.levelUser();
}

}  // namespace games
