// The seats of the table: panels for the seated players, rotated so that the local player sits
// at the bottom, the empty-seat buttons and the solo board.
#include <set>

#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "games/shared/table/SeatTable.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace binh {

namespace {
std::string idText(double id) {
    return runtime::wire::textFromAny(nlohmann::json(id));
}
}  // namespace

int BinhTable::stateForFreeSeat() const {
    return localIsPlayer() ? host::PositionState::INVITE : host::PositionState::SIT;
}

std::shared_ptr<host::SeatPanel> BinhTable::makePanel(int position) {
    auto panel = services_.seats.createSeatPanel();
    if (!panel) return nullptr;
    panel->setName(PANEL_PREFIX + std::to_string(position));
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
        button->setVisible(false);
    }
    auto seat = std::make_shared<UserSeat_mc>(art_);
    seat->init();
    panel->addChildAt(seat, 0);
    panel->setCoin(0);
    panel->StopClock();
    panel->setScaleX(appScaleSize());
    panel->setScaleY(appScaleSize());
    addChild(panel);
    return panel;
}

void BinhTable::fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user,
                          const PlayerNoOf& playerNoOf) {
    const auto& session = services_.session;
    const host::UserInfo info(user);
    panel.setAvatar((hasSession() ? session.avatarPath() : std::string()) + info.emotionPath());
    panel.setCoin(info.coin());
    games::showProfile(panel, user);
    panel.setNoPlayer(playerNoOf ? playerNoOf(user->getId()) : 0);
    const bool me = hasSession() && myId() == user->getId();
    panel.setIsMe(me);
    if (me) panel.Expand();
}

void BinhTable::setOwnerIcons(host::SeatPanel& panel) {
    const bool owner = localIsOwner();
    panel.EnableIconStandUp(owner ? !panel.IsMe() : panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

void BinhTable::ArrangePositionElements(host::SeatPanel& panel, int slot) {
    auto seat = seatOf(panel);
    if (!seat) return;
    const bool session = hasSession();
    const bool me = session && myId() == panel.UserId;
    if (me) {
        panel.EnableIconLockChat(false);
        panel.EnableIconInviteFriend(false);
        panel.EnableIconCastMoney(false);
        panel.EnableIconBangHoi(false);
    } else {
        panel.EnableIconLockChat(true);
        panel.EnableIconInviteFriend(true);
        panel.EnableIconCastMoney(true);
        const std::string friends = session ? services_.session.listFriendID() : ",";
        if (friends.find("," + idText(panel.UserId) + ",") != std::string::npos)
            panel.EnableIconInviteFriend(false);
        panel.EnableIconBangHoi(panel.BangName.empty() && session &&
                               services_.session.MyInfo().isAssOwner() > 0);
    }
    seat->alignUI(slot);
    if (slot >= 1 && slot <= SLOTS) games::SeatTable::alignComponentsInCompoUserInfoPlay(panel);
}

void BinhTable::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect,
                               const PlayerNoOf& playerNoOf) {
    const bool session = hasSession();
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
                panel = makePanel(p);
                if (!panel) continue;
                panel->addItemBar(info.getItemBar(), session ? services_.session.itemBarPath() : "",
                                  false, session ? services_.session.serverTime() : "");
            }
            panel->setVisible(true);
            fillPanel(*panel, user, playerNoOf);
            if (auto seat = seatOf(*panel)) panel->setChildIndex(seat.get(), 0);
            occupied.insert(p);
            setOwnerIcons(*panel);
        } catch (const std::exception& e) {
            trace(std::string("binh: a seat was not laid out: ") + e.what());
        }
    }
    int q = localPosition();
    if (q < 1 || q > seats) q = 1;
    for (int k = 1; k <= seats; ++k) {
        try {
            auto panel = panelAt(q);
            if (occupied.count(q) && panel) {
                listDisplayObjects.push_back(panel);
                panel->IndexStartFromMe = k;
                ArrangePositionElements(*panel, k);
            } else if (auto button = positionButton(q)) {
                games::SeatTable::placeAt(*button, slot(k), false);
                button->setVisible(false);
                setPositionState(q, stateForFreeSeat());
                listDisplayObjects.push_back(button);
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
        games::SeatTable::placeAt(object, slotFor(object, static_cast<int>(i) + 1), hasEffect);
    }
}

void BinhTable::addUserSit(double userId, const PlayerNoOf& playerNoOf) {
    if (!hasSession()) return;
    auto user = services_.session.getUser(userId);
    if (!user) return;
    const host::UserInfo info(user);
    const int p = info.position();
    const int seats = seatCount();
    if (p > seats) {
        trace("binh: no seat for position " + std::to_string(p));
        return;
    }
    if (p < 1 || !info.isPlayer() || panelAt(p)) return;
    auto panel = makePanel(p);
    if (!panel) return;
    setChildIndex(panel.get(), std::min(1, numChildren() - 1));
    fillPanel(*panel, user, playerNoOf);
    panel->StopClock();
    if (services_.session.listFriendID().find("," + idText(userId) + ",") != std::string::npos)
        panel->EnableIconInviteFriend(false);
    setOwnerIcons(*panel);
    int q = localPosition();
    if (q < 1 || q > seats) q = 1;
    for (int k = 1; k <= seats; ++k) {
        if (auto walked = panelAt(q); walked && walked == panel) {
            panel->IndexStartFromMe = k;
            games::SeatTable::placeAt(*panel, slotFor(*panel, k), false);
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
    if (!panel) panel = panelAt(position);
    if (!panel) return;
    const int seatPosition = panel->PositionSeat;
    const auto at = slotFor(*panel, panel->IndexStartFromMe);
    if (auto button = positionButton(seatPosition)) {
        games::SeatTable::placeAt(*button, at, false);
        setPositionState(seatPosition, stateForFreeSeat());
        button->setVisible(true);
    }
    games::SeatTable::placeAt(*panel, at, false);
    if (auto seat = seatOf(*panel); seat && widgetStays) {
        panel->setChildIndex(seat.get(), 0);
        seat->setName(LEFT_SEAT_PREFIX + std::to_string(seatPosition));
        const double scale = panel->scaleX();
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
    if (!initialised_ || !hasSession()) return;
    auto room = services_.board.joinedRoom();
    if (!room) return;
    const auto* soloVar = room->getVariable("isolo");
    const bool solo = soloVar && runtime::wire::truthy(*soloVar);
    const bool owner = localIsOwner();
    const bool player = localIsPlayer();
    const int state = isLocked && !owner ? host::PositionState::LOCK
                      : player           ? host::PositionState::INVITE
                                         : host::PositionState::SIT;
    const int seats = seatCount();
    for (int p = 1; p <= seats; ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        button->setVisible(!solo && !panelAt(p));
        setPositionState(p, state);
    }
    if (solo) {
        int placed = 0, last = 0, lastSlot = 0;
        for (int p = 1; p <= seats; ++p) {
            auto panel = panelAt(p);
            if (!panel || !positionButton(p)) continue;
            const bool bottom = player ? panel->IsMe() : panel->IsOwner();
            const int k = bottom ? 1 : 3;
            panel->IndexStartFromMe = k;
            games::SeatTable::placeAt(*panel, slotFor(*panel, k), false);
            ArrangePositionElements(*panel, k);
            ++placed;
            last = p;
            lastSlot = k;
        }
        if (placed < 2 && seats > 0) {
            int opposite = 2;
            if (placed > 0) {
                opposite = last + 2;
                if (opposite > seats) opposite -= seats;
            }
            auto button = positionButton(opposite);
            if (button && !panelAt(opposite)) {
                const auto at = slot(placed == 0 || lastSlot == 1 ? 3 : 1);
                games::SeatTable::placeAt(*button, at, false);
                setPositionState(opposite, state);
                button->setVisible(true);
            }
        }
    }
    services_.seats.updateSoloBoard(idText(room->getId()), solo);
}

void BinhTable::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    if (auto panel = getCompoUserInfoPlayByUserId(previousOwnerId)) panel->setIsOwner(false);
    if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId)) panel->setIsOwner(true);
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p)) setOwnerIcons(*panel);
}

void BinhTable::updateCompoUserInfoPlay(double userId) {
    if (!hasSession()) return;
    auto user = services_.session.getUser(userId);
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    const host::UserInfo info(user);
    panel->setCoin(info.coin());
    panel->Level = info.levelUser();
}

void BinhTable::removePanels() {
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p)) {
            panel->StopClock();
            removeChild(panel);
        }
}

}  // namespace binh
