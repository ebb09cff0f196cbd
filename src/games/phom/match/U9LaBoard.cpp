/*
 * Keeps the match records and the table's view in step for server lists, eats and meld changes. A
 * player list or card snapshot is first decoded into entries, which then drive both the inherited
 * records and the seats. A player who has left is drawn through a separate seat view kept per
 * position, so most operations look for a live panel first and fall back to that view. A local eat
 * or meld change sends its request from here, and the eat also updates the hand, discards and
 * melds without waiting for a reply.
 */
#include "games/phom/match/U9LaBoard.h"

#include <algorithm>

#include "games/phom/protocol/U9LaRequests.h"
#include "games/phom/protocol/U9LaWire.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/RuleCodes.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/GameServices.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace u {

// Keeps plain addresses and owns none of the three, so each must outlive the board. The other
// methods use these pointers without a null check.
void U9LaBoard::attach(U9LaTable& table, const host::GameServices& services,
                       U9LaRequests& requests) {
    table_ = &table;
    services_ = &services;
    requests_ = &requests;
}

// A watcher has no player number, so 0 means that no hand on this table belongs to the local user.
bool U9LaBoard::localPlays() const {
    return table_->MPlayerNo > 0;
}

void U9LaBoard::updatePlayerInfo(const nlohmann::json& list) {
    if (!list.is_array()) return;
    auto& table = *table_;
    const auto entries = U9LaWire::playerEntries(list);
    const auto& session = services_->session;
    const int maxPlayer = session.hasSession() ? services_->board.maxPlayer() : MAX_PLAYERS;
    // The records are updated before the panels, because the loop below skips an entry whose
    // player number they do not hold.
    applyPlayerList(entries, maxPlayer);
    const int mine = session.hasSession() ? session.MyInfo().position() : -1;
    for (const auto& entry : entries) {
        if (!getUserByPlayerNo(entry.playerNo)) continue;
        auto panel =
            entry.position >= 1 && entry.position <= 4 ? table.panelAt(entry.position) : nullptr;
        // The seat still shows this user. One who left gets player number 0 on the panel, and a
        // seat view at the same spot takes over their cards.
        if (panel && panel->UserId == entry.userId) {
            panel->UserId = entry.userId;
            panel->setNoPlayer(entry.left ? 0 : entry.playerNo);
            panel->PositionSeat = entry.position;
            if (entry.left)
                table.addCardOut(entry.position, panel->x(), panel->y(), panel->IndexStartFromMe);
        } else if (panel) {
            // Somebody else now sits at this position, so the player's cards go to a seat view
            // placed where that panel stands.
            table.addCardOut(entry.position, panel->x(), panel->y(), panel->IndexStartFromMe);
        } else if (entry.position >= 1 && entry.position <= 4) {
            // With no panel to copy the index from, it is counted by walking the positions 1 to 4
            // in a ring from the own one. From 3 to 2 the walk is 3, 4, 1, 2: three steps, so
            // index 4, while the own position gives 1. Without a known own position the count
            // starts at 1.
            int p = mine > 0 ? mine : 1, steps = 0;
            while (p != entry.position && steps < 4) {
                p = p >= 4 ? 1 : p + 1;
                ++steps;
            }
            if (auto button = table.positionButton(entry.position))
                table.addCardOut(entry.position, button->x(), button->y(), 1 + steps);
        }
    }
}

void U9LaBoard::addCardsToBoxCard(const nlohmann::json& list) {
    auto& table = *table_;
    const auto entries = U9LaWire::playerEntries(list);
    totalPlayer = static_cast<int32_t>(entries.size());
    const auto& session = services_->session;
    // Without a session the id is -1, so that no real entry is taken for the local user.
    const double me = session.hasSession() ? session.myUserId() : -1;
    for (const auto& entry : entries) {
        const auto* user = getUserById(entry.userId);
        auto panel = table.getCompoUserInfoPlayByUserId(entry.userId);
        auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
        const bool own = entry.userId == me && localPlays();
        // A panel alone is not enough: if the record says that the player is no longer available,
        // the cards are drawn in the seat view of that position.
        if (panel && seat && user && user->isAvailable) {
            const int index = panel->IndexStartFromMe;
            seat->changeCardDirection();
            if (auto* melds = seat->getBoxCardsPhom(); melds && !entry.phoms.empty()) {
                if (own) {
                    melds->AddPhomAnsOfOwnUser(entry.phoms, index);
                    melds->showAllGaOfOwnUser();
                } else {
                    melds->AddPhomAnsOfAnotherUser(entry.phoms, index);
                    melds->showAllGa(index);
                }
            }
            if (auto* down = seat->getBoxCardsDown()) {
                down->AddCards(entry.cardsDown);
                // The seat is aligned after the discards are in, and the row is arranged last
                // within that layout.
                seat->alignUI();
                down->arrangeCardsInBoxCardDown();
            }
            if (own) {
                // Only the own hand goes to the owner's box, which is closed up after filling.
                // Others' remaining cards go to the ordinary box, and a player who left gets none.
                if (auto* hand = seat->getBoxCardOwner()) {
                    hand->AddCards(entry.cardsRemain);
                    hand->Defragment();
                }
            } else if (!entry.left) {
                if (auto* hand = seat->getBoxCards()) hand->AddCardsForMobile(entry.cardsRemain);
            }
            if (user->IsHaPhom) table.effectHandler().effectHaPhom(user->playerNo);
        } else if (auto out = table.cardOut(entry.position)) {
            out->initBoxCards(U9LaConstants::HSpace, U9LaConstants::OSpace, table.BoBaiID, false,
                              !localPlays(), out->indexStartFromMe, 0);
            if (auto* down = out->getBoxCardsDown()) down->AddCards(entry.cardsDown);
            out->alignUIForCardOut(out->indexStartFromMe);
        }
    }
    // The records take the snapshot last, so the availability and laid-down marks read in the loop
    // are those from before it.
    applyCardSnapshot(entries);
}

void U9LaBoard::MoveStarUI(int playerNo) {
    auto& table = *table_;
    auto& lookups = table.getterFunctionsHandler();
    // Visits every player number and hides the star on all but the given one, so no star stays
    // behind from the previous turn. A number that matches nobody, such as 0, clears them all.
    for (int k = 1; k <= table.seatCount(); ++k) {
        if (auto panel = lookups.getCompoUserInfoPlayByPlayerNo(k)) {
            auto seat = GetterFunctionsHandler::seatOf(*panel);
            if (!seat) continue;
            if (k == playerNo && panel->NoPlayer() != 0)
                seat->showStar();
            else
                seat->star_mc()->setVisible(false);
        } else if (auto out = table.cardOut(getPositionByPlayerNo(k))) {
            if (k == playerNo)
                out->showStar();
            else
                out->star_mc()->setVisible(false);
        }
    }
}

namespace {
// A player's discard row: the seat's while the player has a panel and is still in, else the
// one of the seat view the player left.
BoxCards* discardRow(U9LaTable& table, const U9LaUser& user) {
    auto panel = table.getterFunctionsHandler().getCompoUserInfoPlayByPlayerNo(user.playerNo);
    if (panel && user.isAvailable) {
        auto seat = GetterFunctionsHandler::seatOf(*panel);
        return seat ? seat->getBoxCardsDown() : nullptr;
    }
    auto out = table.cardOut(user.position);
    return out ? out->getBoxCardsDown() : nullptr;
}
}  // namespace

// Moves the last discard from one player to another, in the records first and then in the rows on
// screen. Nothing happens when both numbers are equal, the giver is unknown or the giver has no
// recorded discard.
void U9LaBoard::MoveCardUI(int fromPlayer, int toPlayer) {
    auto& table = *table_;
    auto* from = getUserByPlayerNo(fromPlayer);
    if (!from || from->listCardsDown.empty() || fromPlayer == toPlayer) return;
    const int moved = from->listCardsDown.back();
    from->listCardsDown.pop_back();
    auto* to = getUserByPlayerNo(toPlayer);
    if (to) to->listCardsDown.push_back(moved);
    int card = moved;
    // The card taken off the visible row is the one shown at the receiver, even if the record
    // named another. If the giver has no row at all, the recorded card is used, and an empty row
    // ends the move with only the records changed.
    if (auto* row = discardRow(table, *from)) {
        if (row->Cards_.empty()) return;
        card = row->RemoveLast();
    }
    if (!to) return;
    if (auto* row = discardRow(table, *to)) {
        row->AddDownCard(card, false);
        row->arrangeCardsInBoxCardDown();
    }
}

// Runs only on the own turn, with exactly two hand cards selected and a known previous player. The
// request goes out first, then the same eat is played out locally.
void U9LaBoard::anGa() {
    auto& table = *table_;
    auto* own = table.CardOwner();
    auto* me = getUserByPlayerNo(table.MPlayerNo);
    auto* previous = getUserByPlayerNo(previousPlayer);
    if (currentPlayer != table.MPlayerNo || !me || !own || own->cardSelectedForAnGa.size() != 2 ||
        !previous)
        return;
    auto& c = table.displayController();
    c.anphom_btn()->setVisible(false);
    // A copy, because the same two cards are still needed after they have been removed from the
    // hand.
    const Cards two = own->cardSelectedForAnGa;
    requests_->sendAnPhom(table.MPlayerNo, previousPlayer, two, previousCard, startMatchTime);

    auto& lookups = table.getterFunctionsHandler();
    if (auto panel = lookups.getCompoUserInfoPlayByPlayerNo(table.MPlayerNo)) {
        const bool isK = previousCard >= 48 && previousCard <= 51;
        // Both counts are taken before the eaten card leaves the previous player's discards, and
        // the choice of chat line depends on that.
        const size_t mine = me->listCardsDown.size(), theirs = previous->listCardsDown.size();
        std::string key;
        // With the K rule on, ids 48 to 51 get their own line only when the eater has 3 or more
        // discards or the other player has 1 to 3. With 2 and 0 the key stays empty and nothing is
        // said. Any other card gives "AnGa" at 2 own discards and "AnChot" at 3.
        if (isK && RuleCodes::hasRuleCaK(table.roomRules())) {
            if (mine >= 3 || (theirs >= 1 && theirs <= 3)) key = "AnK";
        } else {
            key = mine < 3 ? "AnGa" : "AnChot";
        }
        if (!key.empty()) panel->AppendChat(table.configText(key));
    }
    own->RemoveCards(two);
    me->removeCardFromListCardPlay(two);

    if (auto* row = lookups.getBoxCardsDown(previousPlayer)) {
        row->RemoveLast();
        row->arrangeCardsInBoxCardDown();
    } else if (auto out = table.cardOut(previous->position)) {
        if (auto* leftRow = out->getBoxCardsDown()) leftRow->RemoveLast();
    }
    previous->removeCardFromListCardDown(-1);

    Cards cards{previousCard};
    cards.insert(cards.end(), two.begin(), two.end());
    Phom meld(-1, previousCard, -1, cards, false, {});
    // The display order is changed on a clone, so the recorded meld keeps the eaten card first and
    // the two hand cards after it.
    Phom shown = meld.clone();
    shown.changeCardAnToThirdPosition();
    if (auto* area = lookups.getBoxCardsPhom(table.MPlayerNo))
        area->AddPhomAnOfOwnUser(shown, lookups.getIndexStartFromMe(table.MPlayerNo));
    me->addPhomAn(meld);
    table.effectHandler().EffectAnPhom(table.MPlayerNo);

    auto& change = c.doiphom_btn();
    // Checked after the hand has lost its two cards and the new meld is recorded, so that this eat
    // counts in the answer.
    change->setVisible(U9LaRule::checkCanChangePhom(me->listCardPlay, me->listPhoms, me->IsHaPhom,
                                                    hasRuleAnLao(table.roomRules())));
    table.addChild(change);
    c.alignButtons();
    if (auto draw = c.nhanBai_btn()) c.enableButton(*draw, false);
}

// Finds the meld to change by the first card taken out, then asks the server for it with its new
// cards. For a meld 4, 5, 6, 7 with 7 out and 3 in, the request carries 4, 5, 6, 3. The hand and
// the records stay as they are here, and the first two arguments are not used.
void U9LaBoard::callbackChangePhom(const Cards&, const std::vector<Phom>&, const Cards& takenOut,
                                   const Cards& putIn) {
    const auto* me = getUserByPlayerNo(table_->MPlayerNo);
    if (!me || takenOut.empty()) return;
    const auto it = std::find_if(me->listPhoms.begin(), me->listPhoms.end(), [&](const Phom& p) {
        return PhomUtils::holds(p.listCards(), takenOut.front());
    });
    if (it == me->listPhoms.end()) return;
    Cards cards;
    for (int c : it->listCards())
        if (!PhomUtils::holds(takenOut, c)) cards.push_back(c);
    cards.insert(cards.end(), putIn.begin(), putIn.end());
    // An exchange needs cards both ways, so with nothing put in no request is sent.
    if (!takenOut.empty() && !putIn.empty())
        requests_->sendDoiPhom(it->id(), cards, startMatchTime);
}

void U9LaBoard::highLightCardsFromList() {
    auto& table = *table_;
    auto* own = table.CardOwner();
    if (!own || listCardPhomToDown.empty()) return;
    own->highlightCards(listCardPhomToDown);
    // Automatic selection is off while the cards are pressed one by one, so that a press affects
    // just the card meant. It is switched on again afterwards, whatever it was before.
    own->AutoSelectOtherCard = false;
    Cards pressed;
    for (int c : listCardPhomToDown) {
        // A card listed twice is pressed once: 8, 9, 8 gives presses on 8 and 9.
        if (PhomUtils::holds(pressed, c)) continue;
        pressed.push_back(c);
        own->pressCard(c);
    }
    own->AutoSelectOtherCard = true;
    if (auto* area = table.getterFunctionsHandler().getBoxCardsPhom(table.MPlayerNo))
        area->highlightCards(listCardPhomToDown);
}

// Makes room for the own melds by moving the hand to their right. It applies only to the panel
// with index 1 while the local user plays, and with no melds shown the hand stays where it is.
void U9LaBoard::alignBoxCardsPhomAnShowGa(int playerNo) {
    auto& lookups = table_->getterFunctionsHandler();
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel || panel->IndexStartFromMe != 1 || !localPlays()) return;
    auto seat = GetterFunctionsHandler::seatOf(*panel);
    auto* area = seat ? seat->getBoxCardsPhom() : nullptr;
    if (!area || area->listPhoms.empty()) return;
    const auto& box = seat->boxCardsPhom_mc();
    // With the meld box at 20, an area 90 wide and a gap of 10, the hand starts at 120. The cards
    // are then laid out again from there.
    seat->ownerCards_mc()->setX(box->x() + area->areaWidth() + area->horizonSpaceBetweenOwnerCardAndPhoms);
    if (auto* own = seat->getBoxCardOwner()) own->Defragment();
}

}  // namespace u
