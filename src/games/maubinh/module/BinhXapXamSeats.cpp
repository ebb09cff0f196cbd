// The seats of the table: panels for the seated players, rotated so that the local player sits
// at the bottom, the empty-seat buttons, the solo board and the card rows of a deal.
#include <set>

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/module/BinhXapXam.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "games/shared/table/SeatTable.h"
#include "host/api/IGameHost.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "host/api/UserInfo.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "sorv/SF.h"
#include "sorv/entities/Room.h"

namespace binh {

namespace {
void trace(const std::string& line) {
    sorv::SF::showLog(line);
    runtime::log::debug(line);
}

// Writes the id as text through the wire's own conversion, so that it can be looked for in id
// lists held as text.
std::string idText(double id) {
    return runtime::wire::textFromAny(nlohmann::json(id));
}
}  // namespace

// Goes from player number to seat position through the match's board; a position of 0 or less
// means no such player is seated, and gives null.
std::shared_ptr<host::SeatPanel> BinhXapXam::getCompoUserInfoPlayByPlayerNo(int playerNo) const {
    if (!guiProcess_) return nullptr;
    const int position = guiProcess_->mainBoard.getPositionByPlayerNo(playerNo);
    return position > 0 ? panelAt(position) : nullptr;
}

int BinhXapXam::stateForFreeSeat() const {
    return localIsPlayer() ? host::PositionState::INVITE : host::PositionState::SIT;
}

// Builds the panel of a position and puts it where that position's button stood, hiding the
// button. The caller still has to fill it and place it in its slot. Null when there is no host or
// the host makes no panel.
std::shared_ptr<host::SeatPanel> BinhXapXam::makePanel(int position) {
    auto* h = host();
    auto panel = h ? h->createSeatPanel() : nullptr;
    if (!panel) return nullptr;
    panel->setName(PANEL_PREFIX + std::to_string(position));
    if (auto button = positionButton(position)) {
        panel->setX(button->x());
        panel->setY(button->y());
        button->setVisible(false);
    }
    auto seat = std::make_shared<UserSeat_mc>();
    seat->init();
    // The card widget goes in at index 0 so that it is drawn behind the panel's own parts.
    panel->addChildAt(seat, 0);
    panel->setCoin(0);
    panel->StopClock();
    panel->setScaleX(appScaleSize());
    panel->setScaleY(appScaleSize());
    addChild(panel);
    return panel;
}

// Copies a user's data onto the panel. It must run before setOwnerIcons, which reads the IsMe set
// here.
void BinhXapXam::fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user) {
    auto* s = session();
    const host::UserInfo info(user);
    panel.setAvatar((s ? s->avatarPath() : std::string()) + info.emotionPath());
    panel.setCoin(info.coin());
    panel.setIsOwner(info.isRoomOwner());
    panel.Level = info.levelUser();
    panel.setNickName(info.nickName().value_or(user->getName()));
    panel.Sex = info.genderString();
    const auto* record = guiProcess_ ? guiProcess_->mainBoard.getUserById(user->getId()) : nullptr;
    // Without a record on the match's board the player number is 0, and initBoxCards passes over
    // such a panel.
    panel.setNoPlayer(record ? record->playerNo : 0);
    panel.UserType = info.userKind();
    panel.UserId = user->getId();
    panel.BangName = info.assName().value_or("");
    panel.LevelBang = info.levelName().value_or("");
    panel.IsBangChu = info.isAssOwner();
    panel.PositionSeat = info.position();
    const bool me = s && myId() == user->getId();
    panel.setIsMe(me);
    if (me) panel.Expand();
}

void BinhXapXam::setOwnerIcons(host::SeatPanel& panel) {
    const bool owner = localIsOwner();
    // The owner gets the stand-up icon on the others' panels, anyone else only on their own. The
    // blacklist icon is for the owner alone, and not on the owner's own panel.
    panel.EnableIconStandUp(owner ? !panel.IsMe() : panel.IsMe());
    panel.EnableIconBoardBlackList(owner && !panel.IsMe());
}

// Sets the panel's icons for the local user's view and lines its parts up for the given slot. It
// relies on panel.UserId and BangName, so fillPanel comes first.
void BinhXapXam::ArrangePositionElements(host::SeatPanel& panel, int slot) {
    auto seat = seatOf(panel);
    if (!seat) return;
    auto* s = session();
    const bool me = s && myId() == panel.UserId;
    if (me) {
        panel.EnableIconLockChat(false);
        panel.EnableIconInviteFriend(false);
        panel.EnableIconCastMoney(false);
        panel.EnableIconBangHoi(false);
    } else {
        panel.EnableIconLockChat(true);
        panel.EnableIconInviteFriend(true);
        panel.EnableIconCastMoney(true);
        const std::string friends = s ? s->listFriendID() : ",";
        // The id is searched with a comma on both sides so that 12 does not match inside ",112,".
        // The invite icon was switched on above and is taken back here for a friend.
        if (friends.find("," + idText(panel.UserId) + ",") != std::string::npos)
            panel.EnableIconInviteFriend(false);
        // Shown only when the panel's user has no BangName while the local user is an isAssOwner.
        panel.EnableIconBangHoi(panel.BangName.empty() && s && s->MyInfo().isAssOwner() > 0);
    }
    seat->alignUI(slot);
    if (slot >= 1 && slot <= SLOTS) games::SeatTable::alignComponentsInCompoUserInfoPlay(panel);
}

// Rebuilds the seating in three passes: make and fill a panel for each seated player, walk the
// positions from the local player's own to collect a panel or a button for each, then move the
// collected objects to their slots. The lock and solo state is applied after that, since it may
// override the places and buttons set here.
void BinhXapXam::updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) {
    if (!initialised_) initialise();
    auto* s = session();
    listDisplayObjects.clear();
    std::set<int> occupied;
    const int seats = seatCount();
    for (const auto& user : players) {
        if (!user) continue;
        // Errors are caught per user, so that one bad record costs its own seat and not the rest
        // of the table.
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
                // The item bar is added only to a new panel; a panel that is kept already has one
                // from when it was made here.
                panel->addItemBar(info.getItemBar(), s ? s->itemBarPath() : "", false,
                                  s ? s->serverTime() : "");
            }
            panel->setVisible(true);
            fillPanel(*panel, user);
            if (auto seat = seatOf(*panel)) panel->setChildIndex(seat.get(), 0);
            occupied.insert(p);
            setOwnerIcons(*panel);
        } catch (const std::exception& e) {
            trace(std::string("binh: a seat was not laid out: ") + e.what());
        }
    }
    // Player number 0 marks a viewer, who owns no hand.
    if (!localIsPlayer() && guiProcess_) guiProcess_->MPlayerNo = 0;
    // Slot 1 is the bottom, so the walk starts at the local position. With 4 seats and the local
    // player at 3, q runs 3, 4, 1, 2 while k runs 1 to 4. A viewer without a valid position starts
    // at 1.
    int q = localPosition();
    if (q < 1 || q > seats) q = 1;
    for (int k = 1; k <= seats; ++k) {
        try {
            auto panel = panelAt(q);
            // Both are asked for: a panel whose position is not in occupied belongs to someone who
            // no longer sits there, and the other branch removes it.
            if (occupied.count(q) && panel) {
                listDisplayObjects.push_back(panel);
                panel->IndexStartFromMe = k;
                ArrangePositionElements(*panel, k);
            } else if (auto button = positionButton(q)) {
                games::SeatTable::placeAt(*button, slot(k), false);
                // Hidden only until the last pass, which shows what was collected; setLockBoard
                // then has the final word on the buttons.
                button->setVisible(false);
                setPositionState(q, stateForFreeSeat());
                listDisplayObjects.push_back(button);
                if (panel) removeChild(panel);
            }
        } catch (const std::exception& e) {
            trace(std::string("binh: a seat was not laid out: ") + e.what());
        }
        // Wraps from the last position back to 1: with 4 seats, 4 % 4 + 1 is 1.
        q = q % seats + 1;
    }
    for (size_t i = 0; i < listDisplayObjects.size(); ++i) {
        auto& object = *listDisplayObjects[i];
        object.setVisible(true);
        if (auto* panel = dynamic_cast<host::SeatPanel*>(&object))
            if (auto seat = seatOf(*panel)) seat->refreshBoxCardsForChi(panel->IndexStartFromMe);
        // The slot number is the place in the list, which equals the k of the walk as long as no
        // position was left out of the list.
        games::SeatTable::placeAt(object, slotFor(object, static_cast<int>(i) + 1), hasEffect);
    }
    if (guiProcess_) {
        if (s && !localIsPlayer() && !s->MyInfo().isPlaying()) guiProcess_->anHetCacButtons();
        guiProcess_->clearUIWhenUserStandUp();
    }
    setLockBoard(s && s->isLocked());
    if (s) {
        s->enableCompoSettings(s->MyInfo().isPlaying());
        // The count is of the users passed in, so it includes entries that were skipped above.
        if (guiProcess_ && static_cast<int>(players.size()) < s->minPlayer())
            guiProcess_->stopTimerForNewMatchDefaultBoard();
    }
    clearUserSeat();
}

// Seats one newcomer without moving the others. Nothing is made when the position already has a
// panel, so a repeated call does not double it.
void BinhXapXam::addUserSit(double userId) {
    if (!initialised_) initialise();
    auto* s = session();
    if (!s) return;
    if (auto user = s->getUser(userId)) {
        const host::UserInfo info(user);
        const int p = info.position();
        const int seats = seatCount();
        if (p >= 1 && info.isPlayer() && p <= seats && !panelAt(p)) {
            auto panel = makePanel(p);
            if (panel) {
                // Puts the panel just above the bottom child; the min keeps the index valid when
                // the panel is the only child.
                setChildIndex(panel.get(), std::min(1, numChildren() - 1));
                fillPanel(*panel, user);
                panel->StopClock();
                if (s->listFriendID().find("," + idText(userId) + ",") != std::string::npos)
                    panel->EnableIconInviteFriend(false);
                setOwnerIcons(*panel);
                int q = localPosition();
                if (q < 1 || q > seats) q = 1;
                // Walks from the local position until the new panel turns up, and the steps taken
                // give its slot. With 4 seats, the local player at 3 and the newcomer at 1, q goes
                // 3, 4, 1, so the slot is 3.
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
        } else if (p > seats) {
            trace("binh: no seat for position " + std::to_string(p));
        }
    }
    // Runs whenever there is a session, even if no panel was added above.
    if (guiProcess_) guiProcess_->startTimerForNewMatchDefaultBoard();
    setLockBoard(s->isLocked());
}

// Takes a leaving user's panel away and puts the seat button in its place. The card widget may
// stay behind on the table, so that the cards remain in view. The user's record is read first and
// dropped from the board only at the end.
void BinhXapXam::userLeaveGame(double userId, int32_t position) {
    if (!initialised_) initialise();
    auto* s = session();
    // When the local user leaves, the arranging mask, the countdown and the clocks of all panels
    // stop having a meaning and are put out.
    if (s && myId() == userId) {
        hideMaskOnArrange();
        if (hasCountDown()) {
            mcTimerCountDown()->setVisible(false);
            if (auto text = mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
                text->setText("");
        }
        for (int p = 1; p <= SLOTS; ++p)
            if (auto panel = panelAt(p)) panel->StopClock();
    }
    const auto* record = guiProcess_ ? guiProcess_->mainBoard.getUserById(userId) : nullptr;
    // The widget stays when the record says isAvailable, and also when there is no record to ask.
    const bool widgetStays = !record || record->isAvailable;
    if (!record) trace("Extra Error userLeaveGame");
    auto panel = getCompoUserInfoPlayByUserId(userId);
    // Falls back on the position given by the caller when no panel carries the user's id.
    if (!panel) panel = panelAt(position);
    if (panel) {
        const int seatPosition = panel->PositionSeat;
        // The slot is worked out while the panel still exists, so that the button lands exactly
        // where the panel was.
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
            // The widget moves from the panel to the table, so its place is turned into table
            // coordinates first: with the panel at x 200, scale 0.5, and the seat at x 10, it goes
            // to 205.
            seat->setX(panel->x() + seat->x() * scale);
            seat->setY(panel->y() + seat->y() * scale);
            seat->setScaleX(0.7);
            seat->setScaleY(0.7);
            // The player number goes along, because the panel that held it is removed next.
            seat->NoPlayer = panel->NoPlayer();
            addChildAt(seat, std::min(1, numChildren()));
        }
        removeChild(panel);
    }
    if (s) setLockBoard(s->isLocked());
    // Last, because record came from this board and the steps above still needed what it said.
    if (guiProcess_) guiProcess_->mainBoard.userExit(userId);
}

// Sets what the seat buttons offer and, when the room's "isolo" variable is truthy, lays the table
// out for two facing players. Before the layout, or without a session or a joined room, it does
// nothing.
void BinhXapXam::setLockBoard(bool isLocked) {
    if (!initialised_) return;
    auto* s = session();
    if (!s) return;
    auto room = s->joinedRoom();
    if (!room) return;
    const auto* soloVar = room->getVariable("isolo");
    const bool solo = soloVar && runtime::wire::truthy(*soloVar);
    const bool owner = localIsOwner();
    const bool player = localIsPlayer();
    // A lock holds for everyone but the owner. Otherwise a player is offered INVITE and a viewer
    // SIT, so an owner who plays in a locked room still sees INVITE.
    const int state = isLocked && !owner ? host::PositionState::LOCK
                      : player           ? host::PositionState::INVITE
                                         : host::PositionState::SIT;
    const int seats = seatCount();
    for (int p = 1; p <= seats; ++p) {
        auto button = positionButton(p);
        if (!button) continue;
        // In solo all buttons are hidden here, and the one for a missing opponent is shown again
        // below.
        button->setVisible(!solo && !panelAt(p));
        setPositionState(p, state);
    }
    if (solo) {
        int placed = 0, last = 0, lastSlot = 0;
        for (int p = 1; p <= seats; ++p) {
            auto panel = panelAt(p);
            if (!panel || !positionButton(p)) continue;
            // The bottom slot goes to the local user if playing; a viewer sees the owner there.
            // The other player gets slot 3.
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
            // The free seat is two positions on from the one taken: with 4 seats, 1 gives 3, and 3
            // gives 5, which wraps to 1. With nobody seated, position 2 is offered.
            int opposite = 2;
            if (placed > 0) {
                opposite = last + 2;
                if (opposite > seats) opposite -= seats;
            }
            auto button = positionButton(opposite);
            if (button && !panelAt(opposite)) {
                // The button takes the slot facing the seated player: 3 if that player is at the
                // bottom or nobody sits, else 1.
                const auto at = slot(placed == 0 || lastSlot == 1 ? 3 : 1);
                games::SeatTable::placeAt(*button, at, false);
                setPositionState(opposite, state);
                button->setVisible(true);
            }
        }
    }
    s->updateSoloBoard(idText(room->getId()), solo);
}

void BinhXapXam::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    // The old owner is cleared before the new one is set, so if both ids are the same the mark
    // stays on.
    if (auto panel = getCompoUserInfoPlayByUserId(previousOwnerId)) panel->setIsOwner(false);
    if (auto panel = getCompoUserInfoPlayByUserId(newOwnerId)) panel->setIsOwner(true);
    // All panels are gone through, since a change of the local user's ownership alters the icons
    // on everyone's panel.
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p)) setOwnerIcons(*panel);
}

// Refreshes only the coins and the level; the other fields stay as fillPanel left them.
void BinhXapXam::updateCompoUserInfoPlay(double userId) {
    auto* s = session();
    if (!s) return;
    auto user = s->getUser(userId);
    auto panel = getCompoUserInfoPlayByUserId(userId);
    if (!user || !panel) return;
    const host::UserInfo info(user);
    panel->setCoin(info.coin());
    panel->Level = info.levelUser();
}

// Prepares the card rows for a deal: a box for each numbered player, and for the local player two
// more rows, upright and horizontal, that can be arranged. It uses guiProcess_ without a check, so
// the controller must exist.
void BinhXapXam::initBoxCards(bool viewerOnly) {
    auto& gui = *guiProcess_;
    auto* s = session();
    const auto* me = s ? gui.mainBoard.getUserById(myId()) : nullptr;
    // Viewers get 0. As panels numbered 0 are skipped in the loop, no panel then matches and no
    // owner rows are made.
    gui.MPlayerNo = me && !viewerOnly ? me->playerNo : 0;
    const int seats = seatCount();
    for (int p = 1; p <= seats; ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = seatOf(*panel);
        if (!seat) continue;
        seat->initBoxCards(gui.OSpace + 5, BoBaiID, panel->NoPlayer(), &cardPool);
        if (panel->NoPlayer() != gui.MPlayerNo) continue;
        // Brings the local player's panel to the front. The loop goes by position and not by child
        // index, so this reordering does not disturb it.
        setChildIndex(panel.get(), numChildren() - 1);
        OwnerHooks hooks;
        // The hooks read the controller when called, so they follow later changes of the player
        // number and the sorted state.
        hooks.playerNo = [this] { return guiProcess_->MPlayerNo; };
        hooks.isSorted = [this] { return guiProcess_->IsSorted; };
        hooks.sendArrangement = [this](const std::string& text) {
            // Once time is out, no further arrangement is sent.
            if (!isTimeOut) XapXamRequests::sendListCardBinh(guiProcess_->MPlayerNo, text);
        };
        hooks.playSound = [this](int frame) { playSound(frame); };
        hooks.setStatusChiButtons = [this] { setStatusChiButtons(); };
        hooks.autoSelectNextCardToChi = [this] { guiProcess_->autoSelectNextCardToChi(); };
        // Pointer events are taken from the whole stage if there is one, so that a drag can leave
        // the card row; otherwise from the module itself.
        hooks.pointerArea = [this]() -> runtime::EventDispatcher* {
            if (auto* st = stage()) return st;
            return this;
        };
        // The row of the previous deal is emptied, and whatever is left in the container removed,
        // before a new row is built on it.
        if (gui.CardOwner) gui.CardOwner->RemoveAll();
        while (seat->OwnerCards_mc->numChildren() > 0) seat->OwnerCards_mc->removeChildAt(0);
        gui.CardOwner = std::make_unique<BoxCardsOwner>(seat->OwnerCards_mc, gui.MSpace + 28,
                                                        &cardPool, BoBaiID, hooks);
        gui.CardOwner->WCARD = 175;
        gui.CardOwner->HCARD = 230;
        if (gui.HorizontalCardOwner) gui.HorizontalCardOwner->RemoveAll();
        while (seat->HorizontalOwnerCards_mc->numChildren() > 0)
            seat->HorizontalOwnerCards_mc->removeChildAt(0);
        // The hooks were copied into the first row, so this second and last use may move them.
        gui.HorizontalCardOwner = std::make_unique<BoxCardsOwner>(
            seat->HorizontalOwnerCards_mc, gui.MSpace + 28, &cardPool, BoBaiID, std::move(hooks));
        gui.HorizontalCardOwner->WCARD = 105;
        gui.HorizontalCardOwner->HCARD = 140;
        // The arranging board is handed over first, because CreateBoxCardBinh is called on the row
        // that holds it.
        gui.HorizontalCardOwner->boxCardBinh = gui.makeArrangeBoard();
        gui.HorizontalCardOwner->CreateBoxCardBinh();
        seat->HorizontalOwnerCards_mc->setButtonMode(true);
    }
}

}  // namespace binh
