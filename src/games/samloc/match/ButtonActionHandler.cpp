/*
 * Carries out the local player's table buttons and sets which of them show when a turn begins.
 * Each action reads the own hand and the board afresh, then changes the hand and the buttons
 * before or after sending a request. A play is only asked for here, and the cards stay in the hand
 * until the server's answer comes. A pass changes the local state at once and takes it back when
 * there is no connection.
 */
#include "games/samloc/match/ButtonActionHandler.h"

#include "games/samloc/match/SamLocController.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/shared/table/TurnPrompt.h"
#include "runtime/display/SimpleButton.h"

namespace samloc {

void ButtonActionHandler::enableButtonForNextPlayer(int nextPlayer, bool isEndRound) {
    auto& table = match_.table();
    auto& controls = table.displayController;
    auto* hand = table.getBoxCardOwner();
    auto& board = match_.mainBoard;
    const int me = table.MPlayerNo;
    if (isEndRound && hand) hand->isPassPlay = false;
    // The test reads board.currentPlayer, not nextPlayer, so the caller must store the new turn on
    // the board first, as ReceiveNextPlayer does.
    if (me > 0 && board.currentPlayer == me && hand) hand->callBackSelectedCard();
    auto& prompt = *controls.turnPrompt();
    if (me > 0 && nextPlayer == me) {
        const bool leads = isEndRound || board.previousCardsDown.empty();
        controls.pass_btn()->setVisible(!leads);
        prompt.ask(leads ? LEAD_PROMPT : ANSWER_PROMPT);
    } else {
        controls.play_btn()->setVisible(false);
        controls.pass_btn()->setVisible(false);
        // A notice showing (the time ran out) stays its while.
        prompt.ask("");
    }
}

void ButtonActionHandler::Play_btn_Click() {
    auto& table = match_.table();
    auto* hand = table.getBoxCardOwner();
    auto& board = match_.mainBoard;
    const int me = table.MPlayerNo;
    if (me <= 0 || board.currentPlayer != me || !hand) return;
    auto& dialogs = match_.services().dialogs;
    // Hidden before any check, so a second press cannot send the same play again; the refusals
    // below bring it back through offerPlay(false).
    table.displayController.play_btn()->setVisible(false);
    auto& controls = table.displayController;
    // Refused here: the button stays, taking no press until the selection changes.
    if (hand->selectedCards.empty()) {
        hand->isAlreadySelectedAutomatically = false;
        dialogs.setNotice(match_.gameConfig().NoSelected);
        controls.offerPlay(false);
        return;
    }
    auto user = board.getUserByPlayerNo(me);
    CardList selection = hand->selectedCards;
    if (!board.checkCardsToDown(selection, user.get())) {
        dialogs.setNotice(match_.gameConfig().InvalidSelected);
        controls.offerPlay(false);
        return;
    }
    // The cards leave the hand when the server's play comes back.
    if (match_.requests.sendDownCard(selection, me, match_.startMatchTime) ==
        RequestResult::NOT_CONNECTED) {
        dialogs.setNotice(NOT_SENT);
        hand->callBackSelectedCard();
    }
}

void ButtonActionHandler::Pass_btn_Click() {
    auto& table = match_.table();
    auto& board = match_.mainBoard;
    const int me = table.MPlayerNo;
    // Deselecting ends in the hand's callback about its selection, so it has to come before
    // hideAllButtons.
    BoChon_btn_Click();
    auto user = board.getUserByPlayerNo(me);
    // Remembered so that a pass that was never sent can put the player back in the round as they
    // were.
    const bool wasInRound = user ? user->isInRound : true;
    if (user) user->isInRound = false;
    table.displayController.hideAllButtons();
    if (match_.requests.sendPassPlay(me, match_.startMatchTime) == RequestResult::NOT_CONNECTED) {
        // Still the local player's turn.
        if (user) user->isInRound = wasInRound;
        table.displayController.pass_btn()->setVisible(true);
        if (auto* hand = table.getBoxCardOwner()) hand->callBackSelectedCard();
        match_.services().dialogs.setNotice(NOT_SENT);
    }
}

void ButtonActionHandler::BoChon_btn_Click() {
    auto* hand = match_.table().getBoxCardOwner();
    if (!hand) return;
    // A copy, so that unselectCard may change the hand's own list while the loop runs.
    const CardList selection = hand->selectedCards;
    for (int id : selection) hand->unselectCard(id);
    hand->defragment2(hand->spread());
    hand->resetCardYToZero();
    hand->isAlreadySelectedAutomatically = false;
    hand->callBackSelectedCard();
}

void ButtonActionHandler::Sort_btn_Click() {
    auto& table = match_.table();
    if (auto* hand = table.getBoxCardOwner()) hand->Sort();
    table.displayController.play_btn()->setVisible(false);
}

void ButtonActionHandler::KetQua_btn_Click() {
    match_.services().dialogs.showMatchResultAgain();
}

}  // namespace samloc
