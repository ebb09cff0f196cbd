/*
 * Keeps one player's hand, discards and eaten melds as plain edits of the lists in the header.
 * Removals clamp or ignore a count or index that does not fit, so they stay inside the list. The
 * meld operations compare by shared card ids: updatePhom finds the record to replace that way, and
 * hasPhomLongNhau finds a set and a run that compete for one card.
 */
#include "games/phom/rules/U9LaUser.h"

#include <algorithm>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaRule.h"

namespace u {

void U9LaUser::addCardsToListCardPlay(const Cards& cards) {
    listCardPlay.insert(listCardPlay.end(), cards.begin(), cards.end());
}

void U9LaUser::removeCardFromListCardPlay(const Cards& cards) {
    PhomUtils::removeCards(listCardPlay, cards);
}

void U9LaUser::removeCardFromListCardPlayForOtherPlayers(int count) {
    // A count above the hand's size empties it and a negative one removes nothing: of 9 backs, 12
    // takes 9 and -1 takes none.
    const auto n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(listCardPlay.size())));
    listCardPlay.erase(listCardPlay.begin(), listCardPlay.begin() + static_cast<long>(n));
}

void U9LaUser::resetListCardPlay(int count) {
    listCardPlay.assign(static_cast<size_t>(std::max(count, 0)), 52);
}

namespace {
template <class T>
void eraseAt(std::vector<T>& list, int index) {
    if (list.empty()) return;
    if (index == -1) index = static_cast<int>(list.size()) - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list.erase(list.begin() + index);
}

bool sharesCard(const Phom& a, const Phom& b) {
    return std::any_of(a.listCards().begin(), a.listCards().end(),
                       [&](int c) { return PhomUtils::holds(b.listCards(), c); });
}

// The first meld of the list that shares a card with one of the others; none when none does.
const Phom* firstSharing(const std::vector<Phom>& these, const std::vector<Phom>& others,
                         const Phom** partner) {
    for (const auto& a : these)
        for (const auto& b : others)
            if (sharesCard(a, b)) {
                *partner = &b;
                return &a;
            }
    return nullptr;
}
}  // namespace

void U9LaUser::removeCardFromListCardDown(int index) {
    eraseAt(listCardsDown, index);
}

void U9LaUser::removePhomAn(int index) {
    eraseAt(listPhoms, index);
}

void U9LaUser::updatePhom(const Phom& phom) {
    if (phom.listCards().empty()) return;
    auto it = std::find_if(listPhoms.begin(), listPhoms.end(), [&](const Phom& p) {
        return p.id() == -1 && sharesCard(p, phom);
    });
    if (it == listPhoms.end())
        it = std::find_if(listPhoms.begin(), listPhoms.end(),
                          [&](const Phom& p) { return sharesCard(p, phom); });
    if (it != listPhoms.end()) *it = phom.clone();
}

bool U9LaUser::checkCardExistInPhom(int card, const Phom& phom) {
    return PhomUtils::holds(phom.listCards(), card);
}

bool U9LaUser::hasPhomLongNhau(const std::optional<Cards>& cards) {
    listPhomLongNhau.clear();
    Cards source = cards ? *cards : listCardPlay;
    const auto runs = U9LaRule::GetDAYs(U9LaRule::sortStyle(source));
    // GetTuQuys and GetBas sort their argument in place, so each works on its own copy.
    Cards forFours = source;
    Cards forSets = source;
    const auto fours = U9LaRule::GetTuQuys(forFours);
    const auto sets = U9LaRule::GetBas(forSets);
    const Phom* run = nullptr;
    // Fours are tried before sets, because a four also yields three-card windows that would name
    // just part of it. With a run 20, 16, 12, a four that holds 16 is reported whole.
    const Phom* set = firstSharing(fours, runs, &run);
    if (!set) set = firstSharing(sets, runs, &run);
    if (!set) return false;
    // Both pointers lead into lists local to this call, so the pair is cloned before they go.
    listPhomLongNhau.push_back(set->clone());
    listPhomLongNhau.push_back(run->clone());
    return true;
}

}  // namespace u
