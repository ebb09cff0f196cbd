#pragma once

#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

// The change-meld dialog's rules: which exchanges of hand cards for the cards of an eaten meld
// are allowed, the exchange itself, and the cards suggested when the dialog opens.
struct ChangePhomRules {
    // One eaten meld as the dialog holds it.
    struct Box {
        int cardAn = -1;
        Cards listCards;           // the meld, in the order given
        Cards listCardsCanChange;  // the meld without the eaten card, in meld order
        Cards selectedCards;       // in click order
        static Box of(int cardAn, const Cards& meld);
    };

    struct Exchange {
        Cards myNewCards;        // the hand without the cards given, the meld cards taken appended
        Cards oldPhom;           // the meld before
        Cards newPhom;           // the cards given, the eaten card, the meld cards kept
        int cardAn = -1;
        Cards oldCardsToChange;  // meld cards taken back, in selection order
        Cards newCardsToChange;  // hand cards given, in selection order
    };

    // The first three cards share a rank.
    static bool IsBA(const Cards& cards);
    // Sorted descending in place: three or more cards of one suit in consecutive ranks (A low).
    static bool IsDAY(Cards& cards);
    static bool isMeld(Cards cards);

    // Two hand cards for two meld cards, or one for one, when the cards given make a meld with
    // the eaten card and the whole new meld is one.
    static bool canChangePhom(const Box& box, const Cards& handSelected);
    static Exchange processChange(const Box& box, const Cards& hand, const Cards& handSelected);

    // The cards suggested for every box: the hand's cards (hand in descending id order, as the
    // suggestion leaves it) and each box's cards, in the order they are to be selected.
    struct Suggestion {
        Cards hand;
        std::vector<Cards> boxes;
    };
    static Suggestion selectCardsCanChange(Cards& hand, const std::vector<Box>& boxes);

    static Cards findSanhForCard(Cards& hand, int cardAn);
    static Cards findSanhInPair(const Cards& hand, int cardAn, const Cards& meld);
};

}  // namespace u
