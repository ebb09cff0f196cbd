/*
 * Fills the lists and flags of a DanhChanUser as the player discards, gives back, passes, eats or
 * takes a chíu. The record functions at the end choose which lists a move touches; the fillers
 * above them pick the related cards out of the hand. Nothing here removes an entry or clears a
 * flag, so a player's record only grows.
 */
#include "games/chan/rules/BlackLists.h"

#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/utils/CardGroups.h"

namespace danhchan {

namespace {

using R = DanhChanRule;

// The list is checked again for each hand card, so an id repeated in the hand is also added once.
// hand and list must be different vectors, because push_back may invalidate the loop over hand.
template <class Related>
void addRelated(int c, const std::vector<int>& hand, std::vector<int>& list, Related related) {
    for (int h : hand)
        if (related(h, c) && R::isNonExist(list, h)) list.push_back(h);
}

}  // namespace

void BlackLists::AddCardsChanDontEatOrDown(int c, const Cards& hand, Cards& list) {
    addRelated(c, hand, list, R::isChan);
}

void BlackLists::AddCardCaDontEat(int c, const Cards& hand, Cards& list) {
    addRelated(c, hand, list, R::isCa);
}

// Pairs are taken out of a copy, leaving the hand as it was. The partners are then collected from
// the full hand, so one that is itself part of a pair is listed too.
void BlackLists::AddCardCaXeRaVaDanhRa(int c, const Cards& hand, Cards& list) {
    Cards unpaired = hand;
    R::spliceArrFromArr(unpaired, CardGroups::ListIsChan(hand));
    if (R::DemChan(unpaired, c) > 0) return;
    AddCardCaDontEat(c, hand, list);
}

void BlackLists::AddCardToBlackList(int c, Cards& list) {
    if (R::isNonExist(list, c)) list.push_back(c);
}

// Counts c itself as well as its partners, so 1 can mean that c stands alone.
int BlackLists::isExistCaAndItself(int c, const Cards& list) {
    int n = 0;
    for (int e : list)
        if (e == c || R::isCa(e, c)) ++n;
    return n;
}

// Once the flag is set, the record is no longer extended. A card enters it when a cạ is found in
// the hand or among earlier entries; with x recorded, recording its partner y makes the count 2
// and sets the flag.
void BlackLists::XeCaVaDanhRa2Quan(int c, const Cards& hand, Cards& record, DanhChanUser& user) {
    if (user.IsCantEatCa) return;
    if (R::DemCa3So(hand, c) > 0 || R::DemCa3So(record, c) > 0) AddCardToBlackList(c, record);
    if (isExistCaAndItself(c, record) > 1) user.IsCantEatCa = true;
}

void BlackLists::AddCardToListRule(int c, const Cards& hand, DanhChanUser& user) {
    AddCardChanCantEat(c, hand, user.ListCardsCantEat);
    AddCardChanCantDown(c, hand, user.ListCardsCantDown);
    XeCaVaDanhRa2Quan(c, hand, user.ListCardsHaveCaDownAlready, user);
    AddCardCaXeRa(c, hand, user.ListCardsCaCantEat);
    AddCardCaXeRaVaDanhRa(c, hand, user.ListCardsCaCantDown);
}

void BlackLists::recordGiveBack(int c, const Cards& hand, DanhChanUser& user, bool bao) {
    AddCardsChanDontEatOrDown(c, hand, user.ListCardsCantDown);
    AddCardsChanDontEatOrDown(c, hand, user.ListCardsCantEat);
    AddCardCaDontEat(c, hand, user.ListCardsCaCantEat);
    if (bao) AddCardCaXeRaVaDanhRa(c, hand, user.ListCardsDanhCaCa);
}

// The guard covers a turn with no card in play (-1). The last two lists are written only under
// bao.
void BlackLists::recordPassOver(int previous, const Cards& hand, DanhChanUser& user, bool bao) {
    if (!R::isCard(previous)) return;
    AddCardsChanDontEatOrDown(previous, hand, user.ListCardsCantDown);
    AddCardsChanDontEatOrDown(previous, hand, user.ListCardsCantEat);
    AddCardCaDontEat(previous, hand, user.ListCardsCaCantEat);
    if (!bao) return;
    AddCardsChanDontEatOrDown(previous, hand, user.ListCardsBoChan);
    AddCardCaDontEat(previous, hand, user.ListCardsBoCa);
}

// The own card goes in before the eaten one, whatever the pair. A chắn blocks discarding further
// copies of the eaten card; a cạ sets HasEatCa.
void BlackLists::recordEat(int own, int eaten, const Cards& hand, DanhChanUser& user,
                           Cards& eatenCards, bool bao) {
    eatenCards.push_back(own);
    eatenCards.push_back(eaten);
    if (R::isChan(own, eaten)) AddCardChanCantDown(eaten, hand, user.ListCardsCantDown);
    if (!R::isCa(own, eaten)) return;
    user.HasEatCa = true;
    // Ăn treo tranh let through by the bao rule: the copies held back stay in the hand for
    // good. Written when the eat is accepted, not when the card was merely selected.
    if (bao) {
        // Both calls use the copies filler, even for the cạ list: it is copies of the eaten card
        // that are blocked, not its partners.
        AddCardsChanDontEatOrDown(eaten, hand, user.ListCardsCantDown);
        AddCardsChanDontEatOrDown(eaten, hand, user.ListCardsCaCantEat);
    }
}

void BlackLists::recordChiu(int card, const Cards& three, Cards& eatenCards) {
    eatenCards.push_back(card);
    eatenCards.insert(eatenCards.end(), three.begin(), three.end());
}

}  // namespace danhchan
