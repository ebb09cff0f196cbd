// The showdown at the end of a match, on the cached handler of its message.
#include <algorithm>
#include <cstdlib>

#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/match/OpenCardFakeHandler.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/view/BoxCards.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/table/CardPool.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace wire = runtime::wire;

namespace {
// atoi gives 0 for text that does not begin with a number, and 0 is below every player number.
int number(const std::string& text) {
    return std::atoi(text.c_str());
}
}  // namespace

bool OpenCardFakeHandler::running() const {
    return timer_ && timer_->running();
}

void OpenCardFakeHandler::stopClock() {
    if (timer_) timer_->stop();
}

void OpenCardFakeHandler::stopAll() {
    stopClock();
    if (timerForEffectWin_) timerForEffectWin_->stop();
}

// The handler is cached and outlives the match, so its lists and flags must be emptied by hand.
// The step and the reveal count are left, since the next showdown sets them before its timer
// starts.
void OpenCardFakeHandler::newMatch() {
    stopAll();
    listPlayerNo.clear();
    listCards.clear();
    upBoHet = false;
    isLatTay = false;
    reveals_.clear();
    statusLatBai = -1;
}

// Each step sets the wait before the next one. Negative waits become 0, and without a timer
// nothing happens.
void OpenCardFakeHandler::setDelay(double ms) {
    if (timer_) timer_->setDelay(std::max(0.0, ms));
}

// Goes round the reveal list: with 1, 3 and 4 in it, 3 is followed by 4 and 4 by 1. A number not
// in the list leads to the first entry, and an empty list gives 0.
int OpenCardFakeHandler::nextPlayerNo() const {
    if (reveals_.empty()) return 0;
    const auto at = std::find(reveals_.begin(), reveals_.end(), openCardPlayerNo);
    if (at == reveals_.end() || at + 1 == reveals_.end()) return reveals_.front();
    return *(at + 1);
}

// Lays the other players' cards out at their seats, works out who is turned over and in what
// order, and starts the timer that plays the rest through onTick.
void OpenCardFakeHandler::openCardUserAndShowResultMatch(int32_t) {
    if (!table->initialised()) return;
    stopAll();
    // Stays set until result() clears it, so the match can tell that the end is still being
    // played.
    game->isShowingEffectEndMatch = true;
    // The hands stay closed only when upBoHet is set and isLatTay is not; every other mix turns
    // them over.
    statusLatBai =
        upBoHet && !isLatTay ? LiengConstants::LATBAI_KHONG : LiengConstants::LATBAI_TAT_CA;
    // The lists hold one entry per card, so a player's number comes up once for each card. The own
    // hand is passed over.
    for (size_t k = 0; k < listPlayerNo.size(); ++k) {
        const int pn = number(listPlayerNo[k]);
        auto seat = table->getUserSeatByPlayerNo(pn);
        if (!seat || pn == game->MPlayerNo) continue;
        auto& hand = seat->shownHand();
        auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
        const auto at = UserSeat_mc::getPositionBoxCardByIndex(panel ? panel->IndexStartFromMe : 0);
        seat->ownerCards_mc->setX(at.x);
        seat->ownerCards_mc->setY(at.y);
        // A card list shorter than the player list leaves the extra entries without a card instead
        // of reading past its end.
        if (k < listCards.size()) hand.addCard(number(listCards[k]));
        seat->resetActionStatus();
    }
    reveals_.clear();
    // Three entries in a row belong to one player, so every third is enough: "2,2,2,4,4,4" gives 2
    // and 4. Players no longer available are left out.
    for (size_t k = 0; k < listPlayerNo.size(); k += 3) {
        const int pn = number(listPlayerNo[k]);
        const auto* record = game->mainBoard.getUserByPlayerNo(pn);
        if (pn != game->MPlayerNo && record && record->isAvailable) reveals_.push_back(pn);
    }
    totalPlayerOpenCard = static_cast<int>(reveals_.size());
    openCardPlayerNo = 0;
    // Starts with the first listed player numbered above the dealer: with 1, 3 and 4 in the list,
    // dealer 2 starts at 3, while dealer 4 finds none and falls back to 1 below.
    for (int pn : reveals_)
        if (pn > game->dealerPlayerNo) {
            openCardPlayerNo = pn;
            break;
        }
    if (!openCardPlayerNo && !reveals_.empty()) openCardPlayerNo = reveals_.front();
    revealed_ = 0;
    step_ = Step::Reveal;
    // The first tick comes after 10 ms; from then on each step chooses its own delay. The timer
    // has no count and runs until something stops it.
    timer_ = std::make_unique<runtime::Timer>(STEP_MS);
    timer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) { onTick(); });
    timer_->start();
}

// One tick does one step. Three hands take ticks one to three, then come the pots, the coins, the
// result and the next match on the seventh.
void OpenCardFakeHandler::onTick() {
    switch (step_) {
        case Step::Reveal:
            if (revealed_ < reveals_.size()) {
                reveal();
                if (++revealed_ < reveals_.size()) break;
                step_ = Step::Pots;
                break;
            }
            // Reached only when no hand is to be turned over; the pots then play on this same
            // tick.
            [[fallthrough]];
        case Step::Pots:
            pots();
            step_ = Step::Coins;
            break;
        case Step::Coins:
            coins();
            step_ = Step::Result;
            break;
        case Step::Result:
            step_ = Step::AutoStart;
            result();
            break;
        case Step::AutoStart: {
            // Stopped first, because the timer would otherwise repeat this step. Only the room
            // owner's client asks for the next match, so the table does not send one request per
            // player.
            stopClock();
            const bool s = table->hasSession();
            if (s && game->services().session.MyInfo().isRoomOwner()) game->onClickDealCards(false);
            break;
        }
    }
}

void OpenCardFakeHandler::reveal() {
    // With closed hands the steps still run once per player, but at 10 ms, so nobody waits for
    // reveals that are not shown.
    if (statusLatBai == LiengConstants::LATBAI_KHONG) {
        setDelay(STEP_MS);
        return;
    }
    const int pn = openCardPlayerNo;
    auto seat = table->getUserSeatByPlayerNo(pn);
    auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
    const auto* record = game->mainBoard.getUserByPlayerNo(pn);
    // A hand that is already open is not turned again, yet it still takes its second in the
    // sequence.
    if (seat && panel && record && record->isAvailable && !seat->isOpenCardsAlready) {
        seat->effectOpenCard();
        if (const auto info = LiengEndMatch::getMoreInfoByUserID(game->endMatch.moreInfoUser,
                                                                 wire::numberText(panel->UserId)))
            seat->showResult(info->typeCard + 1, info->point);
    }
    openCardPlayerNo = nextPlayerNo();
    setDelay(REVEAL_MS);
}

// Darkens the cards of everyone who won nothing, plays the first pot at once and leaves the others
// to a second timer. The main timer waits two seconds per pot effect, so three of them hold the
// coins step back for six seconds.
void OpenCardFakeHandler::pots() {
    setDelay(POT_MS * game->getNumberEffectGroupCoinsWin());
    for (int pn = 1; pn <= game->mainBoard.getTotalPlayer(); ++pn) {
        auto seat = table->getUserSeatByPlayerNo(pn);
        auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
        const auto* record = game->mainBoard.getUserByPlayerNo(pn);
        if (!seat || !panel || !record || !record->isAvailable || !seat->boxCard) continue;
        if (game->endMatch.isWinner(panel->UserId)) continue;
        seat->boxCard->transparentAll();
    }
    const size_t records = game->endMatch.dataGroupCoinWin.size();
    if (timerForEffectWin_) timerForEffectWin_->stop();
    if (records == 0) return;
    potWin(0);
    if (records == 1) return;
    // Three records make a timer of two ticks: pot 0 plays now, 1 after two seconds and 2 after
    // four, with the tick's count serving as the index.
    timerForEffectWin_ = std::make_unique<runtime::Timer>(POT_MS, static_cast<int>(records - 1));
    timerForEffectWin_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        if (!timerForEffectWin_) return;
        potWin(static_cast<size_t>(timerForEffectWin_->currentCount()));
    });
    timerForEffectWin_->start();
}

// Plays one win: the chips fly to the winner's seat, and the gain and the new stack appear only
// when they arrive.
void OpenCardFakeHandler::potWin(size_t k) {
    const auto& records = game->endMatch.dataGroupCoinWin;
    if (k >= records.size()) return;
    // A record that is not JSON is skipped; the others still play.
    const auto json = wire::parse(records[k]);
    if (!json || !json->is_object()) return;
    const int pn = wire::int32Wrapped(*json, LiengJSONKeys::PLAYER_NO);
    auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
    if (!panel) return;
    auto seat = table->getUserSeatByPlayerNo(pn);
    if (!seat) return;
    if (k > 0 && seat->boxCard)
        for (size_t i = 0; i < 3 && i < seat->boxCard->Cards.size(); ++i)
            BoxCards::unCoverCard(seat->boxCard->getCardMC(seat->boxCard->Cards[i]).get());
    auto& holder = *seat->ownerCards_mc;
    const auto global = holder.localToGlobal({0, 0});
    auto target = table->bets.inChipLayer(global);
    // Aims 40 units below the seat's card holder, scaled with the table.
    target.y += 40 * table->appScaleSize();
    const auto wins = game->getGroupCoinsInfoWinByPlayerNo(pn).listGroupCoinWinWithCoin;
    std::map<int, double> map(wins.begin(), wins.end());
    // The chips land later, when the panel or the match may be gone. The callback therefore holds
    // neither alive and does nothing if one has ended.
    std::weak_ptr<host::SeatPanel> weakPanel = panel;
    const double userId = panel->UserId;
    auto* g = game;
    table->bets.huPhinh->moveWinPhinhFromGroupsToUser(
        target.x, target.y, map, [g, alive = game->alive(), pn, weakPanel, userId] {
            auto p = weakPanel.lock();
            if (alive.expired() || !p) return;
            const auto info = LiengEndMatch::getMoreInfoByUserID(g->endMatch.moreInfoUser,
                                                                 wire::numberText(userId));
            // A result row begins with the player number and the change in coins, so "3,500" shows
            // 500 for player 3. The stack comes from the end-of-match info, not from adding the
            // change.
            for (const auto& row : g->listResultUser) {
                const auto f = host::StringUtils::split(row, ',');
                if (f.size() < 2 || number(f[0]) != pn || !info) continue;
                p->showEffectCoin(wire::numberFromAny(nlohmann::json(f[1])));
                p->setCoin(info->coin);
                break;
            }
        });
    if (panel->IsMe()) table->playSound(LiengConstants::SOUND_WIN);
    // The win effect and the panel's status are started by the first record only; the effect is
    // placed again for every pot.
    if (k == 0) {
        seat->showEffectWin();
        panel->changeStatus(true);
    }
    UserSeat_mc::setPositionEffectWin(*seat->effectWin(), panel->IndexStartFromMe);
}

// Sets every stack to its final value after the pots have flown. Rows without two fields, a panel
// or end-of-match info are skipped.
void OpenCardFakeHandler::coins() {
    const auto winners = game->getListUserIdWinGroupCoins();
    for (const auto& row : game->listResultUser) {
        const auto f = host::StringUtils::split(row, ',');
        if (f.size() < 2) continue;
        const int pn = number(f[0]);
        auto panel = table->getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        const auto info = LiengEndMatch::getMoreInfoByUserID(game->endMatch.moreInfoUser,
                                                             wire::numberText(panel->UserId));
        if (!info) continue;
        // Only the local player sees the change here, and only without a pot won, because potWin
        // already shows it to winners.
        if (pn == game->MPlayerNo && std::find(winners.begin(), winners.end(), pn) == winners.end())
            panel->showEffectCoin(wire::numberFromAny(nlohmann::json(f[1])));
        const auto* record = game->mainBoard.getUserByPlayerNo(pn);
        // A panel whose player has left keeps its stack untouched.
        if (!record || !record->isLeave) panel->setCoin(info->coin);
    }
    setDelay(STEP_MS);
}

// Shows the result and decides whether the next match comes by itself: the five-second delay set
// here is the wait before the last step of onTick.
void OpenCardFakeHandler::result() {
    const bool s = table->hasSession();
    setDelay(START_MS);
    // The next match is held back when the settings are due to open or the owner has changed, and
    // the highest bet is below the room's, as with 500 against 1000. The clock then stops, with no
    // countdown and no automatic start.
    const bool waits =
        s && (game->services().match.isOpenSettingAfterMatch() || game->hasNewOwner) &&
        game->services().settings.getMaxBet() < game->services().settings.getRoomBetCoin();
    if (waits)
        stopClock();
    else
        game->CountDownForNewMatch();
    game->showResultMatch();
    // Top-ups after the result reach the stacks at once again.
    game->isShowingEffectEndMatch = false;
    ShowCompoTransferMoney();
    if (s) game->services().dialogs.enableCompoSettings(false);
}

void OpenCardFakeHandler::ShowCompoTransferMoney() {
    if (!table->hasSession()) return;
    // Offers the top-up only to a player whose stack is below the bet: 80 against a bet of 100
    // opens the screen, exactly 100 does not.
    auto panel = table->getCompoUserInfoPlayByUserId(table->myId());
    if (panel && panel->Coin() < game->services().settings.betCoin())
        game->callOpenDonTayScreen(panel->Coin());
}

}  // namespace lieng
