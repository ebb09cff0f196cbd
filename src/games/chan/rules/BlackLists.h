#pragma once

#include <vector>

#include "games/chan/rules/DanhChanUser.h"

namespace danhchan {

// What a player's own moves write into the player's record, so that later checks refuse what
// the rules forbid. Each recording runs while the card concerned is still in the hand; the
// fillers add to a list and skip ids already in it.
class BlackLists {
  public:
    BlackLists() = delete;

    using Cards = std::vector<int>;

    // Copies of c in the hand (the three names are one filler).
    static void AddCardsChanDontEatOrDown(int c, const Cards& hand, Cards& list);
    static void AddCardChanCantEat(int c, const Cards& hand, Cards& list) {
        AddCardsChanDontEatOrDown(c, hand, list);
    }
    static void AddCardChanCantDown(int c, const Cards& hand, Cards& list) {
        AddCardsChanDontEatOrDown(c, hand, list);
    }
    // Cạ partners of c in the hand (two names, one filler).
    static void AddCardCaDontEat(int c, const Cards& hand, Cards& list);
    static void AddCardCaXeRa(int c, const Cards& hand, Cards& list) {
        AddCardCaDontEat(c, hand, list);
    }
    // The partners, unless a copy of c is left unpaired once the chắn pairs are taken out.
    static void AddCardCaXeRaVaDanhRa(int c, const Cards& hand, Cards& list);
    static void AddCardToBlackList(int c, Cards& list);
    // The broken-cạ record of own discards; a card and its cạ in it set IsCantEatCa.
    static void XeCaVaDanhRa2Quan(int c, const Cards& hand, Cards& record, DanhChanUser& user);
    static int isExistCaAndItself(int c, const Cards& list);

    // Own discard.
    static void AddCardToListRule(int c, const Cards& hand, DanhChanUser& user);
    // Own give-back.
    static void recordGiveBack(int c, const Cards& hand, DanhChanUser& user, bool bao);
    // Own draw or pass: the card in play the player let go; no card records nothing.
    static void recordPassOver(int previous, const Cards& hand, DanhChanUser& user, bool bao);
    // Own eat of the card in play with an own card, appended to the player's eaten cards.
    static void recordEat(int own, int eaten, const Cards& hand, DanhChanUser& user,
                          Cards& eatenCards, bool bao);
    // Own chíu: the card taken, then the three from the hand.
    static void recordChiu(int card, const Cards& three, Cards& eatenCards);
};

}  // namespace danhchan
