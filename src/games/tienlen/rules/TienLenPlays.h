#pragma once

#include <vector>

#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

// What a player may put on the table: the judge of a play and the list of every play a hand
// has, for whoever judges plays or chooses them (the client's board, a server, a computer
// player).
class TienLenPlays {
  public:
    TienLenPlays() = delete;

    // The largest hand legalPlays takes (a dealt hand holds 13).
    static constexpr size_t MAX_HAND = 16;

    // The only plays of a player out of the round: a run of four or more consecutive pairs.
    static bool isOutOfRoundPlay(const Cards& cards);
    // Whether the cards may go on the table now: a play type that beats the table (any play
    // leads on an empty table), only a run of four or more pairs out of the round, and holding
    // cardFirstPlay when it is a card (a negative id: no such constraint).
    static bool isLegal(const Cards& cards, const Cards& table, bool inRound,
                        int cardFirstPlay = -1);
    // Every subset of the hand that isLegal accepts, each sorted highest first. Throws
    // std::invalid_argument for a hand of more than MAX_HAND cards.
    static std::vector<Cards> legalPlays(const Cards& hand, const Cards& table, bool inRound,
                                         int cardFirstPlay = -1);
};

}  // namespace tlmn
