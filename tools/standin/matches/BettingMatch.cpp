/*
 * Moves chips between a player's gold and the betting engine and back. Between matches a top-up
 * changes the table stack at once; admit then trims the stacks to the gold behind them, begins the
 * match and hands out the starting stacks as whole chips. During play, commands are checked
 * against the engine, each turn runs on one timer, and top-ups are only collected. At the end
 * settle must run before endWith, because endWith adds the collected top-ups to the stacks that
 * settle has written.
 */
#include "BettingMatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "runtime/net/WireValue.h"

namespace standin {

namespace {

// An upper limit: a computer player with less gold brings what he has, rounded down to the stack
// unit.
constexpr int COMPUTER_STACK_BETS = 10;

// Rounds down, so 2500 with a unit of 1000 gives 2000 and 900 gives 0. The unit must not be zero.
double wholeUnits(double v, double unit) {
    return std::floor(v / unit) * unit;
}

}  // namespace

void topUpStack(const BettingGame& game, MatchHost& host, ServerRoom& room, int64_t userId,
                double wanted) {
    // Written as !(wanted > 0) so that a NaN is turned away along with zero and negative amounts.
    if (!host.user(userId) || !(wanted > 0) || room.seatOf(userId) <= 0) return;
    const double before = tableStackOf(room, userId);
    // The wish is rounded to whole units first, then limited by what the game's own rule allows
    // for this gold and stack.
    const double moved = std::min(wholeUnits(wanted, game.stackUnit),
                                  game.stackRoom(room, std::max(0.0, host.spendable(userId)), before));
    if (!(moved > 0)) {
        if (game.topUpRefused) host.sendMove(userId, {{"cmd", -1}, {"em", game.topUpRefused}});
        return;
    }
    // Only the stack at the board changes here; the account's coins move in settle, by what the
    // match won or lost.
    setTableStack(room, userId, before + moved);
    host.sendMoveToBoard(room, {{"cmd", game.topUp}, {"uid", userId}, {"cdt", amount(moved)},
                                {"crt", amount(before + moved)}});
}

bool bettingIdleCommand(const BettingGame& game, MatchHost& host, ServerRoom& room,
                        int64_t userId, const Json& content) {
    // True means the command was a top-up, even when nothing could be moved.
    if (wire::int32Wrapped(wire::member(content, "cmd")) != game.topUp) return false;
    topUpStack(game, host, room, userId, wire::numberFromAny(content, "dtc"));
    return true;
}

// The whole stack brought stays held while the match runs, whatever has been bet or won since, and
// also for a player who has left.
double BettingMatch::heldCoin(int64_t userId) const {
    const BettingPlayer* p = playerOf(userId);
    return running_ && p ? p->stackBefore : 0;
}

std::vector<int64_t> BettingMatch::admit(const std::vector<int64_t>& seated) {
    const double bet = room_.betCoin;
    std::vector<int64_t> ids;
    for (int64_t id : seated) {
        const ServerUser* u = host_.user(id);
        if (!u) continue;
        const double gold = std::max(0.0, host_.spendable(id));
        // With a bet of 1000 and a unit of 1000, gold of 25300 gives a stack of 10000, and gold of
        // 4300 gives 4000.
        if (u->computer && tableStackOf(room_, id) < bet)
            setTableStack(room_, id, wholeUnits(std::min(gold, COMPUTER_STACK_BETS * bet), game_.stackUnit));
        // Gold spent since the top-up (at the board, say) is not on the stack any more.
        const double stack = std::floor(std::min(tableStackOf(room_, id), gold));
        if (stack < tableStackOf(room_, id)) setTableStack(room_, id, stack);
        if (stack >= bet) ids.push_back(id);
    }
    // The trimmed stacks stay as set above even when no match comes about.
    if (ids.size() < 2) {
        for (int64_t id : seated)
            host_.sendToUser(id, "err", {{"ec", 0}, {"msg", "Không đủ người có tiền tẩy để bắt đầu ván."}});
        return {};
    }
    begin(ids);
    std::vector<int64_t> stacks;
    // stackBefore takes the same clamped whole number the engine is to start from, so that
    // settle's difference holds nothing but the match's wins and losses.
    for (auto& p : players_) {
        stacks.push_back(wire::clampedInt64(tableStackOf(room_, p.userId), 0));
        p.stackBefore = static_cast<double>(stacks.back());
        p.nick = host_.user(p.userId)->name;
    }
    return stacks;
}

bool BettingMatch::holdTopUp(int64_t userId, const Json& c) {
    if (wire::int32Wrapped(wire::member(c, "cmd")) != game_.topUp) return false;
    // Asks add up and are rounded once at the end: with a unit of 1000, asks of 500 and 700
    // together move 1000, though neither would move anything alone.
    if (host_.user(userId) && room_.seatOf(userId) > 0)
        heldTopUps_[userId] += std::max(0.0, wire::numberFromAny(c, "dtc"));
    return true;
}

bool BettingMatch::holdShowHand(BettingPlayer& p, int cmd) {
    if (cmd != game_.showHand) return false;
    // A folded player's ask is still taken as handled, but has no effect.
    if (!engine()->folded(p.no)) p.showsCards = true;
    return true;
}

std::optional<std::pair<BettingMatch::Act, int64_t>> BettingMatch::legalMove(const Json& c) const {
    const int cmd = wire::int32Wrapped(wire::member(c, "cmd"));
    const std::optional<Act> a = cmd == game_.call    ? Act::Call
                                 : cmd == game_.raise ? Act::Raise
                                 : cmd == game_.check ? Act::Check
                                 : cmd == game_.fold  ? std::optional(Act::Fold)
                                                      : std::nullopt;
    if (!a) return std::nullopt;
    // Moves other than a raise carry an amount of 0, so an empty value can only mean a raise whose
    // amount was unusable. It has to be tested before isLegal reads it.
    const auto raise = *a == Act::Raise ? raiseOf(c) : std::optional<int64_t>(0);
    if ((*a == Act::Raise && !startTimeOf(c)) || !raise || !engine()->isLegal(*a, *raise))
        return std::nullopt;
    return std::pair{*a, *raise};
}

BettingPlayer* BettingMatch::leaving(int64_t userId) {
    BettingPlayer* p = playerOf(userId);
    // A second leave gives null, so a caller acts on it once. The player stays in the list, since
    // settle still has to book his result.
    if (!p || p->left || !running_) return nullptr;
    p->left = true;
    heldTopUps_.erase(userId);
    return p;
}

std::optional<int64_t> BettingMatch::raiseOf(const Json& c) {
    return wire::wholeWithin(wire::numberFromAny(c, "rac"), 0, std::numeric_limits<int64_t>::max());
}

bool BettingMatch::startTimeOf(const Json& c) const {
    const Json* st = wire::at(c, "st");
    return !st || st->is_null() || wire::textOnly(*st) == startTime_;
}

// The chips key changes its meaning with the move: for a call it holds the chips put in, with the
// amount owed under ccn; for a fold it holds the amount owed. Check and fold ignore the chips
// argument.
Json BettingMatch::turnMessage(int pn, Act act, int64_t chips, int np, int nac, int64_t toCall) const {
    Json m = {{"pn", pn}, {"np", np}, {"nac", nac}};
    const Json in = amount(double(chips)), owed = amount(double(toCall));
    switch (act) {
        case Act::Call:
            m.update({{"cmd", game_.call}, {game_.chipsKey, in}, {"ccn", owed}});
            break;
        case Act::Raise:
            m.update({{"cmd", game_.raise}, {"rac", in}, {"cfl", owed}});
            break;
        case Act::Check:
            m.update({{"cmd", game_.check}, {"cfl", owed}});
            break;
        case Act::Fold:
            m.update({{"cmd", game_.fold}, {game_.chipsKey, owed}});
            break;
    }
    // Comes last, so a game's marks can add to or replace the fields set above.
    markTurn(act, m);
    return m;
}

void BettingMatch::scheduleTurn(double extraMs) {
    // Stops the previous turn's clock even when nobody is to act next.
    stopTimer();
    const int no = engine()->toAct();
    const BettingPlayer* p = byNo(no);
    if (!p || !running_) return;
    const ServerUser* u = host_.user(p->userId);
    const bool computer = u && u->computer;
    const double turnMs = room_.timeOut * 1000.0;
    // The grace is left out of the announced end: with 20 seconds a turn and 500 ms extra,
    // turnEnds_ lies 20500 ms ahead, while a person's timer fires after 22000 ms.
    turnEnds_ = host_.now() + extraMs + turnMs;
    after(extraMs + (computer ? host_.computerDelayMs() : turnMs + TURN_GRACE_MS), [this, no, computer] {
        // The match may have ended or the turn passed on before the timer fires; a late one must
        // not act for somebody else.
        if (!running_ || !turnStands(no)) return;
        if (computer)
            playForComputer();
        else
            act(engine()->isLegal(Act::Check) ? Act::Check : Act::Fold, 0);
    });
}

Json BettingMatch::stackRow(const BettingPlayer& p) const {
    return playerRow(p, {{"c", amount(double(engine()->stack(p.no)))}});
}

Json BettingMatch::betRow(const BettingPlayer& p) const {
    Json row = stackRow(p);
    row.update({{"cfl", amount(double(engine()->roundBet(p.no)))}, {"pst", engine()->folded(p.no) ? 1 : 0}});
    return row;
}

Json BettingMatch::potList() const {
    Json gdt = Json::array();
    // Before the engine exists the list is empty rather than missing.
    if (!engine()) return gdt;
    const auto pots = engine()->pots();
    for (size_t k = 0; k < pots.size(); ++k)
        gdt.push_back({{"gci", static_cast<int>(k)}, {"c", amount(double(pots[k].amount))}, {"lpn", pots[k].players}});
    return gdt;
}

Json BettingMatch::playerState(const BettingPlayer& p, const std::vector<int>& cards) const {
    const betting::BettingEngine* e = engine();
    return {{"uid", p.userId},
            {"pn", p.no},
            {"stack", e ? e->stack(p.no) : 0},
            {"roundBet", e ? e->roundBet(p.no) : 0},
            {"contributed", e ? e->contributed(p.no) : 0},
            {"folded", e && e->folded(p.no)},
            {"left", p.left},
            {"showsCards", p.showsCards},
            {"lc", cards}};
}

std::vector<double> BettingMatch::settle() {
    std::vector<double> gains;
    for (const auto& p : players_) {
        const double after = double(engine()->stack(p.no));
        // A player who brought 10000 and ends with 13500 gains 3500; one who ends with 0 gets
        // -10000. A leaver's coins are booked the same way, and only his table stack is cleared.
        gains.push_back(after - p.stackBefore);
        host_.addCoin(room_, p.userId, gains.back());
        setTableStack(room_, p.userId, p.left ? 0 : after);
    }
    return gains;
}

void BettingMatch::sendRoundEnd(const std::vector<betting::BettingEngine::Refund>& refunds) {
    for (const auto& r : refunds)
        host_.sendMoveToBoard(room_, {{"cmd", RETURN_COIN}, {"pn", r.playerNo}, {"c", amount(double(r.amount))}});
    host_.sendMoveToBoard(room_, {{"cmd", LIST_COIN_GROUP}, {"gdt", potList()}});
}

void BettingMatch::endWith(const Json& rd, const std::string& rmi) {
    // From here heldCoin gives 0 and a turn timer still pending does nothing.
    running_ = false;
    room_.lastResult = {{"rd", rd}, {"rmi", rmi}};
    host_.matchEnded(room_, {{"suc", true}, {"rd", rd}, {"rmi", rmi}, {"du", room_.owner}});
    // Now that the stacks are settled.
    const auto held = std::exchange(heldTopUps_, {});
    // Works on a list already taken out of the member, which is left empty. topUpStack checks
    // user, seat and gold again, so an ask whose player is no longer seated lapses.
    for (const auto& [id, wanted] : held) topUpStack(game_, host_, room_, id, wanted);
}

}  // namespace standin
