#pragma once

#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// The own hand's automatic selection: with exactly two cards picked and a combination on the
// table that takes a four, two fours, a straight or a triple to beat, the cards that complete
// the pick into such a play. Every result beats the table.
struct SamLocAutoSelect {
    // The cards to select (the picked ones included), or an empty list for nothing. hand is the
    // whole hand in display order; inRound: the player has not passed in this round (a four or
    // two fours are offered only then).
    static CardList selectCardAutomatically(const CardList& selected, const CardList& table,
                                            const CardList& hand, bool inRound);

    // The first run of four of one value in the hand whose highest card is above the table's
    // highest card and that holds both picked cards; only the cards from the four of the
    // table's value up are looked at (every card for a four of As or 2s).
    static CardList higherFour(const CardList& selected, const CardList& table,
                               const CardList& hand);
    // The first four of one value in the hand (ascending) that holds either picked card.
    static CardList fourHolding(const CardList& selected, const CardList& hand);
    // The lowest straight of the table's length made of one card per value of the hand (a
    // picked card where there is one) that holds both picked cards and beats the table.
    static CardList straight(const CardList& selected, const CardList& table, const CardList& hand);
    // The first triple of the hand, from the highest down, that holds both picked cards.
    static CardList triple(const CardList& selected, const CardList& hand);
};

}  // namespace samloc
