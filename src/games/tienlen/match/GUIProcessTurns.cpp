// The turn cycle: next player, plays, passes, taking the turn, and the table's cards.
#include <algorithm>
#include <cmath>

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/TableCards.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace tlmn {

namespace {
using R = TienLenMNRule;

// Shown when a move could not go out.
constexpr const char* NOT_SENT = "Mất kết nối, nước đi chưa được gửi.";

int typeOf(Cards cards) {
    return R::getType(cards);
}

// Whether a refusal's list names every card of the play (an empty list names the play itself).
bool namesEvery(const Cards& named, const Cards& play) {
    // An empty refusal list counts as a full match. Otherwise extra ids do no harm but a missing
    // one does: for the play {3, 4}, the list {3, 4, 9} matches and {3} does not.
    if (named.empty()) return true;
    return std::all_of(play.begin(), play.end(), [&](int id) {
        return std::find(named.begin(), named.end(), id) != named.end();
    });
}

// Sorts its own copy, so the list held by a message or the hand keeps its order. Callers sort
// before laying because addDownCards places cards left to right in list order.
Cards ascending(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The width of a set of n cards on the table.
double pileWidth(size_t n) {
    // Cards overlap, so each one but the last adds a single step and the last adds its full scaled
    // width: three cards take two steps plus one card. The test on n matters because size_t is
    // unsigned, and 0 - 1 would wrap to a huge count.
    return static_cast<double>(n ? n - 1 : 0) * layout::PILE_STEP + 151 * layout::PILE_SCALE;
}

// The left edge that centres a set of n cards on the design width.
double centredX(size_t n) {
    // Half of what is left of the 1280 design units: a set 400 wide starts at 440. The result is
    // unscaled, so callers multiply by appScalePositionX.
    return std::abs(1280 - pileWidth(n)) / 2;
}

// A set moved by shift, kept between the side seats.
double keptOnTable(double x, size_t n) {
    // std::clamp needs its lower bound to be no greater than its upper one. For a set wider than
    // the band, PILE_RIGHT minus the width falls below PILE_LEFT; the inner max lifts it back, and
    // the set is pinned to the left edge.
    return std::clamp(x, layout::PILE_LEFT, std::max(layout::PILE_LEFT, layout::PILE_RIGHT - pileWidth(n)));
}
}  // namespace

// Hands the turn to the named player: state and clock first, then the marks on the other seats,
// then the local buttons. An end of round also empties the set to beat.
void GUIProcess::ReceiveNextPlayer(const NextPlayerMessage& m) {
    if (auto user = mainBoard.getUserByPlayerNo(m.playerNo)) user->isInRound = m.isInRound;
    // Must be stored before enableButtonForNextPlayer runs, since that compares MPlayerNo with it
    // to decide on the play button.
    mainBoard.currentPlayer = m.playerNo;
    enableTimer(m.playerNo);
    // MPlayerNo is 0 for a viewer, so the test above zero keeps a viewer from being taken for the
    // player on turn. The same guard recurs in the other receivers.
    if (m.playerNo == MPlayerNo && MPlayerNo > 0) PlaySound(TLMNConstants::TOI_LUOT);
    if (CardOwner && CardOwner->MPlayerNo == m.playerNo) {
        CardOwner->stopDrag();
        CardOwner->showAll();
    }
    if (m.inheritancePlayer == m.playerNo)
        if (auto panel = getCompoUserInfoPlayByPlayerNo(m.playerNo))
            if (auto seat = TienLenTable::seatOf(*panel))
                seat->showTextHuongSoai(panel->IndexStartFromMe, panel->IsMe());
    // Two passes: this one marks every unfinished seat but the local one as out of the round, and
    // the next lifts the mark from those listed in inRound. With four players and inRound {1, 3},
    // seats 2 and 4 stay marked, unless finished or local.
    for (int pn = 1; pn <= totalPlayer(); ++pn) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel || panel->IsMe()) continue;
        auto seat = TienLenTable::seatOf(*panel);
        if (seat && !seat->isFinish) seat->showEffectNotInRound(panel->IndexStartFromMe);
    }
    for (int pn : m.inRound) {
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel || panel->IsMe()) continue;
        if (auto seat = TienLenTable::seatOf(*panel)) seat->effectNotInRound()->setVisible(false);
    }
    enableButtonForNextPlayer(m.playerNo, m.isEndRound);
    // An empty currentCards stands for nothing to beat; restoreLocalPlay reads it that way when it
    // decides whether passing is offered.
    if (m.isEndRound) mainBoard.currentCards.clear();
}

// Sets the local buttons for a new turn. Play appears only if cards are already selected, since a
// later selection brings it up through callBackSelectedCard; pass appears only when the round goes
// on, as the player who opens a round has nothing to pass on.
void GUIProcess::enableButtonForNextPlayer(int playerNo, bool isEndRound) {
    if (isEndRound && CardOwner) CardOwner->isPassPlay = false;
    if (MPlayerNo > 0 && MPlayerNo == mainBoard.currentPlayer && CardOwner &&
        !CardOwner->selectedCards.empty())
        gameMovie.play_btn()->setVisible(true);
    if (playerNo == MPlayerNo && MPlayerNo > 0) {
        gameMovie.pass_btn()->setVisible(!isEndRound);
        gameMovie.pass_btn()->setX(layout::PASS.x * gameMovie.appScalePositionX);
    } else {
        // Someone else's turn takes both buttons away, even if the local player still has cards
        // selected.
        gameMovie.play_btn()->setVisible(false);
        gameMovie.pass_btn()->setVisible(false);
    }
}

// Records a pass and, when it closes the round, empties the table. It does not move currentPlayer;
// that is left to ReceiveNextPlayer.
void GUIProcess::ReceivePassPlay(const PassPlayMessage& m) {
    mainBoard.isLayLuot = false;
    if (m.playerNo == MPlayerNo && MPlayerNo > 0 && CardOwner) {
        CardOwner->isAlreadySelectedAutomatically = false;
        CardOwner->isPassPlay = true;
    }
    mainBoard.previousPlayer = m.playerNo;
    if (m.nextPlayer == MPlayerNo && MPlayerNo > 0) PlaySound(TLMNConstants::BO_QUA);
    if (m.isEndRound) {
        // The order counts: removeCurrentCards takes its ids from currentCards, so clearing that
        // list first would leave the cards lying on the table.
        removeCardsThrew();
        removeCurrentCards();
        mainBoard.currentCards.clear();
        // Undoes the flag set above when the local player's own pass is the one that ends the
        // round.
        if (CardOwner) CardOwner->isPassPlay = false;
    }
    if (auto panel = getCompoUserInfoPlayByPlayerNo(m.playerNo)) {
        auto seat = TienLenTable::seatOf(*panel);
        if (!panel->IsMe() && seat && !seat->isFinish)
            seat->showEffectNotInRound(panel->IndexStartFromMe);
        panel->AppendChat(gameMovie.configText("{Cancel}"));
    }
}

// Handles both answers to a play. A refusal goes back through undoPendingPlay and returns early.
// An accepted play is laid on the table if it is not there yet, then the sounds are chosen by
// comparing it with the old set, and only then do currentCards, previousPlayer and
// previousCardsDown take the new values.
void GUIProcess::ReceiveDownCard(const DownCardMessage& m) {
    if (MPlayerNo > 0 && m.hasError()) {
        // The server refused the local play: a refusal that names the play under way, whatever
        // else it names, brings back exactly that play, once. One with no play under way, or
        // that leaves a card of it out, moves nothing; a card it names beside the play is
        // never the player's to get.
        if (!pending_ || !namesEvery(m.cards, pending_->cards)) {
            services.outbox.trace("tlmn: a refusal that matches no play under way is ignored");
            runtime::log::warn("tlmn: a refusal that matches no play under way is ignored");
            return;
        }
        undoPendingPlay();
        return;
    }
    // The server has accepted the local play, so its undo record is dropped. A refusal arriving
    // after this finds no play under way and changes nothing.
    if (m.playerNo == MPlayerNo && MPlayerNo > 0) pending_.reset();
    const size_t n = m.cards.size();
    mainBoard.isLayLuot = false;
    // Ends the player's first-play state, so Play_btn_Click no longer highlights cardFirstPlay
    // after an invalid selection.
    if (auto user = mainBoard.getUserByPlayerNo(m.playerNo)) {
        user->isFirstPlay = false;
        user->cardFirstPlay = -1;
    }
    const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY;
    auto panel = getCompoUserInfoPlayByPlayerNo(m.playerNo);
    if (panel) {
        if (auto seat = TienLenTable::seatOf(*panel)) {
            if (seat->effectHuongSoai) seat->effectHuongSoai->setVisible(false);
            PlaySound(n > 2 ? TLMNConstants::DOWN_CARD_2 : TLMNConstants::DOWN_CARD_1);
        }
        const double x0 = centredX(n);
        const runtime::Point from{(panel->x() + 80) * sx, panel->y() * sy};
        if (m.playerNo != MPlayerNo) {
            // Relative seats 2 and 4 shift the set by the same amount in opposite directions, so
            // it lies off centre for those two. keptOnTable then limits the shifted edge, before
            // scaling.
            double side = 0;
            if (panel->IndexStartFromMe == 2) side = layout::PILE_SIDE_SHIFT;
            if (panel->IndexStartFromMe == 4) side = -layout::PILE_SIDE_SHIFT;
            addDownCards(ascending(m.cards), from,
                         {keptOnTable(x0 + side, n) * sx, layout::PILE_Y * sy}, false,
                         panel->IndexStartFromMe);
        } else if (CardOwner) {
            // After a normal click on Play the cards have already left the hand, so this test
            // fails and the set is not laid a second time.
            if (CardOwner->hasTheseCards(m.cards)) {
                // A play the Play button did not show (made by the server for this player).
                const Cards sorted = ascending(m.cards);
                // Laid before removeCards, because addDownCard looks up each card's place in the
                // hand to find where its movement starts.
                addDownCards(sorted, from, {x0 * sx, layout::PILE_Y * sy}, false, 1);
                CardOwner->removeCards(sorted);
            }
            CardOwner->isAlreadySelectedAutomatically = false;
        }
        const int type = typeOf(m.cards);
        std::string key;
        // The card count picks the chat line for DOITHONG: 6, 8 and 10 cards each have their own
        // key. Another count leaves the key empty and nothing is said.
        if (type == R::DOITHONG && n == 6) key = "{BaDoiThong}";
        if (type == R::DOITHONG && n == 8) key = "{BonDoiThong}";
        if (type == R::DOITHONG && n == 10) key = "{NamDoiThong}";
        if (type == R::TUQUY) key = "{TuQuy}";
        if (!key.empty()) panel->AppendChat(gameMovie.configText(key));
    }
    // Taken while currentCards still holds the set being beaten; the assignment further down
    // replaces it.
    const int oldType = typeOf(mainBoard.currentCards);
    const int newType = typeOf(m.cards);
    if (newType == R::DOITHONG || newType == R::TUQUY) {
        if (oldType == R::COCHAI || oldType == R::DOIHAI || oldType == R::DOITHONG ||
            oldType == R::TUQUY) {
            PlaySound(TLMNConstants::CHAT_NE);
            // Also depends on the old state: previousPlayer must still be the one before this
            // play. The device shakes only when that was the local player and someone else has now
            // played, with shaking switched on.
            if (mainBoard.previousPlayer == MPlayerNo && MPlayerNo > 0 && m.playerNo != MPlayerNo &&
                services.sounds.shakeOn())
                TienLenTable::vibrate(1000);
        }
    } else if (newType == R::SANH && oldType == R::SANH && n >= 5) {
        PlaySound(TLMNConstants::DUNG_LAI);
    }
    mainBoard.currentCards = m.cards;
    mainBoard.previousPlayer = m.playerNo;
    // Pushes the beaten set aside before previousCardsDown is overwritten. A local play is left
    // out here because Play_btn_Click has already done this for it.
    if (m.playerNo != MPlayerNo && n > 0 && !previousCardsDown.empty() && panel)
        addThrowCards(previousCardsDown, panel->IndexStartFromMe);
    previousCardsDown = m.cards;
    if (m.playerNo != MPlayerNo && panel)
        if (auto* row = getBoxCards(m.playerNo))
            row->removeCardForVIP(static_cast<int>(n), panel->y() < 150 ? 0 : 40);
}

// Takes back a local play: its cards leave the table and return to the hand, the earlier set
// returns to the centre, and the turn controls come back if the turn is still local. It works
// without a pending record too, but then leaves the earlier set and the isInRound flag alone.
void GUIProcess::restoreLocalPlay(const Cards& cards) {
    const auto pending = std::move(pending_);
    // Moving from an optional leaves it engaged with a moved-from value, so it needs an explicit
    // reset to count as having no play under way.
    pending_.reset();
    gameMovie.tableCards().remove(cards);
    if (CardOwner) {
        Cards back;
        // Only cards missing from the hand are added, so one that never left it is not doubled.
        for (int id : cards)
            if (!CardOwner->hasTheseCards({id})) back.push_back(id);
        CardOwner->AddCards(back);
        CardOwner->showAll();
        CardOwner->recentre();
    }
    // The set to beat goes back on the table from the pile.
    if (pending) {
        // The play had pushed the earlier set aside into listCardsThrew. It is removed from there
        // and laid again, with start and target at the same point so that it does not fly in from
        // a seat.
        removeCardsThrew();
        previousCardsDown = pending->tableBefore;
        if (!previousCardsDown.empty()) {
            const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY;
            const runtime::Point at{centredX(previousCardsDown.size()) * sx, layout::PILE_Y * sy};
            addDownCards(ascending(previousCardsDown), at, at, false, pending->pileSeat);
        }
    }
    // The click on Play leaves currentPlayer and currentCards untouched, so both still describe
    // the turn as it was. That is why the clock and the pass button can be rebuilt from them.
    if (MPlayerNo > 0 && mainBoard.currentPlayer == MPlayerNo) {
        enableTimer(MPlayerNo);
        gameMovie.play_btn()->setVisible(false);
        gameMovie.pass_btn()->setVisible(!mainBoard.currentCards.empty());
        if (auto user = mainBoard.getUserByPlayerNo(MPlayerNo))
            user->isInRound = pending ? pending->inRound : user->isInRound;
    }
}

void GUIProcess::undoPendingPlay() {
    if (!pending_) return;
    // A copy is needed: restoreLocalPlay moves pending_ out, and a reference to its cards would
    // not survive that.
    const Cards cards = pending_->cards;
    restoreLocalPlay(cards);
}

// Shows the play at once, without waiting for the server. Order matters: save what an undo needs,
// push the old set aside, lay the new cards, store pending_, send, then empty the hand. A later
// refusal or a failed send rolls all of it back through undoPendingPlay.
void GUIProcess::Play_btn_Click() {
    if (MPlayerNo <= 0 || MPlayerNo != mainBoard.currentPlayer || !CardOwner) return;
    gameMovie.play_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    services.sounds.playSoundClick();
    if (CardOwner->selectedCards.empty()) {
        services.dialogs.setNotice(gameMovie.configText("{NoSelected}"));
        return;
    }
    auto user = mainBoard.getUserByPlayerNo(MPlayerNo);
    Cards selection = CardOwner->selectedCards;
    if (user && mainBoard.checkCardsToDown(selection, user.get())) {
        Pending p;
        p.tableBefore = previousCardsDown;
        p.inRound = user->isInRound;
        // Read before addThrowCards pushes the set aside under another seat. The first card speaks
        // for the whole set, hence the check that there is one.
        if (!previousCardsDown.empty())
            p.pileSeat = gameMovie.tableCards().originOf(previousCardsDown[0]);
        addThrowCards(previousCardsDown);
        selection = ascending(selection);
        p.cards = selection;
        gameMovie.pass_btn()->setVisible(false);
        auto panel = localPanel();
        if (panel) panel->StopClock();
        findUserNextPlay();
        const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY;
        const runtime::Point from =
            panel ? runtime::Point{(panel->x() + 80) * sx, panel->y() * sy} : runtime::Point{};
        // The cards are still in the hand here, which lets addDownCard start each one from its own
        // slot.
        addDownCards(selection, from, {centredX(selection.size()) * sx, layout::PILE_Y * sy}, false,
                     1);
        // Stored before sending, so that a failed send already has a record to undo.
        pending_ = std::move(p);
        const bool sent = TLMNRequests::sendDownCard(services.outbox, selection, MPlayerNo,
                                                     mainBoard.startMatchTime);
        CardOwner->removeCards(selection);
        CardOwner->isAlreadySelectedAutomatically = false;
        CardOwner->selectedCards.clear();
        if (!sent) {
            // Not on its way: the cards go back at once.
            undoPendingPlay();
            services.dialogs.setNotice(NOT_SENT);
        }
        return;
    }
    if (user) CardOwner->removeEffectCardFirstPlay(user->cardFirstPlay);
    // The highlight on cardFirstPlay is first removed, then put back only if the selection has a
    // nonzero type and this is still the first play.
    if (user && R::getType(Cards(selection)) != 0 && user->isFirstPlay)
        CardOwner->effectCardFirstPlay(user->cardFirstPlay);
    services.dialogs.setNotice(gameMovie.configText("{InvalidSelected}"));
    BoChon_btn_Click();
}

// Acts as if the pass had succeeded: the selection is dropped, the clock stops and the buttons go.
// If the send fails, the in-round flag, the clock and the pass button are put back; play stays
// hidden because nothing is selected any more.
void GUIProcess::Pass_btn_Click() {
    BoChon_btn_Click();
    services.sounds.playSoundClick();
    auto user = mainBoard.getUserByPlayerNo(MPlayerNo);
    const bool wasInRound = user ? user->isInRound : true;
    if (user) user->isInRound = false;
    if (auto panel = localPanel()) panel->StopClock();
    gameMovie.pass_btn()->setVisible(false);
    gameMovie.play_btn()->setVisible(false);
    findUserNextPlay();
    // The left test short-circuits, so with MPlayerNo at 0 nothing is sent and nothing is rolled
    // back.
    if (MPlayerNo > 0 &&
        !TLMNRequests::sendPassPlay(services.outbox, MPlayerNo, mainBoard.startMatchTime)) {
        // The pass did not go out: the turn is still the local player's.
        if (user) user->isInRound = wasInRound;
        enableTimer(MPlayerNo);
        gameMovie.pass_btn()->setVisible(true);
        services.dialogs.setNotice(NOT_SENT);
    }
}

void GUIProcess::unselectAll(bool withSound) {
    if (!CardOwner) return;
    if (withSound) services.sounds.playSoundClick();
    // Iterates over a copy, so the loop does not depend on what unselectCard does to the live
    // list.
    const Cards selection = CardOwner->selectedCards;
    for (int id : selection)
        CardOwner->unselectCard(id);
    CardOwner->defragment2(CardOwner->spread());
    CardOwner->resetCardYToZero();
    gameMovie.play_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
    CardOwner->selectedCards.clear();
}

void GUIProcess::BoChon_btn_Click() {
    unselectAll(true);
}

void GUIProcess::Sort_btn_Click() {
    if (!CardOwner) return;
    services.sounds.playSoundClick();
    CardOwner->Sort();
    gameMovie.play_btn()->setVisible(false);
    gameMovie.cancel_btn()->setVisible(false);
}

// Places the play button over the card at x and shows it on the local player's turn. The position
// is set off turn as well: enableButtonForNextPlayer later changes only visibility and relies on
// the button already standing in the right place.
void GUIProcess::callBackSelectedCard(bool hasSelection, double x) {
    auto& play = gameMovie.play_btn();
    const double sx = gameMovie.appScalePositionX;
    if (hasSelection && localPanel()) {
        // Above the middle of the card, inside the band between the side seats' columns.
        const double middle = x + 151 * layout::HAND_SCALE / 2;
        // Clamped in design units and scaled last, because the limits are unscaled.
        play->setX(std::clamp(middle - layout::BUTTON_WIDTH / 2, layout::PLAY_MIN_X,
                              layout::PLAY_MAX_X) *
                   sx);
    }
    const bool shown = hasSelection && MPlayerNo > 0 && MPlayerNo == mainBoard.currentPlayer;
    play->setVisible(shown);
    if (shown) gameMovie.addChild(play);
}

// Shows or hides the offer to take the turn, for the local player only. On that player's own turn
// both the button and its clip go, whatever the message says.
void GUIProcess::ReceiveActiveLayLuot(const ActiveLayLuotMessage& m) {
    if (m.playerNo != MPlayerNo || MPlayerNo <= 0) return;
    auto& clip = gameMovie.hieuUngLayLuot_mc();
    auto& button = gameMovie.layLuot_btn();
    if (MPlayerNo == mainBoard.currentPlayer) {
        clip->setVisible(false);
        button->setVisible(false);
        return;
    }
    button->setVisible(m.isActiveButton);
    // The clip starts from its first frame only if it was hidden, so repeated activations do not
    // restart it.
    if (m.isActiveButton && !clip->visible()) {
        clip->setVisible(true);
        clip->gotoAndPlay(1);
    } else if (!m.isActiveButton) {
        clip->setVisible(false);
    }
}

void GUIProcess::LayLuot_btn_Click() {
    gameMovie.layLuot_btn()->setVisible(false);
    TLMNRequests::sendLayLuot(services.outbox);
    services.sounds.playSoundClick();
}

// Gives the turn to the player who took it. Unlike an end of round, the set on the table stays to
// be beaten, hence the false passed on to enableButtonForNextPlayer, which leaves the pass button
// available. isLayLuot then holds until the next pass or accepted play clears it.
void GUIProcess::ReceiveLayLuot(const LayLuotMessage& m) {
    const bool mine = CardOwner && CardOwner->MPlayerNo == m.playerNo;
    if (mine) CardOwner->isPassPlay = false;
    if (auto user = mainBoard.getUserByPlayerNo(m.playerNo)) user->isInRound = false;
    mainBoard.currentPlayer = m.playerNo;
    enableTimer(m.playerNo);
    if (m.playerNo == MPlayerNo && MPlayerNo > 0) PlaySound(TLMNConstants::TOI_LUOT);
    if (mine) CardOwner->stopDrag();
    enableButtonForNextPlayer(m.playerNo, false);
    mainBoard.isLayLuot = true;
}

// All cards share one start point, while the targets step to the right: card i ends at to.x plus i
// scaled steps. The bool argument is ignored.
void GUIProcess::addDownCards(const Cards& cards, runtime::Point from, runtime::Point to, bool,
                              int originSeat) {
    for (size_t i = 0; i < cards.size(); ++i)
        addDownCard(cards[i], from,
                    {to.x + layout::PILE_STEP * static_cast<double>(i) * gameMovie.appScalePositionX,
                     to.y},
                    originSeat);
}

void GUIProcess::addDownCard(int id, runtime::Point from, runtime::Point to, int originSeat) {
    // A card leaving the hand starts where the hand shows it, and passes under the own panel.
    auto ownPanel = localPanel();
    // The own panel is handed to lay only if it really contains the hand's box; otherwise lay gets
    // null.
    if (ownPanel && (!CardOwner || !CardOwner->Box || !ownPanel->contains(CardOwner->Box.get())))
        ownPanel.reset();
    runtime::Point start = from;
    if (CardOwner) {
        const auto& held = CardOwner->cards();
        // A card found at index 3 of the hand starts three spacings to the right of from. One that
        // is not held, such as an opponent's, starts at from itself.
        if (auto it = std::find(held.begin(), held.end(), id); it != held.end())
            start.x += CardOwner->Space * static_cast<double>(it - held.begin());
    }
    gameMovie.tableCards().lay(id, start, to, originSeat, ownPanel.get());
}

// Keeps at most one pushed-aside set, as the earlier one is removed first. Never pass
// listCardsThrew itself: it is emptied before the loop reads cards. Only ids that pushAside
// reports as moved are recorded for later removal.
void GUIProcess::addThrowCards(const Cards& cards, int newSeat) {
    removeCardsThrew();
    for (int id : cards)
        if (gameMovie.tableCards().pushAside(id, newSeat)) listCardsThrew.push_back(id);
}

void GUIProcess::removeCardsThrew() {
    gameMovie.tableCards().remove(listCardsThrew);
    listCardsThrew.clear();
}

// Clears the display only. The list keeps its ids, and the caller must empty it when the set no
// longer counts.
void GUIProcess::removeCurrentCards() {
    gameMovie.tableCards().remove(mainBoard.currentCards);
}

void GUIProcess::removePreviousCard() {
    gameMovie.tableCards().remove(previousCardsDown);
}

// Guesses who is next and starts that seat's clock until the server names the player;
// currentPlayer is not changed. It takes the nearest higher position still in the round, else the
// lowest: from 3 with {1, 2, 4} it picks 4, from 4 with {1, 2} it wraps to 1.
void GUIProcess::findUserNextPlay() {
    auto own = localPanel();
    const int mine = own ? own->PositionSeat : 0;
    std::vector<int> candidates;
    for (int p = 1; p <= gameMovie.maxPlayer(); ++p) {
        auto panel = gameMovie.panelAt(p);
        if (!panel || panel->IsMe()) continue;
        auto seat = TienLenTable::seatOf(*panel);
        if (seat && seat->checkInRound()) candidates.push_back(p);
    }
    // With nobody else in the round no clock is started.
    if (candidates.empty()) return;
    std::sort(candidates.begin(), candidates.end());
    int chosen = candidates.front();
    for (int p : candidates)
        if (p > mine) {
            chosen = p;
            break;
        }
    if (auto panel = gameMovie.panelAt(chosen)) panel->ShowClock();
}

}  // namespace tlmn
