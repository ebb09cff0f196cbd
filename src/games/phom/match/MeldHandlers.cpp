/*
 * Applies five kinds of match message to the table: an eat, a lay-down, cards sent onto melds, a
 * change of meld and the remaining cards at the end. In each handler parsePackage fills the
 * fields, and accept then brings the shared board model, the card rows and the buttons into line
 * with them. The model and the view hold separate copies of the cards, so nearly each step is done
 * once for each. Three of the accepts also split on whether the acting player is the local one,
 * whose real cards are known, or another, for whom the table keeps a number of backs. Redrawn
 * melds take their chicken counts from the area before it is emptied.
 */
#include "games/phom/match/MeldHandlers.h"

#include <algorithm>

#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaCommand.h"
#include "games/phom/protocol/U9LaJSONKeys.h"
#include "games/phom/protocol/U9LaWire.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "games/shared/table/TurnPrompt.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;
using K = U9LaJSONKeys;
using A = U9LaConstants;

namespace {

// A MPlayerNo of 0 or less means that no local player is seated, so a playerNo of 0 never matches
// a MPlayerNo of 0.
bool localIs(const U9LaTable& t, int playerNo) {
    return t.MPlayerNo > 0 && playerNo == t.MPlayerNo;
}

// Melds of a list; none when the key holds no list.
std::optional<std::vector<Phom>> meldList(const nlohmann::json& content, const char* key) {
    const auto& v = wire::member(content, key);
    // No list and an empty list differ: for a lay-down, nullopt makes accept return at once, while
    // an empty list is a lay-down without melds.
    if (!v.is_array()) return std::nullopt;
    return U9LaWire::phoms(v);
}

// Entries that could not be read are dropped, so the result can be shorter than the list in the
// message, or empty; nullopt still means that the list itself could not be read.
std::optional<std::vector<PhomGuiNoi>> sentList(const nlohmann::json& content, const char* key) {
    auto list = U9LaWire::guiNoiListFromJSON(wire::member(content, key));
    if (!list) return std::nullopt;
    std::vector<PhomGuiNoi> out;
    for (auto& e : *list)
        if (e) out.push_back(*e);
    return out;
}

// The chicken count of the first earlier meld holding the meld's eaten card.
int carriedGa(const Phom& meld, const std::vector<std::shared_ptr<Phom>>& before) {
    // Null entries are skipped, and a meld that matches no earlier one starts at 0.
    for (const auto& old : before)
        if (old && BoxCardsPhom::checkCardExistInPhom(meld.cardAnId(), *old)) return old->numGa();
    return 0;
}

// The melds that replace an area's, each keeping the chicken count of the area's earlier meld
// that held its eaten card; the area, where there is one, emptied for them.
std::vector<Phom> meldsKeepingGa(BoxCardsPhom* area, std::vector<Phom> melds) {
    // Copying the shared pointers keeps the old melds alive past RemoveAll, so that carriedGa can
    // still read their counts below.
    std::vector<std::shared_ptr<Phom>> before;
    if (area) {
        before = area->listPhoms;
        area->RemoveAll();
    }
    // Every meld's count is overwritten: without an area there is nothing to carry, and all of
    // them become 0.
    for (auto& m : melds)
        m.setNumGa(carriedGa(m, before));
    return melds;
}

// The draw button offered to the next player when that turn starts with an eat or a draw.
void offerDraw(U9LaTable& t, int nextPlayer) {
    // The button is set both ways, so one left on from an earlier turn goes off when another
    // player is next.
    if (auto draw = t.displayController().nhanBai_btn())
        t.enableButton(*draw, t.MPlayerNo == nextPlayer);
}

// The own hand placed right of the own melds.
void placeOwnHand(U9LaTable& t) {
    auto seat = t.getterFunctionsHandler().getUserSeatByPlayerNo(t.MPlayerNo);
    auto* area = seat ? seat->getBoxCardsPhom() : nullptr;
    if (!seat || !area) return;
    // The meld area's width is read here, so the melds must be drawn before this runs. With the
    // area at x 100, a width of 120 and a gap of 20, the hand starts at 240.
    seat->ownerCards_mc()->setX(seat->boxCardsPhom_mc()->x() + area->areaWidth() +
                                area->horizonSpaceBetweenOwnerCardAndPhoms);
    if (auto* own = seat->getBoxCardOwner()) own->Defragment();
}

}  // namespace

Cards findItemNotExistArray(const Cards& from, const Cards& other) {
    Cards out;
    for (int c : from)
        if (!PhomUtils::holds(other, c)) out.push_back(c);
    return out;
}

// --- the eat ---

void AnPhomHandler::parsePackage(const nlohmann::json& content) {
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    // A meld that cannot be read leaves this empty, and accept then changes nothing.
    phom = U9LaWire::phomFromJSON(wire::member(content, K::PHOM));
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    currentUserKeepStar = wire::looseInt32(wire::at(content, K::CURRENT_USER_KEEP_STAR));
    previousUserKeepStar = wire::looseInt32(wire::at(content, K::PREVIOUS_USER_KEEP_STAR));
    numGa = U9LaWire::cardCount(content, K::NUM_GA);
    numK = U9LaWire::cardCount(content, K::NUM_K);
    anKVong = U9LaWire::cardCount(content, K::ANK_VONG);
    isAnChot = wire::truthy(content, K::IS_AN_CHOT);
}

// For the local player the meld is already on the table, so it is only updated with the confirmed
// one. For another player the whole move is played out here: two backs leave the hand, the meld
// appears, and the eaten card leaves the discards.
void AnPhomHandler::accept() {
    if (!phom) return;
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    b.nextAction = nextAction;
    b.isAlreadyDownCard = false;
    b.userCurrentKeepStar = currentUserKeepStar;
    b.userPreviousKeepStar = previousUserKeepStar;
    // The meld's own player number is that of the player who lost the card, not of the eater, who
    // is playerNo.
    const int eatenFrom = phom->playerNo();
    auto* area = lookups.getBoxCardsPhom(playerNo);

    if (localIs(t, playerNo)) {
        if (auto* me = b.getUserByPlayerNo(playerNo)) me->updatePhom(*phom);
        if (area) area->updatePhom(*phom);
        if (auto draw = c.nhanBai_btn()) {
            // Off first, and on again only for EAT_OR_GET. The test reads currentPlayer as it was
            // before this message, because the eater is stored there only further down.
            t.enableButton(*draw, false);
            if (nextAction == A::EAT_OR_GET) t.enableButton(*draw, b.currentPlayer == t.MPlayerNo);
        }
        raiseChangePhomDialog(t);
        if (nextAction == A::HA_PHOM) {
            t.enableButton(*c.haphom_btn(), true);
            t.enableButton(*c.sort_btn(), false);
        }
        b.MoveStarUI(currentUserKeepStar);
        b.MoveCardUI(previousUserKeepStar, eatenFrom);
        b.currentPlayer = playerNo;
        t.enableTimer(playerNo);
        // The two counts are shown as one sum: numGa 1 and numK 1 give 2. An eat marked isAnChot
        // shows none.
        if (!isAnChot && area) area->showGaOfOwnUser(*phom, numGa + numK);
        return;
    }

    // The row gives up two backs and the model below drops two cards as well, so that both keep
    // the same hand size; the third card of the meld is the eaten one.
    if (auto* row = lookups.getBoxCards(playerNo)) {
        row->RemoveLastForMobile();
        row->RemoveLastForMobile();
    }
    if (auto* eater = b.getUserByPlayerNo(playerNo)) {
        eater->removeCardFromListCardPlayForOtherPlayers(2);
        eater->addPhomAn(*phom);
    }
    const int index = lookups.getIndexStartFromMe(playerNo);
    if (area) area->AddPhomAnOfAnotherUser(*phom, index);
    auto* from = b.getUserByPlayerNo(eatenFrom);
    if (from) from->removeCardFromListCardDown(-1);
    if (auto panel = lookups.getCompoUserInfoPlayByPlayerNo(playerNo)) {
        std::string key;
        // The order decides when several values are set: a positive anKVong wins over the rest,
        // and numGa counts only without isAnChot. With anKVong 0, numGa 1 and isAnChot true the
        // key is "AnChot"; with all three unset no chat line appears.
        if (anKVong > 0)
            key = "AnK";
        else if (numGa > 0 && !isAnChot)
            key = "AnGa";
        else if (isAnChot)
            key = "AnChot";
        if (!key.empty()) {
            panel->AppendChat(t.configText(key));
            // Heard only by the player whose card was eaten.
            if (localIs(t, eatenFrom)) t.playSound(A::SOUND_ANGA_CHOT_K);
        }
    }
    // A positive anKVong opens this as well, but the number shown is still numGa + numK.
    if ((numGa > 0 || anKVong > 0) && !isAnChot && lookups.getUserSeatByPlayerNo(playerNo) && area)
        area->showGa(*phom, numGa + numK, index);
    // The eaten card comes off the discard row of the player who laid it. If the lookup finds no
    // row, the one kept for that player's position is tried, and fromRow is set to it so that the
    // arranging below works on whichever row was found.
    BoxCards* fromRow = lookups.getBoxCardsDown(eatenFrom);
    if (fromRow) {
        fromRow->RemoveLast();
    } else if (from) {
        if (auto out = t.cardOut(from->position))
            if ((fromRow = out->getBoxCardsDown())) fromRow->RemoveLast();
    }
    b.MoveCardUI(previousUserKeepStar, eatenFrom);
    // Arranged only after the eaten card is gone and MoveCardUI has run, so the layout fits what
    // the row holds at the end of the move.
    if (fromRow) fromRow->arrangeCardsInBoxCardDown();
    b.MoveStarUI(currentUserKeepStar);
    b.currentPlayer = playerNo;
    t.enableTimer(playerNo);
}

// --- the lay-down ---

std::vector<Phom> HaPhomHandler::reArrangeListPhomByCardAn(const std::vector<Phom>& melds) {
    // Two passes keep the order inside each group: eaten-card ids of -1, 12, -1, 30 come out as
    // 12, 30, -1, -1. An id of 0 counts as an eaten card.
    std::vector<Phom> out;
    for (const auto& m : melds)
        if (m.cardAnId() >= 0) out.push_back(m);
    for (const auto& m : melds)
        if (m.cardAnId() < 0) out.push_back(m);
    return out;
}

void HaPhomHandler::parsePackage(const nlohmann::json& content) {
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    nextPlayer = wire::looseInt32(wire::at(content, K::NEXT_PLAYER));
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    phoms = meldList(content, K::PHOM);
    // A missing send list is treated as an empty one and merely leaves the send button off,
    // whereas missing melds stop accept altogether.
    sendable = sentList(content, K::PHOM_LIST).value_or(std::vector<PhomGuiNoi>{});
    isEndMatch = wire::truthy(content, K::IS_END_MATCH);
}

// A refused message never reaches accept, so the board still holds the state from before it. That
// state, not the parsed fields, tells whether the local player's lay-down is still due; if the
// turn has moved on, nothing happens.
void HaPhomHandler::refused() {
    auto& t = m_.table;
    auto& b = m_.board;
    if (t.MPlayerNo <= 0 || b.currentPlayer != t.MPlayerNo || b.nextAction != A::HA_PHOM) return;
    b.highLightCardsFromList();
    auto& c = t.displayController();
    t.enableButton(*c.haphom_btn(), true);
    t.addChild(c.haphom_btn());
}

void HaPhomHandler::accept() {
    if (!phoms) return;
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    b.nextAction = nextAction;
    // Ordered once here, so that the drawn area and the model list the melds in the same order.
    const std::vector<Phom> melds = reArrangeListPhomByCardAn(*phoms);
    const bool mine = localIs(t, playerNo);
    auto* own = t.CardOwner();
    auto* me = b.getUserByPlayerNo(t.MPlayerNo);
    if (mine) {
        t.enableButton(*c.doiphom_btn(), false);
        t.enableButton(*c.haphom_btn(), false);
        // The lay-down turn is over; a notice on the line stays its time.
        c.turnPrompt().ask("");
        t.dialogsClosed();
        if (own) own->Defragment();
    }
    t.enableTimer(nextPlayer);
    auto* area = lookups.getBoxCardsPhom(playerNo);
    const int index = lookups.getIndexStartFromMe(playerNo);
    if (!mine) {
        // A lay-down without melds leaves the area as it was; only the hand below is rebuilt.
        if (area && !melds.empty()) {
            for (const auto& m : meldsKeepingGa(area, melds)) {
                area->AddPhomHaOfAnotherUser(m, index);
                area->showGa(m, m.numGa(), index);
            }
        }
        size_t k = 0;
        for (const auto& m : melds)
            k += m.listCards().size();
        // The hand is counted as nine cards: two melds of three leave 3 backs. The comparison must
        // come before the subtraction, because k is unsigned and 9 - 10 would wrap to a huge
        // number.
        const int backs = k >= 9 ? 0 : static_cast<int>(9 - k);
        if (auto* user = b.getUserByPlayerNo(playerNo)) {
            if (!melds.empty()) {
                user->IsHaPhom = true;
                // The model takes the melds as parsed; the carried counts are set only on the
                // copies that are drawn.
                user->listPhoms = melds;
            }
            user->resetListCardPlay(backs);
        }
        // The row is emptied and refilled instead of shortened, so it ends with the right number
        // of backs whatever it held before.
        if (auto* row = lookups.getBoxCards(playerNo)) {
            row->RemoveAll();
            for (int i = 0; i < backs; ++i)
                row->AddCardOnHandForMobile(A::BAIUPID);
        }
        if (t.MPlayerNo > 0 && area && me) area->highlightCardsGuiNoi(me->listCardSend);
    } else {
        if (!melds.empty()) {
            if (area) {
                // Each meld's cards must leave the hand twice, once in the view and once in the
                // model, or they would be both laid down and still playable.
                for (const auto& m : meldsKeepingGa(area, melds)) {
                    area->AddPhomAnOfOwnUser(m, index);
                    if (own) own->RemoveCards(m.listCards());
                    if (me) me->removeCardFromListCardPlay(m.listCards());
                    area->showGaOfOwnUser(m, m.numGa());
                }
                // Placed after the loop, since the hand's position depends on the width of all the
                // melds now drawn.
                placeOwnHand(t);
            }
            if (me) me->listPhoms = melds;
            m_.effects.effectHaPhom(playerNo);
        }
        // Laid down by this message, with melds or without.
        if (me) me->IsHaPhom = true;
        c.alignButtons();
        b.resetStatusDownGetHa();
    }
    if (!melds.empty()) b.alignBoxCardsPhomAnShowGa(playerNo);
    if (mine && nextAction == A::GUI_NOI) {
        auto& send = c.guiNoi_btn();
        // The send button starts off and goes on only if the local player has laid down and the
        // message names cards that can be sent.
        t.enableButton(*send, false);
        t.addChild(send);
        t.enableButton(*c.haphom_btn(), false);
        if (me && me->IsHaPhom && !sendable.empty()) {
            t.enableButton(*send, true);
            me->listCardsCanGuiNoi = sendable;
            if (own) own->autoSelectCardToGuiNoi();
        }
    } else {
        t.enableButton(*c.U_Btn(), false);
    }
    b.currentPlayer = nextPlayer;
    // Nothing is offered once the match has ended, nor to a viewer, whose MPlayerNo is 0.
    if (nextAction == A::EAT_OR_GET && t.MPlayerNo != 0 && !isEndMatch) offerDraw(t, nextPlayer);
    if (t.MPlayerNo > 0 && t.MPlayerNo == nextPlayer && !isEndMatch && own)
        own->highlightCardCanAnPhom(b.previousCard);
}

// --- the send ---

void GuiNoiHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    nextPlayer = wire::looseInt32(wire::at(content, K::NEXT_PLAYER));
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    sent = sentList(content, K::PHOM_LIST);
    isEndMatch = wire::truthy(content, K::IS_END_MATCH);
}

namespace {

// The sent cards added to the melds they went onto.
void appendSent(std::vector<std::shared_ptr<Phom>>& melds, const std::vector<PhomGuiNoi>& sent) {
    // Melds are matched by id. A meld of ids 20, 21, 22 that is sent 23 then holds all four, and
    // 23 is also entered in the list of cards that came from other players. The melds are changed
    // in place, so a second call with the same list would add the cards again.
    for (auto& m : melds)
        for (const auto& e : sent)
            if (m && m->id() == e.id()) {
                auto& cards = m->listCards();
                cards.insert(cards.end(), e.listCards().begin(), e.listCards().end());
                m->listCardGuiNoiCuaUserKhac.insert(m->listCardGuiNoiCuaUserKhac.end(),
                                                    e.listCards().begin(), e.listCards().end());
            }
}

// The area's melds with their sent cards, the area emptied.
std::vector<Phom> takeMelds(BoxCardsPhom& area) {
    std::vector<Phom> copy;
    for (const auto& m : area.listPhoms)
        if (m) {
            copy.push_back(*m);
            // Set explicitly, so that the sent cards stay marked in the copy however Phom itself
            // is copied.
            copy.back().listCardGuiNoiCuaUserKhac = m->listCardGuiNoiCuaUserKhac;
        }
    // Emptied only after the copies are made, because the loop above reads the area's own list.
    area.RemoveAll();
    return copy;
}

// A laid-down area redrawn with what it holds now.
void redrawLaidDown(BoxCardsPhom& area, int index) {
    // The area has to be empty before the melds are added again, or each would stand there twice.
    const auto copy = takeMelds(area);
    for (const auto& m : copy) {
        area.AddPhomHaOfAnotherUser(m, index);
        area.showGa(m, m.numGa(), index);
    }
}

}  // namespace

// Works in two halves: the loop adds the sent cards to the other players' melds, in the view and
// in the model, and the part after it takes the same cards out of the sender's hand.
void GuiNoiHandler::accept() {
    if (!sent) return;
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    t.enableTimer(nextPlayer);
    t.enableButton(*c.U_Btn(), false);
    b.nextAction = nextAction;
    // All the sent cards in one list, whichever meld they went to, for taking them out of the hand
    // below.
    Cards all;
    for (const auto& e : *sent)
        all.insert(all.end(), e.listCards().begin(), e.listCards().end());
    auto* me = b.getUserByPlayerNo(t.MPlayerNo);
    const auto highlightMine = [&](BoxCardsPhom& area) {
        if (t.MPlayerNo > 0 && me) area.highlightCardsGuiNoi(me->listCardSend);
    };
    // One message can reach the melds of several players, so the seats are walked and the meld ids
    // decide who gets what. Players count from 1, and the second bound holds the lookups to
    // MAX_PLAYERS if totalPlayer is larger.
    for (int q = 1; q <= b.totalPlayer && q <= U9LaBoardModel::MAX_PLAYERS; ++q) {
        if (q == playerNo) continue;
        auto* user = b.getUserByPlayerNo(q);
        if (!user) continue;
        auto* area = lookups.getBoxCardsPhom(q);
        auto panel = lookups.getCompoUserInfoPlayByPlayerNo(q);
        const int index = lookups.getIndexStartFromMe(q);
        if (user->isAvailable && user->IsHaPhom && area) {
            appendSent(area->listPhoms, *sent);
            // The local player's melds are drawn by calls of their own, and the cards that have
            // just arrived are highlighted.
            if (localIs(t, q)) {
                for (const auto& m : takeMelds(*area)) {
                    area->AddPhomNoiOfAnotherUser(m, index, true);
                    area->showGaOfOwnUser(m, m.numGa(), true);
                }
                area->highlightCardsGuiNoiFromUserKhac(*sent);
            } else {
                redrawLaidDown(*area, index);
            }
            highlightMine(*area);
            // For a player who is not available or has not laid down, melds may still lie in the
            // area kept for the position; they receive the sent cards too.
            if (index != 1 && index != 3) area->changeCardDirection(index);
        } else if (auto out = t.cardOut(user->position)) {
            if (auto* left = out->getBoxCardsPhom()) {
                appendSent(left->listPhoms, *sent);
                redrawLaidDown(*left, out->indexStartFromMe);
                highlightMine(*left);
                if (panel) left->changeCardDirection(panel->IndexStartFromMe);
            }
        }
        // The model stores its own Phom values, apart from those the area shares, so the cards are
        // added here a second time. This runs even if no area was found.
        for (auto& m : user->listPhoms)
            for (const auto& e : *sent)
                if (m.id() == e.id())
                    m.listCards().insert(m.listCards().end(), e.listCards().begin(),
                                         e.listCards().end());
        b.alignBoxCardsPhomAnShowGa(q);
    }
    auto* own = t.CardOwner();
    const bool mine = localIs(t, playerNo);
    if (mine && own) own->RemoveCards(all);
    if (auto* sender = b.getUserByPlayerNo(playerNo)) {
        if (mine) {
            sender->removeCardFromListCardPlay(all);
            t.enableButton(*c.guiNoi_btn(), false);
            t.enableButton(*c.play_btn(), false);
        } else {
            // For another player only the number matters: sending 2 cards takes two from the
            // model's hand and two backs from the row.
            sender->removeCardFromListCardPlayForOtherPlayers(static_cast<int>(all.size()));
            if (auto* row = lookups.getBoxCards(playerNo))
                for (size_t i = 0; i < all.size(); ++i)
                    row->RemoveLastForMobile();
            b.alignBoxCardsPhomAnShowGa(playerNo);
        }
    }
    if (nextAction == A::DOWN_CARD) {
        t.enableButton(*c.guiNoi_btn(), false);
        t.enableButton(*c.play_btn(), false);
    }
    b.currentPlayer = nextPlayer;
    if (nextAction == A::EAT_OR_GET && !isEndMatch) offerDraw(t, nextPlayer);
    // A send leaves previousCard alone, so the next player's hand is checked against the same card
    // as before it.
    if (t.MPlayerNo > 0 && t.MPlayerNo == nextPlayer && !isEndMatch && own)
        own->highlightCardCanAnPhom(b.previousCard);
}

// --- the change of meld ---

void DoiPhomHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    oldPhom = U9LaWire::phomFromJSON(wire::member(content, K::PHOM_CU));
    newPhom = U9LaWire::phomFromJSON(wire::member(content, K::PHOM));
    isVongHaPhom = wire::truthy(content, K::IS_VONG_HA_PHOM);
    // This is the whole set of eaten melds after the change, not only the changed one; accept
    // rebuilds the area from it.
    eaten = meldList(content, K::LIST_PHOM_AN);
}

void DoiPhomHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    // Checked before anything is cleared: a message for another player, or one lacking either meld
    // or the list, leaves the table untouched.
    if (!localIs(t, playerNo) || !oldPhom || !newPhom || !eaten) return;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    t.enableButton(*c.play_btn(), false);
    auto* me = b.getUserByPlayerNo(playerNo);
    auto* area = lookups.getBoxCardsPhom(playerNo);
    auto* own = t.CardOwner();
    // Cleared first because the loop adds each meld anew; otherwise the old ones would remain
    // beside them.
    if (me) me->listPhoms.clear();
    const int index = lookups.getIndexStartFromMe(playerNo);
    for (const auto& m : meldsKeepingGa(area, *eaten)) {
        // The work is done on a clone, with the carried count set on it explicitly, since
        // showGaOfOwnUser is given that count below.
        Phom shown = m.clone();
        shown.setNumGa(m.numGa());
        shown.changeCardAnToThirdPosition();
        if (me) me->addPhomAn(shown);
        if (area) {
            area->AddPhomAnOfOwnUser(shown, index);
            area->showGaOfOwnUser(shown, shown.numGa());
        }
    }
    // The differences give the swap with the hand. An old meld of ids 5, 6, 7 and a new one of 6,
    // 7, 8 return 5 to the hand and take 8 from it; the cards in both stay where they are.
    const Cards back = findItemNotExistArray(oldPhom->listCards(), newPhom->listCards());
    const Cards taken = findItemNotExistArray(newPhom->listCards(), oldPhom->listCards());
    if (own) {
        own->RemoveCards(taken);
        own->AddCards(back);
        own->Defragment();
    }
    // The model's hand gets the same swap as the drawn one, so that later moves find the same
    // cards in both.
    if (me) {
        me->removeCardFromListCardPlay(taken);
        me->addCardsToListCardPlay(back);
    }
    // The lay-down is offered again only while the board still waits for the local player's and
    // the message marks the change as made in that round.
    if (b.nextAction == A::HA_PHOM && b.currentPlayer == t.MPlayerNo && isVongHaPhom)
        offerLayDown(t, b);
}

// --- the remaining cards at the end ---

void RemainCardHandler::parsePackage(const nlohmann::json& content) {
    // Kept as a copy of the raw list; the entries are read in accept, one for each player number.
    listCards = wire::member(content, K::LIST_CARD);
}

void RemainCardHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& lookups = t.getterFunctionsHandler();
    if (!listCards.is_array()) return;
    for (int pn = 1; pn <= b.totalPlayer && pn <= U9LaBoardModel::MAX_PLAYERS; ++pn) {
        if (pn == t.MPlayerNo) continue;
        auto panel = lookups.getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = panel ? GetterFunctionsHandler::seatOf(*panel) : nullptr;
        if (auto* row = lookups.getBoxCards(pn)) {
            // The list is ordered by player number from 1, so player 3's entry is at index 2.
            const auto i = static_cast<size_t>(pn - 1);
            // An empty value takes the place of a missing entry, so a list shorter than the number
            // of players is read by the same code.
            static const nlohmann::json none;
            const nlohmann::json* at = wire::at(listCards, i);
            const nlohmann::json& entry = at ? *at : none;
            row->Box->setVisible(true);
            if (panel)
                row->AddBaiXoe(U9LaWire::cardIds(entry, K::CARDS_REMAIN), panel->IndexStartFromMe);
            // The second argument grows with the player number: 0.5 for player 1, 2.0 for player
            // 4.
            m_.effects.effectShowAllCardsWithoutTurnFake(pn, pn * 0.5);
            m_.effects.effectShowRemainCards(pn,
                                             U9LaWire::phoms(wire::member(entry, K::PHOM_LIST)));
        }
        // A seat is found only through a panel, so the panel needs no test of its own here.
        if (seat) {
            seat->alignBoxCardForHaPhom();
            // The panel's own body (name, avatar) above the spread cards.
            panel->setChildIndex(seat.get(), 0);
        }
    }
}

}  // namespace u
