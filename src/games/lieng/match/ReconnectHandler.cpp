/*
 * Puts the table back together from the server's snapshot. parsePackage splits it into a finished
 * result and a running match, either of which may be null, and checkValid refuses one with an
 * error. accept clears the table, plays the result first and then takes one of two ways: a
 * viewer's table is left to the match object, a player's own is rebuilt here. The rebuild goes
 * from the player list through cards, bets and pots to the turn, which comes last because it
 * starts the clock on a finished table.
 */
#include "games/lieng/match/ReconnectHandler.h"

#include <cmath>
#include <cstdint>

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "games/lieng/protocol/LiengWireLists.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/DisplayController.h"
#include "games/lieng/view/LiengMovie.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/protocol/PotList.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace wire = runtime::wire;
using K = LiengJSONKeys;

void ReconnectHandler::parsePackage(const nlohmann::json& content) {
    const auto* mt = wire::at(content, K::MATCH_DATA);
    // Anything but an object becomes null, so the null tests in accept are enough and the later
    // reads always have an object.
    matchData = mt && mt->is_object() ? *mt : nlohmann::json();
    // Finding the key is enough; its content is not read.
    hasError = wire::at(content, K::ERROR_MSG) != nullptr;
    dealerSelf = wire::truthy(content, K::DEALER);
    const auto* result = wire::at(content, K::DATARESULT);
    dataResult = result && result->is_object() ? *result : nlohmann::json();
    isPlayer = wire::truthy(content, K::IS_PLAYER);
}

bool ReconnectHandler::checkValid() {
    return !hasError;
}

void ReconnectHandler::accept() {
    // A snapshot can be the first thing the table gets, so the table is built here, where the
    // start and the deal would simply return.
    if (!table->initialised()) game->initialise();
    const bool s = table->hasSession();
    if (s) game->services().match.setIsPlaying(!dealerSelf);
    game->clearTable();
    if (s)
        if (auto room = game->services().board.joinedRoom())
            game->services().seats.updatePosition(room, false);
    table->bets.showDonTay().hide();
    table->displayController->dealCards_btn()->setVisible(dealerSelf);
    // The old result is applied before the running match. An exception in it is only traced, so a
    // bad result does not cost the player the match still going on.
    if (!dataResult.is_null()) {
        try {
            applyResult();
        } catch (const std::exception& e) {
            game->services().outbox.trace(std::string("Liêng reconnect, the last result: ") +
                                          e.what());
        }
    }
    if (matchData.is_null()) return;
    // A viewer has no hand of their own, so the rebuild below does not apply, and the method ends
    // here even if the viewer's table failed.
    if (!isPlayer) {
        try {
            game->processGameDataForViewer(matchData);
        } catch (const std::exception& e) {
            game->services().outbox.trace(std::string("Liêng reconnect, the viewer's table: ") +
                                          e.what());
        }
        return;
    }
    if (dealerSelf) return;
    rebuildPlayer();
}

// Closes the match that ended while the user was away. The dialogs and the follow-up request need
// both a session and a text; with either missing, only endOfMatch has its effect.
void ReconnectHandler::applyResult() {
    const bool s = table->hasSession();
    if (s) game->services().session.stopTimerToUpdateTimePlay();
    const std::string text = game->endOfMatch(wire::member(dataResult, K::RESULT_DATA),
                                              wire::textFromAny(dataResult, K::MORE_INFO), false);
    if (text.empty() || !s) return;
    game->services().dialogs.showSettingsAskedDuringMatch();
    game->services().dialogs.setMatchResult(text);
    game->afterMatchEvents(false);
    game->services().outbox.sendExtCommandRequest();
}

void ReconnectHandler::rebuildPlayer() {
    const bool s = table->hasSession();
    const auto& mt = matchData;
    // Every key is checked as the viewer's rebuild checks them: a missing one restores nothing
    // of its part.
    const auto* upi = wire::at(mt, K::UPDATE_INFO);
    // Without the player list there is nobody to give cards, bets or a turn to, so nothing more is
    // restored.
    if (!upi) return;
    game->applyPlayerList(LiengPlayerEntry::listFrom(*upi));
    const auto dealer = table->getCompoUserInfoPlayByUserId(wire::numberOrNaN(mt, K::DEALER));
    // A dealer not found at the table gives 0, which is below every player number.
    game->dealerPlayerNo = dealer ? dealer->NoPlayer() : 0;
    // The bet the chips and the panel count in comes from the room, as at a match start.
    const double bet = s ? game->services().settings.getRoomBetCoin() : 0;
    table->bets.boxTo->setBetCoin(bet);
    table->bets.huPhinh->betCoin = bet;
    game->mainBoard.startMatchTime = wire::textFromAny(mt, K::START_TIME);
    game->initBoxCard();
    const bool dealt = wire::truthy(mt, K::DEAL_CARD);
    const bool shown = wire::truthy(mt, K::LAT_TAY);
    const int type = MoreInfo::typeOf(wire::numberFromAny(mt, K::TYPE));
    const int points = wire::int32Wrapped(mt, K::POINT);
    const std::vector<int> own = handCards(wire::member(mt, K::LIST_CARDS), "Liêng snapshot");
    // Set before the loop, so the flags already describe the restored match when the seats are
    // drawn.
    game->finishDealCard = dealt;
    game->handShown = shown;
    // Bounded by the board's size as well as by the player count, so a list that is too long
    // cannot run past the seats.
    for (int pn = 1; pn <= game->mainBoard.getTotalPlayer() && pn <= LiengBoard::PLAYERS; ++pn) {
        const auto* record = game->mainBoard.getUserByPlayerNo(pn);
        auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
        auto seat = table->getUserSeatByPlayerNo(pn);
        // Before the deal there are no cards or round bets to show, so every seat is passed over.
        if (!record || !panel || !seat || record->playerNo <= 0 || !dealt) continue;
        if (pn != game->MPlayerNo) {
            auto& trio = *seat->fakeCard();
            trio.setVisible(true);
            for (auto& c : {trio.card1, trio.card2, trio.card3})
                c->setVisible(true);
            // A player who is out but still seated keeps the cards with the fold mark; one who has
            // left has them hidden.
            if (!record->isAvailable) {
                if (record->isLeave)
                    trio.setVisible(false);
                else
                    seat->upBo(false);
            }
        } else {
            // The own cards go straight into the hand and are all shown, as no animation will turn
            // them over.
            if (seat->boxCard) {
                seat->boxCard->AddCards(own);
                seat->boxCard->showAll();
            }
            seat->showResult(type + 1, points);
            seat->hideFakeCard();
            if (!record->isAvailable) seat->upBo(true);
        }
        seat->alignCoinBoxForAfterDealCard(panel->IndexStartFromMe);
        // The comparison is also false for NaN, so a missing bet draws no chips.
        if (record->coinFollow > 0) {
            game->doEffectMovePhinh(pn, record->coinFollow);
            seat->UpdateBoxCoinAndVisible(record->coinFollow, true);
        }
    }
    // The pots as the server has them; a snapshot without "gdt" has none.
    if (const auto* gdt = wire::at(mt, K::GROUP_COIN_DATA)) {
        const auto result = game->mainBoard.pots().applyPotList(games::readPotList(*gdt));
        // Pots count from 1 and the frames are one higher: pot 1 shows frame 2.
        for (const auto& mark : result.marks)
            if (auto seat = table->getUserSeatByPlayerNo(mark.playerNo))
                seat->groupCoinStatus->gotoAndStop(mark.pot + 1);
    }
    // The round's bets stay in front of their seats until the round's pot list takes them; the
    // pots show what the server holds in them.
    const std::string currency = s ? game->services().session.currency() : "";
    for (int pot = 1; pot <= LiengBoard::POTS; ++pot)
        if (game->mainBoard.getCoinOfGroupCoin(pot) > 0)
            table->getGroupPhinh_mc(pot).updateCoin(game->mainBoard.getCoinOfGroupCoin(pot), bet,
                                                    currency, false);
    const double remain = wire::numberFromAny(mt, K::TIME_REMAIN);
    // Less than a second left still gives the clock a second, not a whole turn; more than a
    // turn is a turn.
    const int turn = s ? game->services().settings.betTime() : 0;
    // With a turn of 20 seconds, 45000 ms gives 20, 7000 gives 7 and 400 is raised to 1 below.
    // Without a known turn length there is no upper limit.
    int seconds = wire::clampedInt32(remain / 1000, 0, turn > 0 ? turn : INT32_MAX);
    if (remain > 0 && seconds < 1) seconds = 1;
    const double follow = wire::numberFromAny(mt, K::COIN_FOLLOW);
    // An amount to follow that is not finite goes in as 0, so no NaN reaches the turn.
    game->processNextAction(wire::int32Wrapped(mt, K::CURRENT_PLAYER),
                            wire::int32Wrapped(mt, K::NEXT_ACTION),
                            std::isfinite(follow) ? follow : 0, seconds);
}

}  // namespace lieng
