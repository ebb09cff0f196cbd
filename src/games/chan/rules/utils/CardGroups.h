#pragma once

#include <vector>

namespace danhchan {

using Cards = std::vector<int>;
using CardGroupList = std::vector<Cards>;

// How a hand falls into chắn and cạ groups, and the hand order the player sees. The exchange
// sorts and the scan orders are kept exactly: what they leave decides what the checks count.
class CardGroups {
  public:
    CardGroups() = delete;

    // The cards that take part in chắn pairs: one or three other copies take the card, two
    // take the first two copies met, all four are appended at the end. The list is unchanged.
    static Cards ListIsChan(const Cards& list);
    // These take their groups out of the list.
    static CardGroupList GetListChan(Cards& list);   // identical cards, 2 to 4 a group
    static CardGroupList GetListChan2(Cards& list);  // chắn pairs only
    static CardGroupList GetListCa(Cards& list);     // same number, other kinds

    static void SortListCard(Cards& list);
    static int GetSoCompoCard(const Cards& group);
    static int GetLoaiCompoCard(const Cards& group);
    static void SortListCompoCard(CardGroupList& groups);
    // Quads, chắn triples, chắn pairs, cạ triples, cạ pairs, then singles; a triple whose top
    // card has a cạ among the singles splits into a chắn pair and that cạ.
    static Cards SortCards(const Cards& hand);
};

}  // namespace danhchan
