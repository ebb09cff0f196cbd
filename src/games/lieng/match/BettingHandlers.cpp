// What the betting messages do at the table: the calls, raises, checks and folds, a player who
// left, the pots after a round, coins given back and top-ups.
#include <cmath>
#include <random>
#include <string>

#include "games/lieng/match/BettingHandlers.h"
#include "games/lieng/match/LiengMatch.h"
#include "games/lieng/protocol/LiengCommand.h"
#include "games/lieng/protocol/LiengConstants.h"
#include "games/lieng/protocol/LiengJSONKeys.h"
#include "games/lieng/view/LiengTable.h"
#include "games/lieng/view/UserSeat_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/shared/protocol/PotList.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"

namespace lieng {

namespace {

// An amount the message lacks (or that is not a number) counts as none.
double sure(double v) {
    // NaN and the infinities become 0. Without this one bad amount would spread, since a stack
    // less NaN is NaN from then on.
    return std::isfinite(v) ? v : 0;
}

// A bet above a tenth of the board's bet is a large one.
int betSound(LiengMatch& game, double amount) {
    // Without a session the bet is 0, so any amount above 0 counts as large. With a bet of 1000
    // the limit is 100: an amount of 100 gets SOUND_TOIT and 101 gets SOUND_TONHIEU.
    const double bet = game.table().hasSession() ? game.services().settings.betCoin() : 0;
    return amount > bet / 10 ? LiengConstants::SOUND_TONHIEU : LiengConstants::SOUND_TOIT;
}

// The bet's chips, box, stack, count and sound at the seat of a player with a panel.
void betAtSeat(LiengMatch& game, int playerNo, double amount, int action) {
    auto panel = game.table().getCompoUserInfoPlayByPlayerNo(playerNo);
    auto seat = game.table().getUserSeatByPlayerNo(playerNo);
    // Both are needed before anything changes, so the stack, the box and the count move together
    // or not at all.
    if (!panel || !seat) return;
    seat->UpdateBoxCoinAndVisible(amount, true);
    panel->setCoin(panel->Coin() - amount);
    ++seat->callRaiseCount;
    game.table().playSound(betSound(game, amount));
    // The local player's own seat gets no action label.
    if (playerNo != game.MPlayerNo) seat->setActionStatus(action);
}

}  // namespace

namespace wire = runtime::wire;
using K = LiengJSONKeys;

// --- what each message says ---

void TurnHandler::readTurn(const nlohmann::json& content) {
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
    nextPlayer = wire::int32Wrapped(content, K::NEXT_PLAYER);
    nextAction = wire::int32Wrapped(content, K::NEXT_ACTION);
}

void CallingHandler::parsePackage(const nlohmann::json& content) {
    trace("CallingHandler", content);
    readTurn(content);
    coinCall = wire::numberOrNaN(content, K::CALL_COIN);
    roundIndex = wire::int32Wrapped(content, K::ROUND_INDEX);
    coinCallNextPlayer = wire::numberOrNaN(content, K::CALL_COIN_NEXTPLAYER);
}

void RaisingHandler::parsePackage(const nlohmann::json& content) {
    trace("RaisingHandler", content);
    readTurn(content);
    coinRaise = wire::numberOrNaN(content, K::RAISING_COIN);
    coinFollow = wire::numberOrNaN(content, K::COIN_FOLLOW);
    raiseOrBet = wire::int32Wrapped(content, K::KEY_RAISE_OR_BET);
}

void CheckingHandler::parsePackage(const nlohmann::json& content) {
    trace("CheckHandler", content);
    readTurn(content);
    // Read as a 32-bit integer, unlike the follow amount of a raise, so it cannot be NaN and
    // accept passes it on without sure. The fold's coinCall is read the same way.
    coinFollow = wire::int32Wrapped(content, K::COIN_FOLLOW);
}

void FoldingHandler::parsePackage(const nlohmann::json& content) {
    readTurn(content);
    coinCall = wire::int32Wrapped(content, K::CALL_COIN);
}

void UserLeaveHandler::parsePackage(const nlohmann::json& content) {
    readTurn(content);
    coinFollow = wire::numberOrNaN(content, K::COIN_FOLLOW);
    game->services().outbox.trace("USER LEAVE " + std::to_string(playerNo) + " | " +
                                  std::to_string(nextPlayer) + " | " + std::to_string(nextAction) +
                                  " | " + wire::numberText(coinFollow));
}

void GroupCoinHandler::parsePackage(const nlohmann::json& content) {
    trace("GroupCoinHandler", content);
    // Only turns the message into pot entries; accept applies them to the board.
    groupCoins = games::readPotList(wire::member(content, K::GROUP_COIN_DATA));
}

void ReturnCoinHandler::parsePackage(const nlohmann::json& content) {
    coin = wire::numberOrNaN(content, K::COIN);
    playerNo = wire::int32Wrapped(content, K::PLAYER_NO);
}

void DonTayHandler::parsePackage(const nlohmann::json& content) {
    userId = wire::numberOrNaN(content, K::USER_ID);
    coinDonTay = wire::numberOrNaN(content, K::COIN_DONTAY);
    coinReal = wire::numberOrNaN(content, K::COIN_REAL_TAY);
}

// --- what each message does at the table ---

void CallingHandler::accept() {
    // A message that comes before the table is set up is dropped whole, turn change included. The
    // other betting handlers open with the same test.
    if (!table->initialised()) return;
    const double call = sure(coinCall);
    game->showNotice(playerNo, table->getCompoUserInfoPlayByPlayerNo(playerNo), 2, 0, call);
    game->mainBoard.plusCoinForCurrentGroupCoin(call);
    game->doEffectMovePhinh(playerNo, call);
    // A call of 0 still gives the notice and passes the turn, but the seat's box, stack, count,
    // label and sound stay as they are.
    if (call > 0) betAtSeat(*game, playerNo, call, LiengCommand::THEO);
    // Comes last, so the pot and the caller's stack already hold the call when the turn moves on.
    // The amount passed is what the next player has to call, not the call just made.
    game->processNextAction(nextPlayer, nextAction, sure(coinCallNextPlayer));
}

void RaisingHandler::accept() {
    if (!table->initialised()) return;
    const double raise = sure(coinRaise);
    // Marks on the board that somebody has raised, before the turn is passed, so the next player's
    // choices can take it into account.
    game->mainBoard.haveUserTo = true;
    game->mainBoard.plusCoinForCurrentGroupCoin(raise);
    game->showNotice(playerNo, table->getCompoUserInfoPlayByPlayerNo(playerNo), raiseOrBet, raise,
                     0);
    game->doEffectMovePhinh(playerNo, raise);
    // Not guarded against 0 as a call is: a raise without a usable amount still counts at the seat
    // and gets its label and sound.
    betAtSeat(*game, playerNo, raise, LiengCommand::TO);
    game->processNextAction(nextPlayer, nextAction, sure(coinFollow));
}

void CheckingHandler::accept() {
    if (!table->initialised()) return;
    // The turn moves on whatever the table shows; only the notice and the label need a panel.
    if (auto panel = table->getCompoUserInfoPlayByPlayerNo(playerNo)) {
        game->showNotice(playerNo, panel, 1, 0, 0);
        if (playerNo != game->MPlayerNo)
            if (auto seat = table->getUserSeatByPlayerNo(playerNo))
                seat->setActionStatus(LiengCommand::KHONG_TO);
    }
    game->processNextAction(nextPlayer, nextAction, coinFollow);
}

void FoldingHandler::accept() {
    if (!table->initialised()) return;
    // The record is marked before the turn moves on, so anything processNextAction reads of it
    // already has this player out of play.
    if (auto* record = game->mainBoard.getUserByPlayerNo(playerNo)) record->isAvailable = false;
    auto seat = table->getUserSeatByPlayerNo(playerNo);
    // The cards are put down only once the deal has finished; a fold during the deal skips this
    // and still passes the turn. The argument tells the seat whether the hand is the local
    // player's.
    if (game->finishDealCard && seat) seat->upBo(playerNo == game->MPlayerNo);
    game->processNextAction(nextPlayer, nextAction, coinCall);
    table->playSound(LiengConstants::SOUND_BOBAI);
    if (auto panel = table->getCompoUserInfoPlayByPlayerNo(playerNo)) {
        // The panel is dimmed for any player who folds, the local one too; the label beside it is
        // for the others only.
        panel->setAlpha(0.5);
        if (playerNo != game->MPlayerNo && seat) seat->setActionStatus(LiengCommand::UP_BO);
    }
}

void UserLeaveHandler::accept() {
    if (!table->initialised()) return;
    game->services().outbox.trace("UserLeaveHandler:" + std::to_string(playerNo) +
                                  " curr:" + std::to_string(game->mainBoard.currentPlayer));
    // The turn moves only if the one who left was to act. With player 3 to act, player 5 leaving
    // just gets marked below, and player 3 keeps the turn.
    if (playerNo == game->mainBoard.currentPlayer)
        game->processNextAction(nextPlayer, nextAction, sure(coinFollow));
    if (auto* record = game->mainBoard.getUserByPlayerNo(playerNo)) {
        record->isAvailable = false;
        // Set along with isAvailable, which a fold also clears, so this flag is what tells a
        // player who left from one who folded.
        record->isLeave = true;
    }
}

void GroupCoinHandler::accept() {
    if (!table->initialised()) return;
    // The board's pots are updated first; the answer lists which player belongs to which pot, for
    // the marks at the seats.
    const auto result = game->mainBoard.pots().applyPotList(groupCoins);
    // Clip frames count from 1 and the mark is set one past the pot's number, so pot 0 shows frame
    // 2 and pot 1 frame 3. A player without a panel or a seat is passed over.
    for (const auto& mark : result.marks)
        if (table->getCompoUserInfoPlayByPlayerNo(mark.playerNo))
            if (auto seat = table->getUserSeatByPlayerNo(mark.playerNo))
                seat->groupCoinStatus->gotoAndStop(mark.pot + 1);
    game->moveCoinInBoard();
}

void ReturnCoinHandler::accept() {
    if (!table->initialised()) return;
    auto panel = table->getCompoUserInfoPlayByPlayerNo(playerNo);
    const double back = sure(coin);
    // An amount that is missing, 0 or negative returns nothing, so no chips fly and the stack
    // stays.
    if (!panel || back <= 0) return;
    std::uniform_real_distribution<double> r(0, 30);
    // A reference, so that each draw moves the match's own generator on; a copy would give the
    // same offsets for every return.
    auto& spread = game->spread;
    bettingview::PhinhPosition at;
    // The panel's position is in its parent's coordinates, so the parent converts it to global
    // ones. A panel without a parent has its position taken as global already.
    const auto global = panel->parent() ? panel->parent()->localToGlobal({panel->x(), panel->y()})
                                        : runtime::Point{panel->x(), panel->y()};
    const auto local = table->bets.inChipLayer(global);
    // x and y get separate offsets from 0 up to 30, so that chips returned to one player do not
    // all land on one point. From (200, 100), draws of 12 and 7 give (212, 107).
    at.x = local.x + r(spread);
    at.y = local.y + r(spread);
    at.width = at.height = 20;
    panel->setCoin(panel->Coin() + back);
    table->bets.huPhinh->createAndMoveThenRelease(at, back, game->mainBoard.currentCoinGroup());
}

void DonTayHandler::accept() {
    // This handler does not test whether the table is initialised; the match gets the top-up in
    // any case, with an unusable amount passed as 0.
    game->toppedUp(userId, sure(coinDonTay), sure(coinReal));
}

}  // namespace lieng
