// The computations on whole hands: the best split and the change test of an eaten meld.
#include <utility>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaRule.h"

namespace u {

namespace {

// Appends the melds to the split and takes their cards out of what remains.
void take(std::vector<Phom>&& melds, std::vector<Phom>& split, Cards& rest) {
    for (auto& m : melds) {
        PhomUtils::removeCards(rest, m.listCards());
        split.push_back(std::move(m));
    }
}

std::vector<Phom> runsFirst(Cards rest) {
    std::vector<Phom> split;
    take(U9LaRule::GetDAYs(U9LaRule::sortStyle(rest)), split, rest);
    take(U9LaRule::GetTuQuys(rest), split, rest);
    take(U9LaRule::GetBas(rest), split, rest);
    return split;
}

std::vector<Phom> equalRanksFirst(Cards rest) {
    std::vector<Phom> split;
    take(U9LaRule::GetTuQuys(rest), split, rest);
    take(U9LaRule::GetBas(rest), split, rest);
    take(U9LaRule::GetDAYs(U9LaRule::sortStyle(rest)), split, rest);
    return split;
}

int pointsOf(const std::vector<Phom>& split) {
    int sum = 0;
    for (const auto& m : split)
        sum += U9LaRule::CalculatePointListCard(m.listCards());
    return sum;
}

}  // namespace

std::vector<Phom> U9LaRule::GetListPhom(const Cards& cards) {
    if (cards.size() < 3) return {};
    std::vector<Phom> a = runsFirst(cards);
    std::vector<Phom> b = equalRanksFirst(cards);
    if (a.size() != b.size()) return a.size() > b.size() ? a : b;
    return pointsOf(a) >= pointsOf(b) ? a : b;
}

bool U9LaRule::CanChangePhom(Phom& phom, Cards hand, bool anLao) {
    const int x = phom.cardAnId();
    // A meld without an eaten card has nothing to change.
    if (!games::isCard(x)) return false;
    Cards& cards = phom.listCards();

    // A four: the set and one more card of its rank.
    if (cards.size() == 3 && IsBA(cards)) {
        for (int id : hand) {
            Cards four = cards;
            four.push_back(id);
            if (IsTUQUI(four)) return true;
        }
    }
    // Under "7" the meld's own hand cards count as hand cards again.
    if (anLao) {
        for (int id : cards)
            if (id != x) hand.push_back(id);
        PhomUtils::sortDesc(hand);
    }
    const Cards suited = TachBai(hand, getStyle(x));

    // A run through the eaten card that is not the meld itself.
    Cards withX = suited;
    withX.push_back(x);
    PhomUtils::sortDesc(withX);
    for (auto& run : GetDAYs(withX))
        if (PhomUtils::holds(run.listCards(), x) && !is2PhomSimilar(run, phom)) return true;

    // A three-card window through the eaten card, over the suit and the whole meld.
    Cards withMeld = suited;
    withMeld.insert(withMeld.end(), cards.begin(), cards.end());
    PhomUtils::sortDesc(withMeld);
    const Cards meldDesc = PhomUtils::sortedDesc(cards);
    for (const auto& window : GetDAYs2(withMeld))
        if (PhomUtils::holds(window.listCards(), x) && !IsEqualPhom(window.listCards(), meldDesc))
            return true;

    // A set through the eaten card.
    hand.push_back(x);
    for (const auto& set : GetBas(hand)) {
        if (!PhomUtils::holds(set.listCards(), x)) continue;
        phom.sort();
        if (!IsEqualPhom(set.listCards(), phom.listCards())) return true;
    }
    return false;
}

bool U9LaRule::checkCanChangePhom(const Cards& listCardPlay, std::vector<Phom>& listPhoms,
                                  bool isHaPhom, bool anLao) {
    if (isHaPhom) return false;
    for (auto& phom : listPhoms)
        if (phom.cardAnId() > -1 && CanChangePhom(phom, listCardPlay, anLao)) return true;
    return false;
}

}  // namespace u
