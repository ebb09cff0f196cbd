#include "games/samloc/match/ButtonActionHandler.h"

#include "games/samloc/protocol/SamLocRequests.h"
#include "games/samloc/view/SamLocBoard.h"
#include "games/samloc/view/SamLocHand.h"
#include "games/samloc/view/SamLocTable.h"
#include "host/api/IGameHost.h"
#include "runtime/display/SimpleButton.h"

namespace samloc {

void ButtonActionHandler::enableButtonForNextPlayer(int nextPlayer, bool isEndRound) {
    auto* hand = table_.getBoxCardOwner();
    auto& board = table_.mainBoard();
    const int me = table_.MPlayerNo;
    if (isEndRound && hand) hand->isPassPlay = false;
    if (me > 0 && board.currentPlayer == me && hand && !hand->selectedCards.empty())
        table_.play_btn()->setVisible(true);
    if (me > 0 && nextPlayer == me) {
        table_.pass_btn()->setVisible(!isEndRound && !board.previousCardsDown.empty());
    } else {
        table_.play_btn()->setVisible(false);
        table_.pass_btn()->setVisible(false);
    }
}

void ButtonActionHandler::Play_btn_Click() {
    auto* hand = table_.getBoxCardOwner();
    auto& board = table_.mainBoard();
    const int me = table_.MPlayerNo;
    if (me <= 0 || board.currentPlayer != me || !hand) return;
    auto* host = table_.host();
    table_.play_btn()->setVisible(false);
    if (hand->selectedCards.empty()) {
        hand->isAlreadySelectedAutomatically = false;
        if (host) host->setNotice(table_.gameConfig().NoSelected);
        return;
    }
    auto user = board.getUserByPlayerNo(me);
    CardList selection = hand->selectedCards;
    if (!board.checkCardsToDown(selection, user.get())) {
        if (host) host->setNotice(table_.gameConfig().InvalidSelected);
        return;
    }
    // The cards leave the hand when the server's play comes back.
    if (SamLocRequests::sendDownCard(selection, me, board.startMatchTime) ==
        RequestResult::NOT_CONNECTED) {
        if (host) host->setNotice(NOT_SENT);
        hand->callBackSelectedCard();
    }
}

void ButtonActionHandler::Pass_btn_Click() {
    auto& board = table_.mainBoard();
    const int me = table_.MPlayerNo;
    BoChon_btn_Click();
    auto user = board.getUserByPlayerNo(me);
    const bool wasInRound = user ? user->isInRound : true;
    if (user) user->isInRound = false;
    table_.pass_btn()->setVisible(false);
    if (SamLocRequests::sendPassPlay(me, board.startMatchTime) == RequestResult::NOT_CONNECTED) {
        // Still the local player's turn.
        if (user) user->isInRound = wasInRound;
        table_.pass_btn()->setVisible(true);
        if (auto* host = table_.host()) host->setNotice(NOT_SENT);
    }
}

void ButtonActionHandler::BoChon_btn_Click() {
    auto* hand = table_.getBoxCardOwner();
    if (!hand) return;
    const CardList selection = hand->selectedCards;
    for (int id : selection) hand->unselectCard(id);
    hand->defragment2(hand->spread());
    hand->resetCardYToZero();
    hand->isAlreadySelectedAutomatically = false;
    table_.play_btn()->setVisible(false);
}

void ButtonActionHandler::Sort_btn_Click() {
    if (auto* hand = table_.getBoxCardOwner()) hand->Sort();
    table_.play_btn()->setVisible(false);
}

void ButtonActionHandler::KetQua_btn_Click() {
    if (auto* host = table_.host()) host->showMatchResultAgain();
}

}  // namespace samloc
