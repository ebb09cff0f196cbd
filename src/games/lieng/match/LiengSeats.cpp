// The seats: panels for the seated players, turned so that the local player sits at the
// bottom, the empty-seat buttons with their states, the lock and the two-player layout.
#include <algorithm>
#include <set>

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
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

struct PanelSides {
    int shop, itemBar, tooltip, popUp, owner, toggle;  // toggle 0: unchanged
};
constexpr PanelSides SIDES[7] = {
    {},
    {SeatPanel::LEFT, SeatPanel::LEFT, SeatPanel::TOP_RIGHT, SeatPanel::LEFT, SeatPanel::LEFT,
     SeatPanel::RIGHT},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::TOP_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT, 0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::TOP_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT, 0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::BOTTOM_LEFT, SeatPanel::LEFT, SeatPanel::RIGHT,
     0},
    {SeatPanel::RIGHT, SeatPanel::RIGHT, SeatPanel::BOTTOM_RIGHT, SeatPanel::LEFT,
     SeatPanel::RIGHT, 0},
    {SeatPanel::LEFT, SeatPanel::LEFT, SeatPanel::BOTTOM_RIGHT, SeatPanel::RIGHT, SeatPanel::LEFT,
     0},
};

}  // namespace

int LiengMatch::startPosition() const {
    auto* s = session();
    const int position = s ? s->MyInfo().position() : -1;
    return position >= 1 && position <= maxPlayer() ? position : 1;
}

std::shared_ptr<SeatPanel> LiengMatch::makePanel(int position) {
    auto* h = host();
    auto panel = h ? h->createSeatPanel() : nullptr;
    if (!panel) return nullptr;
    panel->setName(PANEL + std::to_string(position));
    panel->setScaleX(appScaleSize());
    panel->setScaleY(compoUserYScale * appScaleSize());
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
    }
    panel->PositionSeat = position;
    auto seat = std::make_shared<UserSeat_mc>(*panel, *cardPool);
    seat->setName(SEAT + std::to_string(position));
    seat->setScaleX(appScaleSize());
    seat->setScaleY(appScaleSize());
    seat->setX(panel->x());
    seat->setY(panel->y());
    seat->resultShown = [this] {
        auto& button = *displayController->btnShowHand();
        if (button.parent()) button.parent()->setChildIndex(&button, button.parent()->numChildren() - 1);
    };
    layerUserSeat()->addChildAt(seat, 0);
    layerCompoUserInfoPlay()->addChild(panel);
    return panel;
}

void LiengMatch::fillPanel(SeatPanel& panel, const sorv::UserPtr& user) {
    auto* s = session();
    const host::UserInfo info(user);
    panel.setVisible(true);
    panel.setAvatar((s ? s->avatarPath() : std::string()) + info.emotionPath());
    if (!(s && s->isPlaying())) panel.setCoin(0);
    panel.setIsOwner(info.isRoomOwner());
    panel.Level = info.levelUser();
    panel.setNickName(info.nickName().value_or(user->getName()));
    panel.Sex = info.genderString();
    panel.UserType = info.userKind();
    panel.UserId = user->getId();
    panel.BangName = info.assName().value_or("");
    panel.LevelBang = info.levelName().value_or("");
    panel.IsBangChu = info.isAssOwner();
    panel.PositionSeat = info.position();
    const auto* record = mainBoard.getUserById(user->getId());
    panel.setNoPlayer(record && record->isAvailable ? record->playerNo : 0);
    const bool me = s && wire::sameId(user->getId(), myId());
    panel.setIsMe(me);
    // The own panel shows whole; the others fold to their strip.
    if (me)
        panel.Expand();
    else
        panel.Collapse();
}

void LiengMatch::alignComponentsInCompoUserInfoPlay(SeatPanel& panel) {
    const int i = panel.IndexStartFromMe >= 1 && panel.IndexStartFromMe <= 6 ? panel.IndexStartFromMe
                                                                              : 1;
    const auto& side = SIDES[i];
    panel.IconShopAssetsPosition = side.shop;
    panel.setItemBarPosition(side.itemBar);
    panel.TooltipChatPosition = side.tooltip;
    panel.PopUpDirection = side.popUp;
    panel.BoardOwnerIconPosition = side.owner;
    if (side.toggle) panel.IconExpandCollapsePosition = side.toggle;
}

void LiengMatch::arrangePositionElements(SeatPanel& panel, int index) {
    auto seat = seatAt(panel.PositionSeat);
    if (!seat) return;
    auto* s = session();
    const std::string friends = s ? s->listFriendID() : "";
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
        panel.EnableIconBangHoi(panel.BangName.empty() && s && s->MyInfo().isAssOwner() == 1);
    }
    panel.IndexStartFromMe = index;
    seat->alignUI(index, true);
    UserSeat_mc::setPositionEffectWin(*seat->effectWin(), index);
    seat->setPositionEffectResult(index);
    alignComponentsInCompoUserInfoPlay(panel);
}

void LiengMatch::placeSeat(int position, int index) {
    const auto at = placeOf(index);
    if (auto panel = panelAt(position)) {
        panel->setX(at.x);
        panel->setY(at.y);
        panel->setVisible(true);
        if (auto seat = seatAt(position)) {
            seat->setX(at.x);
            seat->setY(at.y);
        }
    }
}

void LiengMatch::removeSeat(int position) {
    if (auto seat = seatAt(position)) {
        seat->release();
        layerUserSeat()->removeChild(seat);
    }
    if (auto panel = panelAt(position)) layerCompoUserInfoPlay()->removeChild(panel);
}

void LiengMatch::updatePositions(const std::vector<sorv::UserPtr>& players) {
    if (!initialised()) initialise();
    auto* s = session();
    try {
        std::set<int> handled;
        bool ownCreated = false;
        for (const auto& user : players) {
            if (!user) continue;
            const host::UserInfo info(user);
            const int seat = info.position();
            if (!info.isPlayer() || seat < 1) continue;
            if (seat > maxPlayer()) {
                runtime::log::warn("Liêng seats: seat " + std::to_string(seat) +
                                   " is beyond the table's " + std::to_string(maxPlayer()));
                continue;
            }
            if (auto button = positionButton(seat)) button->setVisible(false);
            auto panel = panelAt(seat);
            if (!panel) {
                panel = makePanel(seat);
                if (!panel) continue;
                panel->addItemBar(s ? s->itemBarPath() : "", s ? s->serverTime() : "");
                panel->StopClock();
                if (s && wire::sameId(user->getId(), myId())) ownCreated = true;
            }
            fillPanel(*panel, user);
            const bool owner = localIsOwner();
            panel->EnableIconStandUp(owner || panel->IsMe());
            if (!panel->getChildByName("actionToolTip")) {
                auto tip = std::make_shared<ActionToolTip>();
                tip->setX(2.85);
                tip->setY(100.65);
                panel->addChildAt(tip, 0);
            }
            if (ownCreated && panel->IsMe()) {
                ownCreated = false;
                callOpenDonTayScreen(panel->Coin());
            }
            handled.insert(seat);
        }
        if (!localIsPlayer()) MPlayerNo = 0;
        int seat = startPosition();
        const int n = maxPlayer();
        for (int k = 1; k <= n; ++k) {
            if (handled.count(seat)) {
                if (auto panel = panelAt(seat)) arrangePositionElements(*panel, k);
                placeSeat(seat, k);
            } else {
                if (auto button = positionButton(seat)) {
                    button->setVisible(false);
                    setPositionState(seat, emptySeatState(false));
                    const auto at = placeOf(k);
                    button->setX(at.x);
                    button->setY(at.y);
                    button->setVisible(true);
                }
                removeSeat(seat);
            }
            seat = seat % n + 1;
        }
        setLockBoard(s && s->isLocked());
        if (s) s->enableCompoSettings(true);
        huPhinh->release();
        displayController->updateCustomMaxPlayer(0);
        displayController->chuyenTienBtn()->setVisible(localIsPlayer());
    } catch (const std::exception& e) {
        runtime::log::error(std::string("Liêng seats: the layout stopped: ") + e.what());
    }
}

void LiengMatch::addUserSit(double userId) {
    if (!initialised()) initialise();
    auto* s = session();
    const auto user = s ? s->getUser(userId) : nullptr;
    if (!user) return;
    const host::UserInfo info(user);
    const int seat = info.position();
    if (!info.isPlayer() || seat < 1 || seat > maxPlayer()) return;
    if (!panelAt(seat)) {
        auto panel = makePanel(seat);
        if (panel) {
            panel->setVisible(false);
            fillPanel(*panel, user);
            panel->Sex = info.gender() == 1 ? "Nam" : "Nữ";
            if (const auto* record = mainBoard.getUserById(userId); record && record->isAvailable) {
                panel->setNoPlayer(record->playerNo);
                panel->setCoin(record->coin);
            }
            panel->UserId = user->getId();
            panel->StopClock();
            const std::string friends = s->listFriendID();
            panel->EnableIconInviteFriend(
                friends.find("," + wire::numberText(userId) + ",") == std::string::npos);
            const bool owner = localIsOwner();
            panel->EnableIconStandUp(owner || panel->IsMe());
            panel->EnableIconBoardBlackList(owner && !panel->IsMe());
            auto tip = std::make_shared<ActionToolTip>();
            tip->setX(2.85);
            tip->setY(100.65);
            panel->addChildAt(tip, 0);
            int at = startPosition();
            for (int k = 1; k <= maxPlayer(); ++k) {
                if (auto p = panelAt(at); p && wire::sameId(p->UserId, userId)) {
                    arrangePositionElements(*p, k);
                    placeSeat(at, k);
                    break;
                }
                at = at % maxPlayer() + 1;
            }
        }
    }
    setLockBoard(s->isLocked());
}

void LiengMatch::userLeave(double userId, int position) {
    if (!initialised()) return;
    auto* s = session();
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!panel && position >= 1 && position <= maxPlayer()) panel = panelAt(position);
    if (panel) {
        const int seat = panel->PositionSeat;
        if (auto button = positionButton(seat)) {
            const auto at = placeOf(panel->IndexStartFromMe);
            button->setX(at.x);
            button->setY(at.y);
            setPositionState(seat, emptySeatState(false));
            button->setVisible(true);
        }
        // The panel's name holds its seat, which PositionSeat may no longer tell.
        const std::string name = panel->name();
        const int named = std::atoi(name.c_str() + std::string(PANEL).size());
        removeSeat(named >= 1 ? named : seat);
    }
    setLockBoard(s && s->isLocked());
    mainBoard.userExit(userId);
    displayController->updateCustomMaxPlayer(0);
}

void LiengMatch::setLockBoard(bool locked) {
    if (!initialised()) return;
    auto* s = session();
    if (!s || !s->joinedRoom()) return;
    for (int p = 1; p <= maxPlayer(); ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        const bool free = !panelAt(p);
        button->setVisible(free);
        if (free) setPositionState(p, emptySeatState(locked));
    }
    displayController->updateCustomMaxPlayer(0);
}

void LiengMatch::setPositionForSoloBoard(bool locked) {
    if (!initialised()) return;
    auto* s = session();
    const auto room = s ? s->joinedRoom() : nullptr;
    const auto* soloVar = room ? room->getVariable("isolo") : nullptr;
    const bool solo = soloVar && wire::truthy(*soloVar);
    const int n = maxPlayer();
    for (int p = 1; p <= n; ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        const bool free = !panelAt(p);
        button->setVisible(!solo && free);
        if (!solo && free) setPositionState(p, emptySeatState(locked));
    }
    if (solo) {
        int remembered = 0, place = 1, panels = 0;
        const bool seated = localIsPlayer();
        for (int p = 1; p <= n; ++p) {
            auto panel = panelAt(p);
            if (!panel) continue;
            ++panels;
            const bool bottom = seated ? panel->IsMe() : host::UserInfo(s->getUser(panel->UserId))
                                                             .isRoomOwner();
            const int index = bottom ? 1 : 4;
            arrangePositionElements(*panel, index);
            placeSeat(p, index);
            remembered = p;
            place = index;
        }
        if (panels < 2) {
            int opposite = remembered ? remembered + 3 : 3;
            if (opposite > n) opposite -= n;
            if (!panelAt(opposite))
                if (auto button = positionButton(opposite)) {
                    const auto at = placeOf(place == 1 ? 4 : 1);
                    button->setX(at.x);
                    button->setY(at.y);
                    setPositionState(opposite, emptySeatState(locked));
                    button->setVisible(true);
                }
        }
    }
    if (room) s->updateSoloBoard(wire::numberText(room->getId()), solo);
}

}  // namespace lieng
