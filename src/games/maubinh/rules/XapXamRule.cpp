/*
 * Maps card ids to value, suit and rank, classifies lists of ids into hand types and puts hands in
 * display order. The work is done on plain arrays in the cards namespace; the class methods wrap
 * it for vectors. Most tests look at neighbours, so they hold only for a list where equal values
 * stand together, which sortDesc provides because a higher value has higher ids. Tests that have
 * to remove cards while counting work on a CardBuffer copy.
 */
#include "games/maubinh/rules/XapXamRule.h"

#include <algorithm>
#include <functional>

#include "games/maubinh/rules/CardArrays.h"
#include "games/shared/rules/Deck.h"

namespace binh {

namespace {

// Ids 0..47 run by value and then suit, with the aces after them: id 47 gives {13, 4} and id 50
// gives {1, 3}.
constexpr std::array<std::array<int, 2>, 52> makeCards() {
    std::array<std::array<int, 2>, 52> cards{};
    for (int id = 0; id < 48; ++id)
        cards[id] = {id / 4 + 2, id % 4 + 1};
    for (int id = 48; id < 52; ++id)
        cards[id] = {1, id - 48 + 1};
    return cards;
}

}  // namespace

const std::array<std::array<int, 2>, 52> XapXamRule::CARDS = makeCards();

int XapXamRule::GetCard(int id) {
    return games::isCard(id) ? CARDS[id][0] : 0;
}

int XapXamRule::GetStyle(int id) {
    return games::isCard(id) ? CARDS[id][1] : 0;
}

int XapXamRule::GetRank(int id) {
    const int v = GetCard(id);
    return v == 1 ? 14 : v;
}

// The sprites begin with the aces: id 48 maps to 0 and id 0 to 4.
int XapXamRule::getSSCardId(int id) {
    if (id >= 0 && id < 48) return id + 4;
    if (id >= 48 && id < 52) return id - 48;
    return 52;
}

namespace cards {

void sortDesc(int* a, size_t n) {
    if (n > 16) {
        std::sort(a, a + n, std::greater<int>());
        return;
    }
    // Chi and hands are short and often sorted already.
    for (size_t i = 1; i < n; ++i) {
        const int v = a[i];
        size_t j = i;
        for (; j > 0 && a[j - 1] < v; --j)
            a[j] = a[j - 1];
        a[j] = v;
    }
}

// Needs at least one entry, since a[0] is read before the count matters. Ids that are no card have
// value 0 and so match one another.
bool sameValue(const int* a, size_t count) {
    const int v = XapXamRule::GetCard(a[0]);
    for (size_t i = 1; i < count; ++i)
        if (XapXamRule::GetCard(a[i]) != v) return false;
    return true;
}

// Descending ids put an ace first, so a low run appears as A-3-2 in three cards and A-5-4-3-2 in
// five. The steps from ace to 3, 5 or king are therefore accepted beside the ordinary step down by
// one.
bool isSanhSorted(const int* a, size_t n) {
    if (n < 3) return false;
    for (size_t i = 0; i + 1 < n; ++i) {
        const int first = XapXamRule::GetCard(a[i]);
        const int next = XapXamRule::GetCard(a[i + 1]);
        const bool ok = (first == 1 && next == 3 && n == 3) || (first == 1 && next == 5 && n > 3) ||
                        (first == 1 && next == 13) || next == first - 1;
        if (!ok) return false;
    }
    return true;
}

bool isThung(const int* a, size_t n) {
    if (n <= 3) return false;
    const int suit = XapXamRule::GetStyle(a[0]);
    for (size_t i = 1; i < n; ++i)
        if (XapXamRule::GetStyle(a[i]) != suit) return false;
    return true;
}

// In a descending five the triple lies at one end, so testing 3+2 and 2+3 covers both layouts.
bool isCu(const int* a, size_t n) {
    if (n < 5) return false;
    return (sameValue(a, 3) && sameValue(a + 3, 2)) || (sameValue(a, 2) && sameValue(a + 2, 3));
}

bool hasTuQuiSorted(const int* a, size_t n) {
    for (size_t i = 0; i + 4 <= n; ++i)
        if (sameValue(a + i, 4)) return true;
    return false;
}

// Cuts out the first run of size equal neighbours, closes the gap and starts over, leaving the
// remaining cards in the first n entries. With size 2, K-K-7-7-4 becomes 7-7-4 and then 4: count
// 2, n 1. Four equal cards count as two pairs.
int amountGroups(int* a, size_t& n, size_t size) {
    int count = 0;
    for (;;) {
        size_t i = 0;
        while (i + size <= n && !sameValue(a + i, size))
            ++i;
        if (i + size > n) return count;
        std::copy(a + i + size, a + n, a + i);
        n -= size;
        ++count;
    }
}

bool isXam(const int* a, size_t n) {
    if (n == 3) return sameValue(a, 3);
    if (n < 5) return false;
    CardBuffer copy(a, n);
    // Once the triple is cut from five cards, the two left must differ, or the hand would be a
    // _CU.
    return amountGroups(copy.data(), copy.size, 3) > 0 &&
           XapXamRule::GetCard(copy[0]) != XapXamRule::GetCard(copy[1]);
}

bool isThu(const int* a, size_t n) {
    if (n < 5 || isCu(a, n)) return false;
    CardBuffer copy(a, n);
    return amountGroups(copy.data(), copy.size, 2) == 2;
}

bool isZach(const int* a, size_t n) {
    if (n != 3 && n < 5) return false;
    // A triple has to be ruled out first: K-K-K-7-4 would lose K-K and leave K-7-4, which passes
    // for one pair.
    if (isXam(a, n)) return false;
    CardBuffer copy(a, n);
    if (amountGroups(copy.data(), copy.size, 2) != 1) return false;
    if (n == 3) return true;
    const int v0 = XapXamRule::GetCard(copy[0]), v1 = XapXamRule::GetCard(copy[1]),
              v2 = XapXamRule::GetCard(copy[2]);
    return v0 != v1 && v1 != v2 && v0 != v2;
}

// Asks from the strongest type down, because a weaker test can accept a stronger hand, as isThu
// does for a four. The array is left descending whatever the answer. Three cards can come out only
// as _XAM, _ZACH or _RAC.
int getType(int* a, size_t n) {
    if (isThung(a, n)) {
        sortDesc(a, n);
        if (isSanhSorted(a, n)) return XapXamRule::_THUNGPHASANH;
    }
    sortDesc(a, n);
    if (hasTuQuiSorted(a, n)) return XapXamRule::_TUQUY;
    if (isCu(a, n)) return XapXamRule::_CU;
    if (isThung(a, n)) return XapXamRule::_THUNG;
    if (isSanhSorted(a, n) && n > 3) return XapXamRule::_SANH;
    if (isXam(a, n)) return XapXamRule::_XAM;
    if (isThu(a, n)) return XapXamRule::_THU;
    if (isZach(a, n)) return XapXamRule::_ZACH;
    return XapXamRule::_RAC;
}

}  // namespace cards

bool XapXamRule::IsBA(const Cards& list) {
    return list.size() >= 3 && cards::sameValue(list.data(), 3);
}

bool XapXamRule::IsDOI(const Cards& list) {
    return list.size() >= 2 && cards::sameValue(list.data(), 2);
}

bool XapXamRule::IsTUQUI(const Cards& list) {
    return list.size() >= 4 && cards::sameValue(list.data(), 4);
}

bool XapXamRule::HasTUQUI(Cards& list) {
    cards::sortDesc(list.data(), list.size());
    return cards::hasTuQuiSorted(list.data(), list.size());
}

bool XapXamRule::IsSANH(Cards& list) {
    cards::sortDesc(list.data(), list.size());
    return cards::isSanhSorted(list.data(), list.size());
}

// IsSANH has sorted the list and proved at least three entries before the first two are read.
bool XapXamRule::IsSANH12345(Cards& list) {
    return IsSANH(list) && GetCard(list[0]) == 1 && GetCard(list[1]) == 5;
}

bool XapXamRule::IsSANH10JQKA(Cards& list) {
    return IsSANH(list) && GetCard(list[0]) == 1 && GetCard(list[1]) == 13;
}

bool XapXamRule::IsTHUNG(const Cards& list) {
    return cards::isThung(list.data(), list.size());
}

bool XapXamRule::IsTHUNGPHASANH(Cards& list) {
    return IsTHUNG(list) && IsSANH(list);
}

bool XapXamRule::IsCU(const Cards& list) {
    return cards::isCu(list.data(), list.size());
}

bool XapXamRule::IsXAM(const Cards& list) {
    return cards::isXam(list.data(), list.size());
}

bool XapXamRule::IsTHU(const Cards& list) {
    return cards::isThu(list.data(), list.size());
}

bool XapXamRule::IsZACH(const Cards& list) {
    return cards::isZach(list.data(), list.size());
}

int XapXamRule::GetAmountBA(Cards& list) {
    size_t n = list.size();
    const int count = cards::amountGroups(list.data(), n, 3);
    // amountGroups has moved the remaining cards to the front, so the resize drops the stale tail.
    list.resize(n);
    return count;
}

int XapXamRule::GetAmountDOI(Cards& list) {
    size_t n = list.size();
    const int count = cards::amountGroups(list.data(), n, 2);
    list.resize(n);
    return count;
}

Cards XapXamRule::GetBA(const Cards& list) {
    for (size_t i = 0; i + 3 <= list.size(); ++i)
        if (cards::sameValue(list.data() + i, 3))
            return Cards(list.begin() + i, list.begin() + i + 3);
    return {};
}

// Matches overlap: 9-9-9 yields four entries, with the middle card twice. Two separate pairs fill
// entries 0..1 and 2..3, which Compare2THU relies on.
Cards XapXamRule::GetDOI(const Cards& list) {
    Cards pairs;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (GetCard(list[i]) == GetCard(list[i + 1])) {
            pairs.push_back(list[i]);
            pairs.push_back(list[i + 1]);
        }
    return pairs;
}

int XapXamRule::GetType(Cards& list) {
    return cards::getType(list.data(), list.size());
}

// Ids four apart are neighbours in value and alike in suit, so 51, 47, 43 passes. An empty list or
// a single card passes too.
bool XapXamRule::IsDAY(const Cards& list) {
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i] != list[i + 1] + 4) return false;
    return true;
}

bool XapXamRule::HasSANHFrom2ToA(const Cards& list) {
    return !list.empty() && IsDAY(list) && list[0] >= 48;
}

// An ace-low run shows its ace last: A-5-4-3-2 becomes 5-4-3-2-A, which XepTang then reverses to
// A-2-3-4-5.
void XapXamRule::XepGiam(Cards& list) {
    cards::sortDesc(list.data(), list.size());
    if (list.size() >= 5 && IsSANH12345(list))
        std::rotate(list.begin(), list.begin() + 1, list.end());
}

void XapXamRule::XepTang(Cards& list) {
    XepGiam(list);
    std::reverse(list.begin(), list.end());
}

void XapXamRule::SwapA(Cards& list) {
    cards::sortDesc(list.data(), list.size());
    if (!list.empty()) std::rotate(list.begin(), list.begin() + 1, list.end());
}

Cards XapXamRule::TachBai(const Cards& list, int suit) {
    Cards out;
    for (int id : list)
        if (GetStyle(id) == suit) out.push_back(id);
    XepGiam(out);
    return out;
}

Cards XapXamRule::SortStyle(const Cards& list, bool modern) {
    std::vector<Cards> groups;
    for (int suit : {_CO, _RO, _CHUON, _BICH}) {
        Cards g = TachBai(list, suit);
        if (!g.empty()) groups.push_back(std::move(g));
    }
    // With group sizes 4, 2, 4, 3 the first group ends up last, behind the other group of four.
    if (!modern) {
        // An exchange sort, not a stable one: equal sizes can change places through a third.
        for (size_t i = 0; i + 1 < groups.size(); ++i)
            for (size_t j = i + 1; j < groups.size(); ++j)
                if (groups[i].size() > groups[j].size()) std::swap(groups[i], groups[j]);
    }
    Cards out;
    for (const auto& g : groups)
        out.insert(out.end(), g.begin(), g.end());
    return out;
}

}  // namespace binh
