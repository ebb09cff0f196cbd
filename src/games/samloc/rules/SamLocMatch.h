#pragma once

#include <vector>

#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// One match as the round rules run it: ten cards each, the turn, the play in force and who has
// passed out of the round. A round ends when every other player has passed; the player of the
// play in force then leads the next one and may not pass. The match ends when a hand is empty.
// Players are counted from 0 here (the wire's player number is the index + 1).
class SamLocMatch {
  public:
    static constexpr int HAND_SIZE = 10;
    static constexpr int MIN_PLAYERS = 2;
    static constexpr int MAX_PLAYERS = 4;

    // Why a move is refused; NONE when it is allowed.
    enum class Refusal {
        NONE,
        MATCH_OVER,
        NOT_YOUR_TURN,
        NOT_IN_HAND,  // a card the player does not hold, or one card twice
        NO_PLAY_TYPE,
        DOES_NOT_BEAT,
        MUST_LEAD,  // the leader of a free round cannot pass
    };

    // Deals ten cards to each player from the front of the deck (distinct card ids 0-51, at
    // least ten per player); `first` moves first. Throws std::invalid_argument otherwise.
    SamLocMatch(const CardList& deck, int players, int first);

    int players() const { return static_cast<int>(hands_.size()); }
    const CardList& hand(int player) const { return hands_.at(player); }
    int turn() const { return turn_; }
    // The play in force, sorted by id descending; empty when the round is free.
    const CardList& currentCards() const { return currentCards_; }
    bool isFreeRound() const { return currentCards_.empty(); }
    // Who made the play in force, or the leader of a free round.
    int lastPlayer() const { return lastPlayer_; }
    bool isInRound(int player) const { return inRound_.at(player); }
    bool isOver() const { return winner_ >= 0; }
    int winner() const { return winner_; }  // -1 while the match runs
    // Every card played so far, in the order played.
    const CardList& playedCards() const { return played_; }
    // The cards of the deck nobody was dealt.
    const CardList& undealt() const { return undealt_; }

    Refusal checkPlay(int player, const CardList& cards) const;
    Refusal checkPass(int player) const;
    // Apply the move when it is allowed, and say why not otherwise (the match is unchanged).
    Refusal play(int player, const CardList& cards);
    Refusal pass(int player);

    // Every play the player to move may make: the subsets of the hand that are allowed, each
    // sorted by id descending. Empty when the match is over.
    std::vector<CardList> legalPlays() const;

  private:
    // The turn goes to the next player still in the round; when that is the player of the play
    // in force, everyone else has passed and that player leads a free round.
    void moveOn(int from);

    std::vector<CardList> hands_;
    std::vector<bool> inRound_;
    CardList currentCards_;
    CardList played_;
    CardList undealt_;
    int turn_ = 0;
    int lastPlayer_ = 0;
    int winner_ = -1;
};

}  // namespace samloc
