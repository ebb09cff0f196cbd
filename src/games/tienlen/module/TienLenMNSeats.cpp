// The seats of the table: panels for the seated players, rotated so that the local player sits
// at the bottom, and the empty-seat buttons.
#include <set>

#include "games/tienlen/module/TienLenMN.h"
#include "games/tienlen/match/GUIProcess.h"
#include "host/api/PositionState.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/UserInfo.h"
#include "host/board/GameScreen.h"
#include "host/lobby/LobbyScreen.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/JoinBoardEvent.h"
#include "runtime/core/Log.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace tlmn {

namespace {
constexpr const char* PANEL_PREFIX = "compoUserInfoPlay_";
// The chat balloon's side by seat index.
constexpr int TOOLTIP[5] = {0, host::CompoTooltipChat::TOP_RIGHT, host::CompoTooltipChat::TOP_LEFT,
                            host::CompoTooltipChat::BOTTOM_RIGHT, host::CompoTooltipChat::TOP_RIGHT};

int rotate(int start, int step) {
    return (start - 1 + step) % 4 + 1;
}
}  // namespace

std::shared_ptr<host::CompoUserInfoPlay> TienLenMN::panelAt(int position) const {
    return getChildByName<host::CompoUserInfoPlay>(PANEL_PREFIX + std::to_string(position));
}

std::shared_ptr<UserSeat_mc> TienLenMN::seatOf(const host::CompoUserInfoPlay& panel) {
    return panel.getChildByName<UserSeat_mc>("UserSeat_mc");
}

int TienLenMN::maxPlayer() const {
    auto* l = loader();
    return l && l->global ? l->global->maxPlayer : POSITIONS;
}
bool TienLenMN::hasPanel(int position) const {
    return panelAt(position) != nullptr;
}
double TienLenMN::panelUserId(int position) const {
    auto panel = panelAt(position);
    return panel ? panel->UserId : runtime::wire::NaN;
}
void TienLenMN::setNoPlayer(int position, int playerNo) {
    if (auto panel = panelAt(position)) panel->setNoPlayer(playerNo);
}
void TienLenMN::setPositionSeat(int position, int seat) {
    if (auto panel = panelAt(position)) panel->PositionSeat = seat;
}

std::shared_ptr<host::CompoUserInfoPlay> TienLenMN::getCompoUserInfoPlayByPlayerNo(
    int playerNo) const {
    if (!guiProcess_) return nullptr;
    const int position = guiProcess_->mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? panelAt(position) : nullptr;
}

std::shared_ptr<host::CompoUserInfoPlay> TienLenMN::getCompoUserInfoPlayByUserId(
    double userId) const {
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto panel = panelAt(p); panel && panel->UserId == userId) return panel;
    return nullptr;
}

int TienLenMN::startPosition() const {
    auto* l = loader();
    if (!l || !l->global) return 1;
    const int position = l->global->MyInfo().position();
    return position > 0 ? position : 1;
}

bool TienLenMN::localIsPlayer() const {
    auto* l = loader();
    return l && l->global && l->global->MyInfo().isPlayer();
}

bool TienLenMN::localIsOwner() const {
    auto* l = loader();
    return l && l->global && l->global->MyInfo().isRoomOwner();
}

std::shared_ptr<host::CompoUserInfoPlay> TienLenMN::makePanel(int position) {
    auto panel = std::make_shared<host::CompoUserInfoPlay>();
    panel->setName(PANEL_PREFIX + std::to_string(position));
    panel->setScaleX(appScale);
    panel->setScaleY(appScale);
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
        button->setVisible(false);
    }
    auto seat = std::make_shared<UserSeat_mc>();
    seat->init();
    panel->addChildAt(seat, 0);
    addChild(panel);
    panel->setVisible(true);
    return panel;
}

void TienLenMN::fillPanel(host::CompoUserInfoPlay& panel, const sorv::UserPtr& user) {
    auto* l = loader();
    const host::UserInfo info(user);
    const auto me = l && l->global ? l->global->Me() : nullptr;
    panel.setAvatar((l && l->global ? l->global->avatarPath() : std::string()) + info.emotionPath());
    panel.setCoin(info.coin());
    panel.Level = info.levelUser();
    panel.setNickName(info.nickName().value_or(user->getName()));
    panel.Sex = info.genderString();
    panel.setIsOwner(info.isRoomOwner());
    const auto boardUser = guiProcess_ ? guiProcess_->mainBoard.getUserById(user->getId()) : nullptr;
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

void TienLenMN::setOwnerHooks(host::CompoUserInfoPlay& panel) {
    const bool owner = localIsOwner();
    panel.EnableIconStandUp(owner || panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

void TienLenMN::alignComponentsInCompoUserInfoPlay(host::CompoUserInfoPlay& panel) {
    const int i = panel.IndexStartFromMe >= 1 && panel.IndexStartFromMe <= 4 ? panel.IndexStartFromMe : 1;
    const int side = i == 2 ? host::CompoUserInfoPlay::RIGHT : host::CompoUserInfoPlay::LEFT;
    panel.TooltipChatPosition = TOOLTIP[i];
    panel.PopUpDirection = i == 2 ? host::CompoUserInfoPlay::LEFT : host::CompoUserInfoPlay::RIGHT;
    panel.BoardOwnerIconPosition = side;
    panel.setItemBarPosition(side);
    panel.IconShopAssetsPosition = side;
}

void TienLenMN::ArrangePositionElements(host::CompoUserInfoPlay& panel, int, bool) {
    if (!seatOf(panel)) return;
    auto* l = loader();
    const bool me = panel.IsMe();
    const std::string friends = l && l->global ? l->global->ListFriendID : ",";
    const std::string id = runtime::wire::textFromAny(nlohmann::json(static_cast<double>(panel.UserId)));
    const bool isFriend = friends.find("," + id + ",") != std::string::npos;
    const auto myInfo = l && l->global ? l->global->MyInfo() : host::UserInfo();
    panel.EnableIconLockChat(!me);
    panel.EnableIconCastMoney(!me);
    panel.EnableIconInviteFriend(!me && !isFriend);
    panel.EnableIconBangHoi(!me && panel.BangName.empty() && myInfo.isAssOwner() > 0);
    alignComponentsInCompoUserInfoPlay(panel);
    if (panel.parent() == this) setChildIndex(&panel, numChildren() - 1);
}

void TienLenMN::placeAt(runtime::DisplayObject& object, runtime::Point at, bool animate) {
    runtime::Tween::killTweensOf(object);
    if (animate)
        runtime::Tween::to(object, 0.5, {{"x", at.x}, {"y", at.y}});
    else {
        object.setX(at.x);
        object.setY(at.y);
    }
}

void TienLenMN::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    auto* l = loader();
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
                panel->addItemBar(info.getItemBar(), l && l->global ? l->global->itemBarPath() : "",
                                  false, l && l->global ? l->global->ServerTime : "");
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
                setPositionState(p, player ? host::PositionState::INVITE : host::PositionState::SIT);
                placement.push_back(positionButton(p));
                if (panel) removeChild(panel);
            }
        }
        for (size_t k = 0; k < placement.size(); ++k) {
            auto& object = *placement[k];
            object.setVisible(true);
            auto at = slotModern[k + 1];
            auto* panel = dynamic_cast<host::CompoUserInfoPlay*>(&object);
            if (panel && panel->IsMe()) at.x = userOwnerPositionX;
            placeAt(object, at, hasEffect);
        }
        setLockBoard(l && l->global && l->global->isLocked);
        if (l && l->gameScreen) l->gameScreen->enableCompoSettings(true);
        removeBoxCardAfterFinish();
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("tlmn seat arrangement stopped: ") + e.what());
    }
}

void TienLenMN::addUserSit(double userId) {
    if (!initialised_) initialise();
    auto* l = loader();
    if (!l || !l->global) return;
    auto user = l->global->getUser(userId);
    if (!user) return;
    const host::UserInfo info(user);
    const int pos = info.position();
    if (pos < 1 || pos > POSITIONS || !info.isPlayer()) return;
    if (!panelAt(pos)) {
        auto panel = makePanel(pos);
        fillPanel(*panel, user);
        panel->StopClock();
        const std::string id = runtime::wire::textFromAny(nlohmann::json(userId));
        if (l->global->ListFriendID.find("," + id + ",") != std::string::npos)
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
    setLockBoard(l->global->isLocked);
}

void TienLenMN::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    auto* l = loader();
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
            setPositionState(panel->PositionSeat,
                             localIsPlayer() ? host::PositionState::INVITE : host::PositionState::SIT);
            button->setVisible(true);
        }
        removeChild(panel);
    }
    setLockBoard(l && l->global && l->global->isLocked);
    if (guiProcess_) guiProcess_->mainBoard.userExit(userId);
    const auto me = l && l->global ? l->global->Me() : nullptr;
    if (me && me->getId() == userId) {
        cancel_btn()->setVisible(false);
        layLuot_btn()->setVisible(false);
    }
}

void TienLenMN::setLockBoard(bool isLocked) {
    if (!initialised_) return;
    auto* l = loader();
    if (!l || !l->global) return;
    auto room = l->global->joinedRoom();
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
        const auto me = l->global->Me();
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
    if (l->lobbyScreen && l->lobbyScreen->listBoard)
        l->lobbyScreen->listBoard->updateSoloBoard(
            runtime::wire::textFromAny(nlohmann::json(room->getId())), solo);
}

void TienLenMN::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    if (auto panel = getCompoUserInfoPlayByUserId(previousOwnerId)) panel->setIsOwner(false);
    if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId)) panel->setIsOwner(true);
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto panel = panelAt(p)) setOwnerHooks(*panel);
}

void TienLenMN::updateCompoUserInfoPlay(double userId) {
    auto* l = loader();
    if (!l || !l->global) return;
    auto user = l->global->getUser(userId);
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    const host::UserInfo info(user);
    panel->setCoin(info.coin());
    panel->Level = info.levelUser();
}

void TienLenMN::onPositionClick(int position) {
    auto* l = loader();
    if (!l) return;
    const int state = positionState(position);
    if (state == host::PositionState::SIT) {
        if (localIsPlayer()) return;
        kit::JoinBoardEvent event(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", position}});
        l->dispatchEvent(event);
    } else if (state == host::PositionState::INVITE) {
        if (!localIsPlayer()) return;
        kit::CompoFriendEvent event(kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
                                    {{"position", position}});
        l->dispatchEvent(event);
    }
}

}  // namespace tlmn
