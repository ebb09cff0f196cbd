#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace betting {

// Next-action codes: what the player the server names next may do.
inline constexpr int TO_OR_NOT = 90;      // check or raise: nothing is owed
inline constexpr int FOLLOW_OR_NOT = 91;  // call or fold
inline constexpr int NO_ACTION = 92;      // no more betting in this match
inline constexpr int END_ROUND = 53;      // the betting round is over

// The betting of one match, for the game-server stand-in: players 1 to N with their table
// stacks, betting rounds in seat order from an opener, and the pots with the players who share
// them. A player who owes nothing may check or raise; one who owes may call (all-in when the
// stack is short) or fold, never raise. Chips nobody matched go back at the end of a round.
class BettingEngine {
  public:
    enum class Act { Check, Raise, Call, Fold };
    struct Turn {
        int playerNo = 0;
        Act act = Act::Check;
        int64_t amount = 0;  // chips put in with the action
        int nextPlayer = 0;  // the actor himself once the round is over
        int nextAction = 0;
        int64_t toCall = 0;  // what the next player owes
    };
    struct Pot {
        int64_t amount = 0;
        std::vector<int> players;  // player numbers that may win it
    };
    struct Refund {
        int playerNo;
        int64_t amount;
    };
    struct Win {
        int pot;  // from 0
        int playerNo;
        int64_t amount;
    };

    // raiseUnit: raises are whole multiples of it, or the whole stack.
    explicit BettingEngine(std::vector<int64_t> stacks, int64_t raiseUnit = 1000);

    int players() const { return static_cast<int>(seats_.size()); }
    int64_t stack(int pn) const { return seat(pn).stack; }
    int64_t roundBet(int pn) const { return seat(pn).roundBet; }
    int64_t contributed(int pn) const { return seat(pn).contributed; }
    bool folded(int pn) const { return seat(pn).folded; }
    bool allIn(int pn) const;
    int inHand() const;           // players who have not folded
    int canStillBet() const;      // of those, the ones with chips left
    int64_t totalInPlay() const;  // stacks and every chip put in

    // Chips put in outside a turn (an ante, a fold stake): as much as the stack holds; returns
    // what went in.
    int64_t post(int pn, int64_t amount);
    // A player who leaves gives up his hand (an all-in player's chips stay in play) and takes no
    // more turns; the turn moves on when it was his.
    Turn leave(int pn);

    void startRound(int opener);
    bool roundOver() const { return toAct_ == 0; }
    int toAct() const { return toAct_; }
    int64_t toCall(int pn) const;
    // The code for the player to act, or END_ROUND / NO_ACTION once the round is over.
    int nextAction() const;
    // No later round can hold a bet: one player left, or at most one with chips and nobody owes.
    bool bettingFinished() const;

    struct Legal {
        bool check = false, raise = false, call = false, fold = false;
        int64_t callAmount = 0;
        int64_t minRaise = 0, maxRaise = 0;
    };
    Legal legal() const;
    bool isLegal(Act act, int64_t amount = 0) const;
    // The player to act acts; throws std::logic_error for a move that is not legal.
    Turn act(Act act, int64_t amount = 0);
    // The opener's forced raise (Xì tố's opening raise): as much as the stack holds, 0 allowed.
    Turn forceRaise(int64_t amount);

    // Ends the round: what nobody matched goes back, then the pots stand as pots().
    std::vector<Refund> endRound();
    // The pots by what everyone put in: a pot for each level an unfolded player reached, its
    // players those who reached it; chips of folded players above the highest level join the top.
    std::vector<Pot> pots() const;
    // Each pot to the best of its players (better(a, b): a's hand beats b's; neither: a split,
    // the odd chips to the lowest player numbers); the stacks take the wins.
    std::vector<Win> settle(const std::function<bool(int, int)>& better);

  private:
    struct Seat {
        int64_t stack = 0;
        int64_t roundBet = 0;
        int64_t contributed = 0;
        bool folded = false;
        bool needsToAct = false;
    };
    const Seat& seat(int pn) const;
    Seat& seat(int pn);
    bool canAct(int pn) const;
    int64_t put(int pn, int64_t amount);
    void advance(int from);
    Turn finish(int pn, Act act, int64_t amount);

    std::vector<Seat> seats_;
    int64_t raiseUnit_;
    int64_t currentBet_ = 0;
    int toAct_ = 0;
};

}  // namespace betting
