// The seats of the table: panels for the seated players, rotated so that the local player sits
// at the bottom, and the empty-seat buttons.
#include <set>

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/module/TienLenMN.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "runtime/core/Log.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace tlmn {

namespace {
// The chat balloon's side by seat index.
constexpr int TOOLTIP[5] = {0, host::SeatPanel::TOP_RIGHT, host::SeatPanel::TOP_LEFT,
                            host::SeatPanel::BOTTOM_RIGHT, host::SeatPanel::TOP_RIGHT};

int rotate(int start, int step) {
    return (start - 1 + step) % 4 + 1;
}
}  // namespace

std::shared_ptr<host::SeatPanel> TienLenMN::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    if (!guiProcess_) return nullptr;
    const int position = guiProcess_->mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? panelAt(position) : nullptr;
}

void TienLenMN::fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user) {
    auto* s = session();
    const host::UserInfo info(user);
    const auto me = s ? s->Me() : nullptr;
    panel.setAvatar((s ? s->avatarPath() : std::string()) + info.emotionPath());
    panel.setCoin(info.coin());
    panel.Level = info.levelUser();
    panel.setNickName(info.nickName().value_or(user->getName()));
    panel.Sex = info.genderString();
    panel.setIsOwner(info.isRoomOwner());
    const auto boardUser =
        guiProcess_ ? guiProcess_->mainBoard.getUserById(user->getId()) : nullptr;
    panel.setNoPlayer(boardUser ? boardUser->playerNo : 0);
    panel.UserType = info.userKind();
    panel.UserId = user->getId();
    panel.PositionSeat = info.position();
    panel.BangName = info.assName().value_or("");
    panel.LevelBang = info.levelName().value_or("");
    panel.IsBangChu = info.isAssOwner();
    panel.setIsMe(me && me->getId() == user->getId());
    if (!panel.IsMe()) panel.Expand();
}

void TienLenMN::setOwnerHooks(host::SeatPanel& panel) {
    const bool owner = localIsOwner();
    panel.EnableIconStandUp(owner || panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

void TienLenMN::alignComponentsInCompoUserInfoPlay(host::SeatPanel& panel) {
    const int i =
        panel.IndexStartFromMe >= 1 && panel.IndexStartFromMe <= 4 ? panel.IndexStartFromMe : 1;
    const int side = i == 2 ? host::SeatPanel::RIGHT : host::SeatPanel::LEFT;
    panel.TooltipChatPosition = TOOLTIP[i];
    panel.PopUpDirection = i == 2 ? host::SeatPanel::LEFT : host::SeatPanel::RIGHT;
    panel.BoardOwnerIconPosition = side;
    panel.setItemBarPosition(side);
    panel.IconShopAssetsPosition = side;
}

void TienLenMN::ArrangePositionElements(host::SeatPanel& panel, int, bool) {
    if (!seatOf(panel)) return;
    auto* s = session();
    const bool me = panel.IsMe();
    const std::string friends = s ? s->listFriendID() : ",";
    const std::string id =
        runtime::wire::textFromAny(nlohmann::json(static_cast<double>(panel.UserId)));
    const bool isFriend = friends.find("," + id + ",") != std::string::npos;
    const auto myInfo = s ? s->MyInfo() : host::UserInfo();
    panel.EnableIconLockChat(!me);
    panel.EnableIconCastMoney(!me);
    panel.EnableIconInviteFriend(!me && !isFriend);
    panel.EnableIconBangHoi(!me && panel.BangName.empty() && myInfo.isAssOwner() > 0);
    alignComponentsInCompoUserInfoPlay(panel);
    if (panel.parent() == this) setChildIndex(&panel, numChildren() - 1);
}

void TienLenMN::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    auto* s = session();
    try {
        std::set<int> seated;
        for (const auto& user : players) {
            if (!user) continue;
            const host::UserInfo info(user);
            const int pos = info.position();
            if (!info.isPlayer() || pos <= 0 || pos > POSITIONS) continue;
            if (auto button = positionButton(pos)) button->setVisible(false);
            auto panel = panelAt(pos);
            if (!panel) {
                panel = makePanel(pos);
                if (!panel) continue;
                panel->addItemBar(info.getItemBar(), s ? s->itemBarPath() : "", false,
                                  s ? s->serverTime() : "");
                panel->StopClock();
            }
            panel->setVisible(true);
            fillPanel(*panel, user);
            seated.insert(pos);
            setOwnerHooks(*panel);
        }
        const bool player = localIsPlayer();
        if (!player && guiProcess_) guiProcess_->MPlayerNo = 0;
        const int start = startPosition();
        std::vector<std::shared_ptr<runtime::DisplayObject>> placement;
        for (int i = 1; i <= 4; ++i) {
            const int p = rotate(start, i - 1);
            auto panel = panelAt(p);
            if (seated.count(p) && panel) {
                placement.push_back(panel);
                panel->IndexStartFromMe = i;
                ArrangePositionElements(*panel, i, false);
                if (auto seat = seatOf(*panel); seat && seat->getBoxCards())
                    seat->arangeNumCardWhenChangeIndex(i);
            } else {
                setPositionState(p,
                                 player ? host::PositionState::INVITE : host::PositionState::SIT);
                placement.push_back(positionButton(p));
                if (panel) removeChild(panel);
            }
        }
        for (size_t k = 0; k < placement.size(); ++k) {
            auto& object = *placement[k];
            object.setVisible(true);
            auto at = slotModern[k + 1];
            auto* panel = dynamic_cast<host::SeatPanel*>(&object);
            if (panel && panel->IsMe()) at.x = userOwnerPositionX;
            placeAt(object, at, hasEffect);
        }
        setLockBoard(s && s->isLocked());
        if (auto* h = host()) h->enableCompoSettings(true);
        removeBoxCardAfterFinish();
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("tlmn seat arrangement stopped: ") + e.what());
    }
}

void TienLenMN::addUserSit(double userId) {
    if (!initialised_) initialise();
    auto* s = session();
    if (!s) return;
    auto user = s->getUser(userId);
    if (!user) return;
    const host::UserInfo info(user);
    const int pos = info.position();
    if (pos < 1 || pos > POSITIONS || !info.isPlayer()) return;
    if (auto panel = panelAt(pos) ? nullptr : makePanel(pos)) {
        fillPanel(*panel, user);
        panel->StopClock();
        const std::string id = runtime::wire::textFromAny(nlohmann::json(userId));
        if (s->listFriendID().find("," + id + ",") != std::string::npos)
            panel->EnableIconInviteFriend(false);
        setOwnerHooks(*panel);
        const int start = startPosition();
        for (int step = 1; step <= 4; ++step) {
            auto walked = panelAt(rotate(start, step - 1));
            if (walked && walked->UserId == userId) {
                walked->IndexStartFromMe = step;
                ArrangePositionElements(*walked, step, false);
                break;
            }
        }
    }
    setLockBoard(s->isLocked());
}

void TienLenMN::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    auto* s = session();
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!panel) panel = panelAt(position);
    if (panel) {
        if (auto button = positionButton(panel->PositionSeat)) {
            const int index = panel->IndexStartFromMe >= 1 && panel->IndexStartFromMe <= 4
                                  ? panel->IndexStartFromMe
                                  : 1;
            const auto at = ModernBoard ? slotModern[index] : slotClassic[index];
            button->setX(at.x);
            button->setY(at.y);
            setPositionState(panel->PositionSeat, localIsPlayer() ? host::PositionState::INVITE
                                                                  : host::PositionState::SIT);
            button->setVisible(true);
        }
        removeChild(panel);
    }
    setLockBoard(s && s->isLocked());
    if (guiProcess_) guiProcess_->mainBoard.userExit(userId);
    const auto me = s ? s->Me() : nullptr;
    if (me && me->getId() == userId) {
        cancel_btn()->setVisible(false);
        layLuot_btn()->setVisible(false);
    }
}

void TienLenMN::setLockBoard(bool isLocked) {
    if (!initialised_) return;
    auto* s = session();
    if (!s) return;
    auto room = s->joinedRoom();
    if (!room) return;
    const auto* soloVar = room->getVariable("isolo");
    const bool solo = soloVar && runtime::wire::truthy(*soloVar);
    const bool owner = localIsOwner();
    const bool player = localIsPlayer();
    const int state = isLocked && !owner ? host::PositionState::LOCK
                      : player           ? host::PositionState::INVITE
                                         : host::PositionState::SIT;
    for (int p = 1; p <= POSITIONS; ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        button->setVisible(!solo && !panelAt(p));
        setPositionState(p, state);
    }
    if (solo) {
        const auto me = s->Me();
        const bool seated = player;
        int placed = 0, last = 0;
        bool lastBottom = false;
        for (int p = 1; p <= POSITIONS; ++p) {
            auto panel = panelAt(p);
            if (!panel || !positionButton(p)) continue;
            const bool bottom = seated ? panel->IsMe() : panel->IsOwner();
            auto at = bottom ? slotModern[1] : slotModern[3];
            if (bottom && panel->IsMe()) at.x = userOwnerPositionX;
            panel->IndexStartFromMe = bottom ? 1 : 3;
            placeAt(*panel, at, false);
            ArrangePositionElements(*panel, panel->IndexStartFromMe, false);
            ++placed;
            last = p;
            lastBottom = bottom;
        }
        if (placed < 2) {
            const int q = (last + 1) % 4 + 1;
            if (!panelAt(q))
                if (auto button = positionButton(q)) {
                    const auto at = (placed == 0 || lastBottom) ? slotModern[3] : slotModern[1];
                    placeAt(*button, at, false);
                    setPositionState(q, state);
                    button->setVisible(true);
                }
        }
        (void)me;
    }
    s->updateSoloBoard(runtime::wire::textFromAny(nlohmann::json(room->getId())), solo);
}

void TienLenMN::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    if (auto panel = getCompoUserInfoPlayByUserId(previousOwnerId)) panel->setIsOwner(false);
    if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId)) panel->setIsOwner(true);
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto panel = panelAt(p)) setOwnerHooks(*panel);
}

void TienLenMN::updateCompoUserInfoPlay(double userId) {
    auto* s = session();
    if (!s) return;
    auto user = s->getUser(userId);
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    const host::UserInfo info(user);
    panel->setCoin(info.coin());
    panel->Level = info.levelUser();
}

}  // namespace tlmn
