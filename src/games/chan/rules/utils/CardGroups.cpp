/*
 * Splits a hand into groups of related cards and lays it out in display order. SortCards drives
 * the rest: it sorts a copy of the hand, lets GetListChan and then GetListCa take their groups out
 * of that copy, and treats what remains as singles. The taking functions shrink the list they are
 * given, so the order of calls decides which cards a later one can still find. Nothing is kept
 * between calls; numbers, kinds and relations come from DanhChanRule.
 */
#include "games/chan/rules/utils/CardGroups.h"

#include <algorithm>
#include <utility>

#include "games/chan/rules/DanhChanRule.h"

namespace danhchan {

namespace {

using R = DanhChanRule;

// Takes out of the list every group of cards related to the card met first, in scan order.
template <class Related>
CardGroupList takeGroups(Cards& list, Related related) {
    CardGroupList result;
    size_t i = 0;
    while (i + 1 < list.size()) {
        Cards group;
        size_t j = i + 1;
        while (j < list.size()) {
            if (related(list[i], list[j])) {
                group.push_back(list[j]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
        if (group.empty()) {
            ++i;
            continue;
        }
        group.push_back(list[i]);
        // The partners behind i are already gone, so i still points at the first card. After this
        // erase the next card slides into place i, which is why i does not advance.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        std::sort(group.begin(), group.end());
        result.push_back(std::move(group));
    }
    return result;
}

// The exchange sort of the hand order: i against every later j, swapped when out of order.
template <class T, class Greater>
void exchangeSort(std::vector<T>& v, Greater greater) {
    // Not stable: a swap can carry a card past its equals. By number, {3a, 3b, 2} swaps 3a with 2
    // and ends as {2, 3b, 3a}, so a library sort would leave ties in another order.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (greater(v[i], v[j])) std::swap(v[i], v[j]);
}

}  // namespace

Cards CardGroups::ListIsChan(const Cards& list) {
    Cards taken, asideFour;
    for (int e : list) {
        const int n = R::DemChan(list, e);
        if (n == 1) {
            taken.push_back(e);
        } else if (n == 2) {
            // Of three copies, the first finds 0 already taken, the second 1, and the third 2, so
            // the third is left out.
            const auto already = std::count_if(taken.begin(), taken.end(),
                                               [e](int t) { return R::group(t) == R::group(e); });
            if (already < 2) taken.push_back(e);
        } else if (n == 3) {
            asideFour.push_back(e);
        }
    }
    taken.insert(taken.end(), asideFour.begin(), asideFour.end());
    return taken;
}

CardGroupList CardGroups::GetListChan(Cards& list) {
    return takeGroups(list, R::isChan);
}

CardGroupList CardGroups::GetListCa(Cards& list) {
    return takeGroups(list, R::isCa);
}

CardGroupList CardGroups::GetListChan2(Cards& list) {
    CardGroupList pairs;
    std::vector<bool> used(list.size(), false);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (used[i]) continue;
        for (size_t j = 0; j < list.size(); ++j) {
            if (!used[j] && R::isChan(list[i], list[j])) {
                used[i] = used[j] = true;
                pairs.push_back({list[i], list[j]});
                break;
            }
        }
    }
    // The unpaired cards go back into the list in their old order.
    Cards rest;
    for (size_t i = 0; i < list.size(); ++i)
        if (!used[i]) rest.push_back(list[i]);
    list = std::move(rest);
    return pairs;
}

void CardGroups::SortListCard(Cards& list) {
    exchangeSort(list, [](int a, int b) { return R::getSoCard(a) > R::getSoCard(b); });
}

int CardGroups::GetSoCompoCard(const Cards& group) {
    return group.empty() ? -1 : R::getSoCard(group.front());
}

int CardGroups::GetLoaiCompoCard(const Cards& group) {
    return group.empty() ? 0 : R::getLoaiCard(group.front());
}

void CardGroups::SortListCompoCard(CardGroupList& groups) {
    // A group is ranked by its first card alone, by number and then by kind; an empty group has
    // number -1.
    exchangeSort(groups, [](const Cards& a, const Cards& b) {
        const int na = GetSoCompoCard(a), nb = GetSoCompoCard(b);
        return na > nb || (na == nb && GetLoaiCompoCard(a) > GetLoaiCompoCard(b));
    });
}

Cards CardGroups::SortCards(const Cards& hand) {
    Cards singles = hand;
    SortListCard(singles);
    CardGroupList quads, chanTriples, chanPairs, caTriples, caPairs;
    for (auto& g : GetListChan(singles)) {
        if (g.size() >= 4) {
            quads.push_back(std::move(g));
        } else if (g.size() == 3) {
            chanTriples.push_back(std::move(g));
        } else {
            chanPairs.push_back(std::move(g));
        }
    }
    for (auto& g : GetListCa(singles))
        (g.size() >= 3 ? caTriples : caPairs).push_back(std::move(g));

    CardGroupList keptTriples;
    for (auto& triple : chanTriples) {
        // takeGroups sorted the triple, so x is its highest id. Three copies and a lone card of
        // the same number but another kind become a chắn pair and a cạ pair.
        const int x = triple.back();
        auto y = std::find_if(singles.begin(), singles.end(), [x](int s) { return R::isCa(x, s); });
        if (y == singles.end()) {
            keptTriples.push_back(std::move(triple));
            continue;
        }
        // The single is read before the erase, which invalidates y. Once erased, it cannot serve a
        // second triple.
        caPairs.push_back({x, *y});
        singles.erase(y);
        triple.pop_back();
        chanPairs.push_back(std::move(triple));
    }

    SortListCard(singles);
    for (auto* groups : {&quads, &keptTriples, &chanPairs, &caTriples, &caPairs})
        SortListCompoCard(*groups);
    Cards result;
    for (const auto* groups : {&quads, &keptTriples, &chanPairs, &caTriples, &caPairs})
        R::AddList(result, *groups);
    result.insert(result.end(), singles.begin(), singles.end());
    // If regrouping changed the number of cards, the hand is returned as it came.
    return result.size() == hand.size() ? result : hand;
}

}  // namespace danhchan
