/*
 * Classifies and extracts melds from lists of card ids, where an id from 0 to 51 encodes both rank
 * and suit. The rank and suit lookups read one table, and the meld tests and finders build on
 * PhomUtils for ordering and comparing neighbours. Functions taking a non-const list sort the
 * caller's list in place, while the run checks and run finders take the order as given, so the
 * caller must arrange the cards first.
 */
#include "games/phom/rules/U9LaRule.h"

#include <algorithm>

#include "games/phom/rules/PhomUtils.h"

namespace u {

namespace {

Phom found(Cards cards) {
    return Phom(-1, -1, -1, std::move(cards), false, {});
}

// Every window of n neighbours of one rank.
std::vector<Phom> sameRankWindows(Cards& cards, size_t n) {
    PhomUtils::sortDesc(cards);
    std::vector<Phom> out;
    // Adding n to i, rather than subtracting it from the unsigned size, keeps lists shorter than n
    // from wrapping around.
    for (size_t i = 0; i + n <= cards.size(); ++i) {
        bool same = true;
        for (size_t k = 1; k < n && same; ++k)
            same = PhomUtils::sameRank(cards[i], cards[i + k]);
        if (same) out.push_back(found(Cards(cards.begin() + i, cards.begin() + i + n)));
    }
    return out;
}

}  // namespace

// Rank is id / 4 + 1 and suit id % 4 + 1, so id 51 gives {13, 4}.
const std::array<std::array<int, 2>, 52> U9LaRule::CARDS = [] {
    std::array<std::array<int, 2>, 52> table{};
    for (int id = 0; id < 52; ++id)
        table[static_cast<size_t>(id)] = {id / 4 + 1, id % 4 + 1};
    return table;
}();

int U9LaRule::GetCard(int id) {
    return games::isCard(id) ? CARDS[static_cast<size_t>(id)][0] : 0;
}

int U9LaRule::getStyle(int id) {
    return games::isCard(id) ? CARDS[static_cast<size_t>(id)][1] : 0;
}

int U9LaRule::getSSCardId(int id) {
    // 52 is one past the last real id, so it can't collide with a card.
    return games::isCard(id) ? id : 52;
}

bool U9LaRule::IsBA(const Cards& cards) {
    return cards.size() >= 3 && PhomUtils::sameRank(cards[0], cards[1]) &&
           PhomUtils::sameRank(cards[0], cards[2]);
}

bool U9LaRule::IsTUQUI(const Cards& cards) {
    return cards.size() == 4 && std::all_of(cards.begin(), cards.end(), [&](int id) {
               return PhomUtils::sameRank(cards[0], id);
           });
}

bool U9LaRule::IsDAY(const Cards& cards) {
    if (cards.size() < 3) return false;
    for (size_t i = 1; i < cards.size(); ++i)
        if (!PhomUtils::follows(cards[i - 1], cards[i])) return false;
    return true;
}

bool U9LaRule::IsPhom(Cards& cards) {
    PhomUtils::sortDesc(cards);
    return cards.size() >= 3 && (IsBA(cards) || IsDAY(cards));
}

// Doesn't sort, unlike IsPhom, so a run in the wrong order yields 0.
int U9LaRule::getType(const Cards& cards) {
    if (IsDAY(cards)) return _DAY;
    if (IsBA(cards)) return _BA;
    return 0;
}

std::vector<Phom> U9LaRule::GetBas(Cards& cards) {
    return sameRankWindows(cards, 3);
}

std::vector<Phom> U9LaRule::GetTuQuys(Cards& cards) {
    return sameRankWindows(cards, 4);
}

std::vector<Phom> U9LaRule::GetDAYs(const Cards& cards) {
    std::vector<Phom> out;
    size_t start = 0;
    // Goes one step past the last card so that a run reaching the end is closed too.
    for (size_t i = 1; i <= cards.size(); ++i) {
        if (i < cards.size() && PhomUtils::follows(cards[i - 1], cards[i])) continue;
        if (i - start >= 3) out.push_back(found(Cards(cards.begin() + start, cards.begin() + i)));
        start = i;
    }
    return out;
}

// A run of five gives three overlapping triples here, but a single five-card meld from GetDAYs.
std::vector<Phom> U9LaRule::GetDAYs2(const Cards& cards) {
    std::vector<Phom> out;
    for (size_t k = 0; k + 3 <= cards.size(); ++k)
        if (PhomUtils::follows(cards[k], cards[k + 1]) &&
            PhomUtils::follows(cards[k + 1], cards[k + 2]))
            out.push_back(found({cards[k], cards[k + 1], cards[k + 2]}));
    return out;
}

Cards U9LaRule::TachBai(const Cards& cards, int suit) {
    Cards out;
    for (int id : cards)
        if (games::isCard(id) && getStyle(id) == suit) out.push_back(id);
    PhomUtils::sortDesc(out);
    return out;
}

Cards U9LaRule::sortStyle(const Cards& cards) {
    Cards out = cards;
    // Ids that aren't cards go to the end in their original order, outside the sorted range.
    const auto noCards = std::stable_partition(out.begin(), out.end(), games::isCard);
    // Suits 4 (hearts) down to 1 (spades), each descending.
    std::sort(out.begin(), noCards, [](int a, int b) {
        const int sa = getStyle(a), sb = getStyle(b);
        return sa != sb ? sa > sb : a > b;
    });
    return out;
}

Cards U9LaRule::DeleteCardSimilar(Cards& cards) {
    // std::unique drops only adjacent repeats, so equal ids must be brought together first. The
    // caller's list keeps its duplicates.
    PhomUtils::sortDesc(cards);
    Cards out = cards;
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int U9LaRule::CalculatePointListCard(const Cards& cards) {
    return PhomUtils::points(cards);
}

bool U9LaRule::hasCardEqualIn2Phom(const Phom& a, const Phom& b) {
    for (int id : a.listCards())
        if (games::isCard(id) && PhomUtils::holds(b.listCards(), id)) return true;
    return false;
}

bool U9LaRule::is2PhomSimilar(Phom& a, Phom& b) {
    a.sort();
    b.sort();
    const Cards& x = a.listCards();
    const Cards& y = b.listCards();
    // Only the first three sorted cards count, so melds of different lengths can match. The size
    // checks keep begin() + 3 in range.
    return x.size() >= 3 && y.size() >= 3 && std::equal(x.begin(), x.begin() + 3, y.begin());
}

bool U9LaRule::IsEqualPhom(const Cards& a, const Cards& b) {
    // Order matters: the same cards arranged differently compare unequal.
    return a == b;
}

}  // namespace u
