#pragma once

#include <cstdint>
#include <vector>

#include "games/shared/betting/BettingEngine.h"

namespace xito {

// A Xì tố match for the game-server stand-in, on the shared betting engine: two cards each (the
// second the hole card, face down), a betting round, then one card more to the players still in
// and a round, up to five cards (round 4), then the showdown. The round-1 opener raises the
// bet's tenth in thousands by force (0 below a bet of 10,000); a fold in round 1 puts 5 % of
// the bet into the pot. Rule "1": a call in round 1 is made for the player. Rule "2": the fifth
// card is dealt face down to the others. Rule "3": a stack is not held to ten bets. Each
// round's opener ("rfp") holds the best face-up cards (XiToHandUtils::faceUpScore).
class XiToMatch {
  public:
    struct Rules {
        bool autoCall = false;     // "1"
        bool hiddenFifth = false;  // "2"
        bool maxStack = false;     // "3"
    };
    using Act = betting::BettingEngine::Act;
    using Turn = betting::BettingEngine::Turn;

    // The stack a player brings from his gold: at most ten bets unless rule "3", in thousands.
    static int64_t tableStack(int64_t gold, int64_t bet, bool maxStack);

    // deck: the shuffled card ids dealt from its front. Stepwise, as a server plays it: the
    // opening raise waits for open() (the opener's client asks for it once the deal is shown),
    // and after a card dealt to a round in which nobody can bet the match waits for proceed(),
    // so that each card is shown before the next.
    XiToMatch(std::vector<int64_t> stacks, int64_t bet, Rules rules, std::vector<int> deck,
              bool stepwise = false);

    const Rules& rules() const { return rules_; }
    int64_t bet() const { return bet_; }
    int players() const { return engine_.players(); }
    const betting::BettingEngine& engine() const { return engine_; }
    // 1 to 4 while the match runs.
    int round() const { return round_; }
    bool over() const { return over_; }
    int opener() const { return opener_; }
    // "jouhc" of the last next card.
    bool justOneHasCoin() const { return justOne_; }
    const std::vector<int>& cards(int pn) const { return cards_[pn - 1]; }
    // Whether the others see card k of the player: not the hole card, nor the fifth under "2".
    bool faceUp(int k) const { return k != 1 && !(k == 4 && rules_.hiddenFifth); }
    std::vector<int> faceUpCards(int pn) const;
    // Every turn so far, the automatic ones (forced raise, rule-"1" calls) included.
    const std::vector<Turn>& turns() const { return turns_; }
    const std::vector<betting::BettingEngine::Win>& wins() const { return wins_; }

    // The player to act acts; what follows by itself (automatic calls, round ends, next cards,
    // the showdown) runs before it returns.
    Turn act(Act act, int64_t amount = 0);
    // A player leaves: his hand is given up (an all-in player's chips stay in play), the turn
    // moves on, and the match runs on as after an action.
    void leave(int pn);

    // Stepwise: the opening raise is still to come, or a dealt round without betting waits.
    bool awaitingOpen() const { return awaitingOpen_; }
    bool paused() const { return paused_; }
    void open();
    void proceed();
    // What went back to its players at the end of the last round.
    const std::vector<betting::BettingEngine::Refund>& refunds() const { return refunds_; }

  private:
    void dealCard();
    void startRound();
    void runOn();

    betting::BettingEngine engine_;
    int64_t bet_;
    Rules rules_;
    std::vector<int> deck_;
    size_t next_ = 0;
    std::vector<std::vector<int>> cards_;
    int round_ = 0;
    int opener_ = 0;
    bool justOne_ = false;
    bool over_ = false;
    bool stepwise_ = false;
    bool awaitingOpen_ = false;
    bool paused_ = false;
    std::vector<betting::BettingEngine::Refund> refunds_;
    std::vector<Turn> turns_;
    std::vector<betting::BettingEngine::Win> wins_;
};

}  // namespace xito
