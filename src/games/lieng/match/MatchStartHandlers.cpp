// The two messages that open a match: the start (dealer, players, antes into the first pot)
// and the deal (three cards each, the first player's turn at the end of the animation).
#include <cmath>
#include <sstream>

#include "games/lieng/match/DealingHandler.h"
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/match/StartGameHandler.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/view/ActionToolTip.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/CompoChiaBai.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "kit/events/DealCardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace lieng {

// --- the start ---

void StartGameHandler::stop() {
    // A handler that has not run a start has no timer, so a second call does nothing. After the
    // reset, onAnte sees no timer and returns.
    if (timer_) timer_->stop();
    timer_.reset();
}

// Lays out the new match at once and leaves the antes to a timer that calls onAnte. Only the host
// calls depend on a session; without one, the table is still reset and the antes still play.
void StartGameHandler::accept() {
    if (!table->initialised()) return;
    const bool s = table->hasSession();
    game->dealerPlayerNo = dealerPlayerNo;
    table->hideAllClock();
    if (s) game->services().match.setIsPlaying(true);
    table->bets.boxTo->moveOut();
    game->resetForStartMatch();
    if (s) {
        kit::DealCardEvent started(kit::DealCardEvent::REQUEST_START_GAME_SUCCESSFULLY, nullptr);
        game->services().events.dispatchEvent(started);
    }
    // Without a session there is no room to ask, so the bet already on the picture stays.
    table->bets.huPhinh->betCoin =
        s ? game->services().settings.getRoomBetCoin() : table->bets.huPhinh->betCoin;
    game->applyPlayerList(allUsersInfo);
    game->clearUIForNewMatch();
    // A start that comes while the previous antes are still being paid drops their timer first, so
    // two runs never add to the same pot.
    stop();
    const int players = static_cast<int>(allUsersInfo.size());
    // One tick for each player plus a closing one, 100 ms apart: four players give five ticks, the
    // first four paying antes and the fifth gathering them about half a second after the start.
    timer_ = std::make_unique<runtime::Timer>(100, players + 1);
    timer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { onAnte(); });
    timer_->start();
    // The dealer stands as the current player only until the deal brings the number of the player
    // whose turn it is.
    game->mainBoard.currentPlayer = dealerPlayerNo;
}

// The tick's count, from 1, is used as the player number, so the antes go in seat order. A number
// without a panel pays nothing and makes no sound, but still uses up its tick.
void StartGameHandler::onAnte() {
    if (!game || !timer_) return;
    const int n = timer_->currentCount();
    const int players = static_cast<int>(allUsersInfo.size());
    // An ante that is NaN or infinite counts as 0, since a single such value would spoil every
    // later sum of the pot.
    const double ante = std::isfinite(coinBet) ? coinBet : 0;
    if (n <= players) {
        if (auto panel = table->getCompoUserInfoPlayByPlayerNo(n)) {
            game->mainBoard.plusCoinForCurrentGroupCoin(ante);
            if (auto seat = table->getUserSeatByPlayerNo(n)) {
                seat->alignCoinBoxForFirstRound(panel->IndexStartFromMe);
                game->doEffectMovePhinh(n, ante);
                seat->UpdateBoxCoinAndVisible(ante, true);
                ++seat->callRaiseCount;
            }
            table->playSound(LiengConstants::SOUND_TOIT);
        }
    }
    // The closing tick sets the pot instead of adding to it: an ante of 100 with four players
    // gives 400, even if a number without a panel was passed over above. Only then do the coins
    // move in.
    if (n >= players + 1) {
        game->mainBoard.setCoinForCurrentGroupCoin(ante * players);
        game->moveCoinInBoard();
    }
}

// --- the deal ---

std::string DealingHandler::dealPosition(const runtime::DisplayObject& deal,
                                         const runtime::DisplayObject& target, int index,
                                         int playerNo) {
    // Our seats are laid out for their placeholder art: the cards land where the seat shows
    // them, not at fixed places.
    const auto at = deal.globalToLocal(target.localToGlobal({0, 0}));
    // Index 1 gets its cards at full size, every other place at 0.8.
    const double scale = index == 1 ? 1 : 0.8;
    std::ostringstream out;
    // The fields are x, y, a fixed 0, the player number and the scale twice. Player 2 at index 3
    // with a target at 120,40 gives "120,40,0,2,0.8,0.8".
    out << at.x << "," << at.y << ",0," << playerNo << "," << scale << "," << scale;
    return out.str();
}

// Hangs the two listeners that carry the deal to its end. Each is added only if the table has none
// for that event, so a deal arriving before the last one finished does not handle every card
// twice.
bool DealingHandler::checkValid() {
    if (!game) return true;
    if (!table->hasEventListener(kit::DealCardEvent::FINISH))
        finish_ = table->addEventListener<kit::DealCardEvent>(
            kit::DealCardEvent::FINISH,
            [this](kit::DealCardEvent& e) { onFinishDealCards(e.data(), e.Card_mc()); });
    if (!table->hasEventListener(kit::DealCardEvent::FINISH_ALL))
        finishAll_ = table->addEventListener(kit::DealCardEvent::FINISH_ALL,
                                             [this](runtime::Event&) { processAfterDealCard(); });
    return true;
}

// Prepares the seats, builds one position text for the flying cards and starts the animation. The
// turn itself waits for processAfterDealCard, which runs when the last card has landed.
void DealingHandler::accept() {
    if (!table->initialised()) return;
    // Every raise of this match goes out with the deal's start time; no raise is seen yet.
    game->mainBoard.startMatchTime = startMathTime;
    game->mainBoard.haveUserTo = false;
    const bool s = table->hasSession();
    // Stays true until processAfterDealCard clears it.
    game->isDealling = true;
    table->hideAllClock();
    if (s) game->services().match.setIsPlaying(true);
    table->bets.boxTo->moveOut();
    game->mainBoard.currentPlayer = currentPlayer;
    const int n = static_cast<int>(listCard.size());
    auto& deal = *table->displayController->compoChiaBai();
    deal.setVisible(true);
    game->initBoxCard();
    if (auto* layer = table->layerHU().get())
        layer->setChildIndex(table->bets.huPhinh.get(), layer->numChildren() - 1);
    std::string positions;
    if (n > 0) {
        // A first receiver outside 1 to n falls back to player 1, which keeps the card index below
        // within the list.
        int pn =
            firstPlayerReceiveCard >= 1 && firstPlayerReceiveCard <= n ? firstPlayerReceiveCard : 1;
        // Goes once round the table from the first receiver: with n = 4 and a start at 3 the order
        // is 3, 4, 1, 2, because 4 % 4 + 1 is 1.
        for (int step = 0; step < n; ++step, pn = pn % n + 1) {
            auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
            const auto* record = game->mainBoard.getUserByPlayerNo(pn);
            auto seat = table->getUserSeatByPlayerNo(pn);
            // A player without a panel, record or seat, or one not available, gets no position and
            // so no cards; the others keep their order.
            if (!panel || !record || !record->isAvailable || !seat) continue;
            const bool own = pn == game->MPlayerNo;
            seat->alignUI(panel->IndexStartFromMe, own);
            if (own) {
                // Player numbers start at 1 and the list at 0, hence the minus one.
                if (seat->boxCard) seat->boxCard->AddCards(listCard[static_cast<size_t>(pn - 1)]);
            } else {
                // The holder is shown with its three cards hidden; onFinishDealCards turns each
                // one on as it lands.
                auto& trio = *seat->fakeCard();
                trio.setVisible(true);
                for (auto& c : {trio.card1, trio.card2, trio.card3})
                    c->setVisible(false);
            }
            const runtime::DisplayObject& target =
                own ? static_cast<const runtime::DisplayObject&>(*seat->ownerCards_mc)
                    : *seat->fakeCard();
            positions += dealPosition(*deal.mainMovie, target, panel->IndexStartFromMe, pn) + "|";
        }
        // Takes off the last separator, so that no empty position follows it.
        if (!positions.empty()) positions.pop_back();
    }
    if (!positions.empty()) {
        // The value falls as more hands are dealt: four players give 0.005 + 5 * 0.025 = 0.13,
        // nine give 0.005.
        deal.Speed = 0.005 + (9 - n) * 0.025;
        deal.LoadData(positions);
        deal.NumCards(3);
        deal.setVisible(true);
        if (auto back = deal.mainMovie->getChildByName("backGround")) back->setVisible(true);
        deal.DealCards();
        // Clears the action text on every panel of the table, including those of players not in
        // this deal.
        for (int p = 1; p <= table->maxPlayer(); ++p)
            if (auto panel = table->panelAt(p))
                if (auto tip = panel->getChildByName<ActionToolTip>("actionToolTip"))
                    tip->setActionText("");
    }
    // Only a player dealt in leaves the top-up for the match; one sitting it out may go on.
    if (table->bets.hasDonTay() && game->MPlayerNo > 0) table->bets.showDonTay().hide();
    if (s) game->services().dialogs.hideNotify();
    // A deal with nothing to fly ends at once, as its animation would.
    if (positions.empty()) processAfterDealCard();
}

// Runs for each card that lands: the flying copy is taken away and the matching card at the seat
// is shown in its place.
void DealingHandler::onFinishDealCards(const nlohmann::json& data,
                                       const std::shared_ptr<runtime::DisplayObject>& card) {
    if (!game || !table->initialised() || !card) return;
    auto& deal = *table->displayController->compoChiaBai();
    // removeChild needs a card that is really a child of this movie, so one held elsewhere is left
    // alone.
    if (card->parent() == deal.mainMovie.get()) deal.mainMovie->removeChild(card);
    namespace wire = runtime::wire;
    const int index = wire::int32Wrapped(data, "CurrentNumCard");
    const int pn = wire::int32Wrapped(data, "UserIndex");
    if (auto seat = table->getUserSeatByPlayerNo(pn)) {
        if (pn == game->MPlayerNo) {
            if (seat->boxCard) seat->boxCard->showCardByIndex(static_cast<size_t>(index));
        } else {
            auto& trio = *seat->fakeCard();
            (index == 0 ? trio.card1 : index == 1 ? trio.card2 : trio.card3)->setVisible(true);
        }
    }
    // Keeps the deal on top of the layer while more cards may follow; processAfterDealCard sends
    // it to the bottom.
    if (auto* layer = table->layerHU().get()) layer->setChildIndex(&deal, layer->numChildren() - 1);
}

// Ends the deal, whether the animation finished or accept found nothing to fly: the turn starts,
// the own hand is shown in full and the coin boxes move to their places for betting.
void DealingHandler::processAfterDealCard() {
    if (!table->initialised()) return;
    const bool s = table->hasSession();
    game->isDealling = false;
    game->finishDealCard = true;
    auto& deal = *table->displayController->compoChiaBai();
    deal.setVisible(false);
    // On the lobby screen only the flags and the hidden deal are settled. The listeners stay, and
    // checkValid finds them at the next deal instead of adding a second pair.
    if (s && game->services().screen.isLobby()) return;
    table->removeEventListener(finish_);
    table->removeEventListener(finishAll_);
    // The emptied handles go with the removal; the next deal's checkValid stores new ones.
    finish_ = {};
    finishAll_ = {};
    // accept cleared haveUserTo. If it is set by now, the turn named by the deal is out of date
    // and is not started.
    if (!game->mainBoard.haveUserTo)
        game->processNextAction(game->mainBoard.currentPlayer, nextAction, 0);
    if (game->MPlayerNo > 0 && game->MPlayerNo == game->mainBoard.currentPlayer)
        table->playSound(LiengConstants::SOUND_TOILUOT);
    if (game->MPlayerNo > 0)
        if (auto seat = table->getUserSeatByPlayerNo(game->MPlayerNo)) {
            seat->showResult(typeCard + 1, point);
            // Shows all the own cards at once, which also covers a deal that had no landings to
            // show them one by one.
            if (seat->boxCard) seat->boxCard->showAll();
        }
    if (auto* layer = table->layerHU().get()) layer->setChildIndex(&deal, 0);
    if (auto back = deal.mainMovie->getChildByName("backGround")) back->setVisible(false);
    game->refreshShowHand();
    for (int pn = 1; pn <= static_cast<int>(listCard.size()); ++pn)
        if (auto seat = table->getUserSeatByPlayerNo(pn))
            if (auto panel = table->getCompoUserInfoPlayByPlayerNo(pn))
                seat->alignCoinBoxForAfterDealCard(panel->IndexStartFromMe);
}

}  // namespace lieng
