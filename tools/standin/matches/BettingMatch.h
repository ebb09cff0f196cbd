#pragma once

// What the two betting games of the stand-in (Liêng, Xì tố) play alike on the shared betting
// engine: the table stacks a player tops up from his gold and brings to a match, never more
// than the gold behind them; who can cover the bet; the moves a client asks (a raise judged
// before it is taken as a number), the hand he asks to show, his leave; the turns' messages and
// clocks; a round's end and the pots; and the coins a match moves, settled at its end on the
// accounts, also of players whose sessions ended meanwhile.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CardMatch.h"
#include "games/shared/betting/BettingEngine.h"

namespace standin {

// What tells one betting game from the other here.
struct BettingGame {
    // Command ids of the moves, of a top-up and of asking to show the hand at the end.
    int call, raise, check, fold, topUp, showHand;
    // What a call puts in, and a fold leaves owed, goes under this key.
    const char* chipsKey;
    // Top-ups, and the stacks computer players bring, are whole multiples of it.
    double stackUnit;
    // What a top-up may add to the stack out of the gold the player may spend.
    double (*stackRoom)(const ServerRoom& room, double gold, double stack);
    // Said to a player whose top-up moves nothing; none: nothing is said.
    const char* topUpRefused;
};

// A top-up from the gold onto the player's stack at the board, which everybody there is told.
void topUpStack(const BettingGame& game, MatchHost& host, ServerRoom& room, int64_t userId,
                double wanted);
// A game command at a betting board while no match runs: a top-up goes through at once.
bool bettingIdleCommand(const BettingGame& game, MatchHost& host, ServerRoom& room,
                        int64_t userId, const Json& content);

struct BettingPlayer : MatchPlayer {
    std::string nick;         // for the result, should his session end before it
    double stackBefore = 0;   // the stack he brought
    bool showsCards = false;  // asked to show his cards at the end
};

class BettingMatch : public CardMatch<BettingPlayer> {
  public:
    using Act = betting::BettingEngine::Act;

    BettingMatch(MatchHost& host, ServerRoom& room, const BettingGame& game)
        : CardMatch(host, room), game_(game) {}

    // The stack a player brought is the match's to take until its end.
    double heldCoin(int64_t userId) const override;

  protected:
    static constexpr double TURN_GRACE_MS = 1500;
    static constexpr int BACK = 52;
    // Command ids the two games give alike.
    static constexpr int LIST_COIN_GROUP = 23, RETURN_COIN = 24, USER_LEAVE = 50;

    // None until the match has started.
    virtual const betting::BettingEngine* engine() const = 0;
    // The player to act acts.
    virtual void act(Act act, int64_t raise) = 0;
    virtual void playForComputer() = 0;
    // Whether the turn whose clock ran out still waits for that player.
    virtual bool turnStands(int no) const { return engine()->toAct() == no; }
    // A game's own marks on a turn's message.
    virtual void markTurn(Act, Json&) const {}

    // The match begins with the seated players whose stacks, held to the gold they may spend,
    // cover the bet (a computer player short of it brings ten bets). Their stacks; none, and no
    // match, with everybody told, when fewer than two can play.
    std::vector<int64_t> admit(const std::vector<int64_t>& seated);
    // A top-up asked during the match is made at its end; whether the command was one.
    bool holdTopUp(int64_t userId, const Json& c);
    // Asked any time in the hand by a player still in it: the hand shows at the end, should the
    // others all fold. Whether the command was the ask.
    bool holdShowHand(BettingPlayer& p, int cmd);
    // The raise a command names: a whole number of chips; none for anything else.
    static std::optional<int64_t> raiseOf(const Json& c);
    // A command names this match's start time, or none.
    bool startTimeOf(const Json& c) const;
    // The move a command of the player to act asks, when it is one he may make now (a raise
    // names its amount and the match's start time); none otherwise.
    std::optional<std::pair<Act, int64_t>> legalMove(const Json& c) const;
    // A player of the running match leaves it: he is marked, and his top-up is not made. None
    // when he is not in it (any more).
    BettingPlayer* leaving(int64_t userId);

    Json turnMessage(int pn, Act act, int64_t chips, int np, int nac, int64_t toCall) const;
    // A computer acts after its thinking time; a person whose clock runs out checks when he
    // may and folds otherwise.
    void scheduleTurn(double extraMs);

    // The player as the lists show him: his stack; with what he bet this round and whether he
    // folded.
    Json stackRow(const BettingPlayer& p) const;
    Json betRow(const BettingPlayer& p) const;
    Json potList() const;
    Json playerState(const BettingPlayer& p, const std::vector<int>& cards) const;

    // The end's coins: each player's stack less the one he brought goes to his account, and the
    // stacks stay at the board (a leaver's is gone). The changes, in player order.
    std::vector<double> settle();
    // A round's end as everybody is told it: the uncalled chips back, then the pots.
    void sendRoundEnd(const std::vector<betting::BettingEngine::Refund>& refunds);
    // The match ends with its result (the rows, the result text), which is kept for whoever
    // comes back; then the top-ups asked for during the match are made.
    void endWith(const Json& rd, const std::string& rmi);

    const BettingGame& game_;
    std::map<int64_t, double> heldTopUps_;
    double turnEnds_ = 0;
};

}  // namespace standin
