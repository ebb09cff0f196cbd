/*
 * Decides which of two chi is stronger. CompareEqualCHI settles different types at once and sends
 * equal types to the matching Compare2 method, while CompareNotEqualCHI sets a three-card front
 * against a five-card middle. The Compare2 methods read pairs, triples and leading cards by
 * position, so the lists must be descending before they are called. Ranks count the ace as 14; the
 * ace-low straight gets its place in compareStraights.
 */
#include <algorithm>

#include "games/maubinh/rules/CardArrays.h"
#include "games/maubinh/rules/Chi.h"
#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

namespace {

int sign(int a, int b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

// The rank of entry i, 0 past the end, so a malformed chi compares without reading past it.
int rankAt(const Cards& list, size_t i) {
    return i < list.size() ? XapXamRule::GetRank(list[i]) : 0;
}

// On a descending list this is the triple's highest id; -1 for no triple is below every card id.
int firstTripleId(const Cards& list) {
    const Cards ba = XapXamRule::GetBA(list);
    return ba.empty() ? -1 : ba[0];
}

// The rank of the four and of the highest card beside them, on a descending list.
struct Quad {
    int rank = 0;
    int kicker = 0;
};
// K-9-9-9-9 gives rank 9 and kicker 13. Without a four both stay 0, which ranks below a real one.
Quad quadOf(const Cards& list) {
    for (size_t i = 0; i + 4 <= list.size(); ++i) {
        if (!cards::sameValue(list.data() + i, 4)) continue;
        Quad q{XapXamRule::GetRank(list[i]), 0};
        for (int id : list)
            if (XapXamRule::GetCard(id) != XapXamRule::GetCard(list[i])) {
                q.kicker = XapXamRule::GetRank(id);
                break;
            }
        return q;
    }
    return {};
}

}  // namespace

// Stops at the end of the shorter list, so a front K-9-4 ties with a middle K-9-4-3-2.
int XapXamRule::CompareEqualRAC(const Cards& a, const Cards& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int s = sign(GetRank(a[i]), GetRank(b[i]));
        if (s != 0) return s;
    }
    return 0;
}

Cards XapXamRule::GetCardDifferent(const Cards& a, const Cards& b) {
    Cards out;
    for (int id : a)
        if (std::find(b.begin(), b.end(), id) == b.end()) out.push_back(id);
    return out;
}

// The ace-low run needs no case of its own: A-5-4-3-2 leads K-Q-J-10-9 by 14 to 13 and trails
// A-K-Q-J-10 by 5 to 13 on the second card.
int XapXamRule::Compare2THUNGPHASANH(const Chi& a, const Chi& b) {
    return CompareEqualRAC(a.cardList, b.cardList);
}

// The four decide first, then the fifth card: card by card, 9-9-9-9-A would beat K-K-K-K-2.
int XapXamRule::Compare2TUQUY(const Chi& a, const Chi& b) {
    const Quad qa = quadOf(a.cardList), qb = quadOf(b.cardList);
    if (qa.rank != qb.rank) return sign(qa.rank, qb.rank);
    return sign(qa.kicker, qb.kicker);
}

// One deck cannot hold two triples of the same value, so the ids differ and a tie needs no answer.
int XapXamRule::Compare2CU(const Chi& a, const Chi& b) {
    return firstTripleId(a.cardList) > firstTripleId(b.cardList) ? 1 : -1;
}

int XapXamRule::Compare2THUNG(const Chi& a, const Chi& b) {
    return CompareEqualRAC(a.cardList, b.cardList);
}

int XapXamRule::Compare2SANH(const Chi& a, const Chi& b) {
    const int first = sign(rankAt(a.cardList, 0), rankAt(b.cardList, 0));
    if (first != 0) return first;
    const auto valueAt = [](const Cards& l, size_t i) { return i < l.size() ? GetCard(l[i]) : 0; };
    return sign(valueAt(a.cardList, 1), valueAt(b.cardList, 1));
}

int XapXamRule::Compare2XAM(const Chi& a, const Chi& b) {
    return firstTripleId(a.cardList) > firstTripleId(b.cardList) ? 1 : -1;
}

// GetDOI leaves the higher pair at 0..1 and the lower at 2..3, so entries 0 and 2 stand for the
// pairs. The card in neither pair breaks the last tie.
int XapXamRule::Compare2THU(const Chi& a, const Chi& b) {
    const Cards pa = GetDOI(a.cardList), pb = GetDOI(b.cardList);
    const Cards sa = GetCardDifferent(a.cardList, pa), sb = GetCardDifferent(b.cardList, pb);
    if (int s = sign(rankAt(pa, 0), rankAt(pb, 0))) return s;
    if (int s = sign(rankAt(pa, 2), rankAt(pb, 2))) return s;
    return sign(rankAt(sa, 0), rankAt(sb, 0));
}

int XapXamRule::Compare2ZACH(const Chi& a, const Chi& b) {
    const Cards pa = GetDOI(a.cardList), pb = GetDOI(b.cardList);
    if (int s = sign(rankAt(pa, 0), rankAt(pb, 0))) return s;
    return CompareEqualRAC(GetCardDifferent(a.cardList, pa), GetCardDifferent(b.cardList, pb));
}

int XapXamRule::Compare2RAC(const Chi& a, const Chi& b) {
    return CompareEqualRAC(a.cardList, b.cardList);
}

// A-K-Q-J-10 first, A-5-4-3-2 second, then by the highest card.
int XapXamRule::compareStraights(Chi& a, Chi& b) {
    if (IsSANH12345(a.cardList)) {
        if (IsSANH12345(b.cardList)) return 0;
        return IsSANH10JQKA(b.cardList) ? -1 : 1;
    }
    if (IsSANH10JQKA(a.cardList)) return IsSANH10JQKA(b.cardList) ? 0 : 1;
    if (IsSANH10JQKA(b.cardList) || IsSANH12345(b.cardList)) return -1;
    return Compare2SANH(a, b);
}

int XapXamRule::CompareEqualCHI(Chi& a, Chi& b) {
    const int ta = a.Type(), tb = b.Type();
    if (ta != tb) return ta > tb ? 1 : -1;
    switch (ta) {
        case _THUNGPHASANH:
            return Compare2THUNGPHASANH(a, b);
        case _TUQUY:
            return Compare2TUQUY(a, b);
        case _CU:
            return Compare2CU(a, b);
        case _THUNG:
            return Compare2THUNG(a, b);
        case _SANH:
            return compareStraights(a, b);
        case _XAM:
            return Compare2XAM(a, b);
        case _THU:
            return Compare2THU(a, b);
        case _ZACH:
            return Compare2ZACH(a, b);
        default:
            return Compare2RAC(a, b);
    }
}

// The comparisons called here take the front first, while the result speaks for the middle, hence
// the minus signs. Front K-9-9 against middle Q-9-9-5-2: the nines tie, the king beats the queen,
// Compare2ZACH gives 1 and this gives -1.
int XapXamRule::CompareNotEqualCHI(const Chi& front, Chi& middle) {
    const int type = middle.Type();
    const bool triple = IsBA(front.cardList);
    // Counts on a copy because GetAmountDOI deletes the pairs it finds. A triple also contains a
    // pair, so the triple is tested before this is called.
    const auto hasPair = [&] {
        Cards copy = front.cardList;
        return GetAmountDOI(copy) > 0;
    };
    switch (type) {
        case _XAM:
            return triple && Compare2XAM(front, middle) == 1 ? -1 : 1;
        case _THU:
            return triple ? -1 : 1;
        case _ZACH:
            if (triple) return -1;
            if (!hasPair()) return 1;
            return -Compare2ZACH(front, middle);
        case _RAC:
            if (triple || hasPair()) return -1;
            return -CompareEqualRAC(front.cardList, middle.cardList);
        default:
            return 1;  // a straight or better: no front reaches it
    }
}

}  // namespace binh
