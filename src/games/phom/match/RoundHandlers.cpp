/*
 * Applies server messages of a running match, such as a declared U, a refused move or a leaver, to
 * the board model and the table. The work is split in two: parsePackage copies fields into members
 * and leaves the table alone, then accept acts on those members, so parsing has to come first.
 * What must outlast one message goes to the shared board: a handler that moves the turn writes
 * nextAction and currentPlayer there, and a later refused eat reads both to decide whether the
 * draw button comes back.
 */
#include "games/phom/match/RoundHandlers.h"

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
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace u {

namespace wire = runtime::wire;
using K = U9LaJSONKeys;
using A = U9LaConstants;

namespace {

bool seated(const MatchParts& m) {
    // The session test stands first because MyInfo() is read only when there is a session.
    // Position 0 counts as not seated.
    return m.services.session.hasSession() && m.services.session.MyInfo().position() > 0;
}

// The draw button of the new turn, when it starts with an eat or a draw.
void offerDrawFor(const MatchParts& m, int nextPlayer, int nextAction) {
    auto& t = m.table;
    auto* next = m.board.getUserByPlayerNo(nextPlayer);
    // A next player with four discards is past drawing and gets no offer. When the turn is someone
    // else's, the call still runs with false, so it also switches the button off for a waiting
    // player.
    if (next && next->listCardsDown.size() != 4 && nextAction == A::EAT_OR_GET && seated(m))
        if (auto draw = t.displayController().nhanBai_btn())
            t.enableButton(*draw, t.MPlayerNo > 0 && t.MPlayerNo == nextPlayer);
}

}  // namespace

// Elements that are not lists are dropped, not kept as empty entries, so a position in the result
// may differ from the one in the message: [[1,2],5,[3]] gives two lists, the second from the third
// element. A value that is no array gives an empty result.
std::vector<Cards> cardLists(const nlohmann::json& value) {
    std::vector<Cards> out;
    if (!value.is_array()) return out;
    for (const auto& e : value)
        if (e.is_array()) out.push_back(U9LaWire::cardIds(e));
    return out;
}

// --- U offered ---

void UserHaveUHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    playerStatus = wire::truthy(content, K::PLAYER_STATUS);
}

void UserHaveUHandler::accept() {
    auto& t = m_.table;
    // A viewer declares nothing.
    if (t.MPlayerNo <= 0) return;
    // A true playerStatus is enough by itself, whoever playerNo names. Without it, the message
    // must name the local player and the board must already have the turn there.
    if ((playerNo == t.MPlayerNo && m_.board.currentPlayer == playerNo) || playerStatus)
        t.enableButton(*t.displayController().U_Btn(), true);
}

// --- U made ---

void UserUHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    groups = cardLists(wire::member(content, K::PHOM_LIST));
    type = wire::looseInt32(wire::at(content, K::TYPE));
    numU = wire::looseInt32(wire::at(content, K::NUM_U));
}

void UserUHandler::accept() {
    // Type -1 leaves the table untouched, buttons included.
    if (type == -1) return;
    auto& t = m_.table;
    auto& b = m_.board;
    auto& c = t.displayController();
    auto& lookups = t.getterFunctionsHandler();
    c.hideAllButtons();
    // A positive playerU also stops DealingHandler::onFinishDealCards from adding card backs for
    // other players when a deal is still landing.
    if (type > 0) b.playerU = playerNo;
    // For a numU of 2 or more the buttons are hidden and the winner recorded, but the cards on the
    // table stay as they are.
    if (numU > 1) return;
    auto& shown = c.boxU();
    if (auto seat = lookups.getUserSeatByPlayerNo(playerNo)) seat->star_mc()->setVisible(false);
    if (t.MPlayerNo > 0 && playerNo == t.MPlayerNo) {
        if (auto* own = t.CardOwner())
            for (const auto& g : groups) own->RemoveCards(g);
        if (auto seat = lookups.getUserSeatByPlayerNo(t.MPlayerNo)) {
            seat->ownerCards_mc()->setX(180);
            seat->star_mc()->setVisible(false);
        }
        c.alignButtons();
    }
    c.cardRemain_btn()->setVisible(false);
    const auto& services = m_.services;
    // The host's seat count is capped at MAX_PLAYERS, and 4 stands in when there is no session.
    const int seats = std::min(services.session.hasSession() ? services.board.maxPlayer() : 4,
                               U9LaBoardModel::MAX_PLAYERS);
    for (int pn = 1; pn <= seats; ++pn)
        if (auto* row = lookups.getBoxCardsDown(pn)) row->RemoveAll();
    if (auto* row = lookups.getBoxCards(playerNo)) row->RemoveAll();
    if (auto seat = lookups.getUserSeatByPlayerNo(playerNo); seat && seat->numberMovieMade())
        seat->NumberMovie()->setVisible(false);  // the hand's count goes with the hand
    if (auto* area = lookups.getBoxCardsPhom(playerNo)) area->RemoveAll();
    if (type == A::U_KHAN)
        shown.AddBaiUKhan(groups);
    else
        shown.AddBaiU(groups);
    c.clearAllCardOut();
}

// --- a refused move given back ---

void ReturnCardsHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    cards = U9LaWire::cardIds(content, K::CARDS_DOWN);
    commandType = wire::looseInt32(wire::at(content, K::TYPE));
    cardAn = U9LaWire::cardId(content, K::CARDS);
    prevPlayer = wire::looseInt32(wire::at(content, K::PREVIOUS_PLAYER));
    isDowned = wire::truthy(content, K::IS_DOWNED);
}

// Uses the hand, the discard row and the player without null tests; accept has checked them before
// calling. The hand and listCardPlay take a card only if they lack it, so a card that never left
// is not doubled.
void ReturnCardsHandler::returnHandCards() {
    auto& t = m_.table;
    auto* own = t.CardOwner();
    auto* row = t.getterFunctionsHandler().getBoxCardsDown(t.MPlayerNo);
    auto* me = m_.board.getUserByPlayerNo(t.MPlayerNo);
    for (int card : cards) {
        if (!own->checkExitsCard(card)) own->AddCard(card);
        row->RemoveCard(card);
        const auto it = std::find(me->listCardsDown.begin(), me->listCardsDown.end(), card);
        if (it != me->listCardsDown.end()) me->listCardsDown.erase(it);
        // Held once: the press took it out of the list.
        if (!PhomUtils::holds(me->listCardPlay, card)) me->addCardToListCardPlay(card);
    }
    row->arrangeCardsInBoxCardDown();
    own->Defragment();
    t.displayController().alignButtons();
}

// Undoes an eat: the card returns to the row and the discard list of prevPlayer, and the last meld
// leaves the local seat. If that row or player is not found, nothing has been changed yet.
void ReturnCardsHandler::returnEatenCard() {
    auto& t = m_.table;
    auto& b = m_.board;
    auto& lookups = t.getterFunctionsHandler();
    auto* row = lookups.getBoxCardsDown(prevPlayer);
    auto* from = b.getUserByPlayerNo(prevPlayer);
    if (!row || !from) return;
    row->AddCard(cardAn);
    row->arrangeCardsInBoxCardDown();
    from->addCardToListCardDown(cardAn);
    auto seat = lookups.getUserSeatByPlayerNo(t.MPlayerNo);
    auto panel = lookups.getCompoUserInfoPlayByPlayerNo(t.MPlayerNo);
    if (auto* area = seat ? seat->getBoxCardsPhom() : nullptr) {
        area->removeLastPhom();
        // Measured after the meld is gone. With none left, the hand starts 10 past the panel's
        // width; otherwise it follows the remaining melds: an area at x 100, 60 wide, with a gap
        // of 5 puts it at 165.
        const double x = area->listPhoms.empty()
                             ? (panel ? panel->backgroundWidth() : 0) + 10
                             : seat->boxCardsPhom_mc()->x() + area->areaWidth() +
                                   area->horizonSpaceBetweenOwnerCardAndPhoms;
        seat->ownerCards_mc()->setX(x);
        if (auto* own = seat->getBoxCardOwner()) own->Defragment();
    }
    if (auto* me = b.getUserByPlayerNo(t.MPlayerNo)) me->removePhomAn(-1);
    t.displayController().alignButtons();
    // Comes last, since the test behind the button reads the player's cards and melds as restored
    // above.
    showChangeMeldButton(t, b);
}

void ReturnCardsHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    if (t.MPlayerNo <= 0 || playerNo != t.MPlayerNo || !t.CardOwner() ||
        !t.getterFunctionsHandler().getBoxCardsDown(t.MPlayerNo) || !b.getUserByPlayerNo(playerNo))
        return;
    if (commandType == U9LaCommand::DOWN_CARD) {
        // With isDowned set the cards stay where they are, and just the flag below is cleared.
        if (!isDowned) returnHandCards();
        // The discard can be chosen again.
        b.isAlreadyDownCard = false;
    } else if (commandType == U9LaCommand::AN_PHOM) {
        // The two hand cards always come back, so none is lost.
        returnHandCards();
        returnEatenCard();
        // The draw is offered again only if the board still has the local player choosing between
        // eating and drawing.
        if (b.currentPlayer == t.MPlayerNo && b.nextAction == A::EAT_OR_GET)
            if (auto draw = t.displayController().nhanBai_btn()) t.enableButton(*draw, true);
    }
}

// --- a skipped send ---

void SkipCardSendHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    nextPlayer = wire::looseInt32(wire::at(content, K::NEXT_PLAYER));
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
    isEndMatch = wire::truthy(content, K::IS_END_MATCH);
}

void SkipCardSendHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    b.nextAction = nextAction;
    b.currentPlayer = nextPlayer;
    t.enableTimer(nextPlayer);
    // Must follow enableTimer, or the clock just started for nextPlayer would stay on show at the
    // end of the match.
    if (isEndMatch) t.hideAllClock();
    if (seated(m_))
        if (auto* own = t.CardOwner()) own->putDownSelected();
    offerDrawFor(m_, nextPlayer, nextAction);
    raiseChangePhomDialog(t);
}

// --- a leaver ---

void UserLeaveHandler::parsePackage(const nlohmann::json& content) {
    playerNo = wire::looseInt32(wire::at(content, K::PLAYER_NO));
    nextPlayer = wire::looseInt32(wire::at(content, K::NEXT_PLAYER));
    userCurrentKeepStar = wire::looseInt32(wire::at(content, K::CURRENT_USER_KEEP_STAR));
    nextAction = wire::looseInt32(wire::at(content, K::NEXT_ACTION));
}

void UserLeaveHandler::accept() {
    auto& t = m_.table;
    auto& b = m_.board;
    // A leaver stays on the board, marked unavailable. DownCardHandler counts such a player as
    // finished when it tests for the end of the match.
    if (auto* user = b.getUserByPlayerNo(playerNo)) {
        user->isAvailable = false;
        user->JustLeave = true;
    }
    b.userCurrentKeepStar = userCurrentKeepStar;
    b.MoveStarUI(userCurrentKeepStar);
    // A nextPlayer of 0 moves no turn: the star is updated, while the clock, the action and the
    // current player stay.
    if (nextPlayer == 0) return;
    b.nextAction = nextAction;
    b.currentPlayer = nextPlayer;
    t.enableTimer(nextPlayer);
    auto& c = t.displayController();
    if (nextAction == A::EAT_OR_GET && seated(m_) && t.MPlayerNo > 0 && t.MPlayerNo == nextPlayer)
        if (auto draw = c.nhanBai_btn()) t.enableButton(*draw, true);
    if (nextAction == A::HA_PHOM && t.MPlayerNo > 0 && t.MPlayerNo == nextPlayer)
        t.enableButton(*c.sort_btn(), false);
}

// --- the cards to lay down ---

void ListCardDownPhomHandler::parsePackage(const nlohmann::json& content) {
    listCardPhom = cardLists(wire::member(content, K::LIST_CARD));
}

void ListCardDownPhomHandler::accept() {
    m_.board.updateListCardPhomToDown(listCardPhom);
}

// --- the chicken pot ---

void TinhTienAnGaHandler::parsePackage(const nlohmann::json& content) {
    // Ids are read as 64-bit integers and held as doubles, which are exact up to 9007199254740992
    // (2 to the 53rd).
    playerAn = static_cast<double>(wire::int64FromAny(content, K::USER_AN));
    playerBiAn = static_cast<double>(wire::int64FromAny(content, K::USER_BI_AN));
    coinWin = wire::numberFromAny(content, K::COIN_WIN);
    coinLose = wire::numberFromAny(content, K::COIN_LOSE);
}

void TinhTienAnGaHandler::accept() {
    auto& t = m_.table;
    // The two panels are looked up apart, so one player's effect still shows when the other has no
    // panel. coinLose is passed on with the sign it arrived with.
    if (auto panel = t.getCompoUserInfoPlayByUserId(playerAn)) panel->showEffectCoin(coinWin);
    if (auto panel = t.getCompoUserInfoPlayByUserId(playerBiAn)) panel->showEffectCoin(coinLose);
}

}  // namespace u
