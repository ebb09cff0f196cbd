/*
 * Connects the local player's card selection with the table's play button. Every change goes
 * through selectCard or unselectCard into callBackSelectedCard, which checks the selection against
 * the board state and has DisplayController show the result. On the own turn selectCard may also
 * complete the selection by calling itself for further cards, held to one round by
 * isAlreadySelectedAutomatically.
 */
#include "games/samloc/view/SamLocHand.h"

#include "games/samloc/rules/SamLocAutoSelect.h"
#include "games/samloc/rules/SamLocRule.h"
#include "games/samloc/view/SamLocTable.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"

namespace samloc {

namespace {
games::HandSettings handSettings(double homeX) {
    games::HandSettings s;
    s.raise = SamLocHand::RAISE;
    s.cardWidth = SamLocHand::CARD_W;
    s.cardHeight = SamLocHand::CARD_H;
    s.homeX = homeX;
    s.fullFrom = 10;
    s.fullExtra = 10;
    s.spreadFrom = 7;
    s.spreadExtra = 20;
    s.rowWidth = SamLocHand::ROW_WIDTH;
    s.toggleOnPress = true;
    s.resetAfterTap = false;
    return s;
}
}  // namespace

SamLocHand::SamLocHand(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                       games::CardPool* pool, int boBaiID, SamLocTable& table, double homeX)
    : games::BoxCardsOwner(std::move(box), space, playerNo, pool, boBaiID, handSettings(homeX),
                           games::HandHooks{}),
      table_(table) {
    // The base class is built with empty hooks and before table_ is bound, so the hook is set
    // here. It looks for the stage at each call, and the table stands in while it is not on one.
    hooks_.pointerArea = [this]() -> runtime::EventDispatcher* {
        if (auto* st = table_.stage()) return st;
        return &table_;
    };
}

bool SamLocHand::isMyTurn() const {
    // Without the first test, a hand with player number 0 would count as on turn whenever
    // currentPlayer is 0 as well.
    return MPlayerNo > 0 && table_.boardState().currentPlayer == MPlayerNo;
}

bool SamLocHand::takesTouches() const {
    return table_.matchRunning();
}

void SamLocHand::callBackSelectedCard() {
    auto& board = table_.boardState();
    auto me = board.getUserByPlayerNo(MPlayerNo);
    auto& controls = table_.displayController;
    if (!isMyTurn()) {
        controls.play_btn()->setVisible(false);
        return;
    }
    // Returns before offerPlay, so the button keeps the state it had.
    if (me && me->isChetUng) return;
    CardList inForce = board.currentCards;
    // On a free table any recognised type will do; otherwise the selection has to beat the cards
    // in force. An empty selection is refused before either rule is asked.
    const bool playable = !selectedCards.empty() &&
                          (inForce.empty() ? SamLocRule::getType(selectedCards) > 0
                                           : SamLocRule::checkToDown(inForce, selectedCards));
    controls.offerPlay(playable);
    if (!playable) return;
    // Comes after offerPlay has raised the play button, so the panel ends above it, and the
    // pass_btn() call below then lifts the pass button above both.
    if (auto panel = table_.getCompoUserInfoPlayByPlayerNo(MPlayerNo)) table_.addChild(panel);
    controls.pass_btn()->setAlpha(1);
}

void SamLocHand::selectCard(int id) {
    if (!isSelected(id)) selectedCards.push_back(id);
    callBackSelectedCard();
    // The lock also stops the nested selectCard calls below from starting another completion.
    if (isAlreadySelectedAutomatically || !isMyTurn()) return;
    const auto& table = table_.boardState().currentCards;
    if (selectedCards.empty() || table.empty()) return;
    auto me = table_.boardState().getUserByPlayerNo(MPlayerNo);
    // If the board state does not know the player, the choice is made as if still in the round.
    const CardList chosen = SamLocAutoSelect::selectCardAutomatically(
        selectedCards, table, Cards_, me ? me->isInRound : true);
    if (chosen.empty()) return;
    // Must be set before the loop, because each selectCard in it reaches the test above again.
    isAlreadySelectedAutomatically = true;
    defragment2(spread());
    for (int c : chosen) {
        selectCard(c);
        // The selection list does not move the picture, so each added card is raised here by
        // settings.raise, to y -20.
        if (auto card = getCardMC(c)) card->setY(-settings.raise);
    }
}

// An id that is not selected changes nothing in the list, but the button is still updated. The
// automatic lock stays set, so lowering a card does not allow a second completion.
void SamLocHand::unselectCard(int id) {
    auto it = std::find(selectedCards.begin(), selectedCards.end(), id);
    if (it != selectedCards.end()) selectedCards.erase(it);
    callBackSelectedCard();
}

void SamLocHand::showAll() {
    BoxCards::showAll();
    recentre();
}

void SamLocHand::showAllCardNotDefrag() {
    BoxCards::showAll();
}

}  // namespace samloc
