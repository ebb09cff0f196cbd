/*
 * Finds how thirteen cards can be laid out as three chi, by working on 13-bit masks of card
 * positions instead of on the cards. The constructor sorts the hand and stores a strength for
 * every three- and five-card mask; check, valid and best then only compare stored numbers, and
 * arrange turns a chosen split back into ids. dealtOrder uses the search to lay out a dealt hand,
 * while canSplit walks the same masks with the caller's own tests in place of strengths.
 */
#include "games/maubinh/rules/ArrangementSearch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "games/maubinh/rules/CardArrays.h"
#include "games/maubinh/rules/ChiStrength.h"
#include "games/maubinh/rules/Combinations.h"

namespace binh {

// The table has one place for each of the 8,192 masks, so a mask is its own index. Masks of other
// than three or five cards stay at 0 and mean nothing in a comparison.
ArrangementSearch::ArrangementSearch(const Cards& hand) : strength_(kAll + 1, 0) {
    if (hand.size() != 13) throw std::invalid_argument("a hand to arrange has 13 cards");
    std::copy(hand.begin(), hand.end(), hand_.begin());
    cards::sortDesc(hand_.data(), hand_.size());  // so every chi picked is in order already
    for (int size : {3, 5})
        combinations::forEachSubset(13, size, [&](uint64_t mask) {
            int chi[5];
            const int n = combinations::pick(mask, hand_.data(), chi);
            const int type = cards::getType(chi, n);
            strength_[mask] = chiStrength(chi, n, type);
        });
}

// Built at the first call and shared by all hands, since a split holds positions and no cards. The
// count is 286 fronts times the 252 middles that fit in the ten positions left.
const std::vector<Split>& ArrangementSearch::allSplits() {
    static const std::vector<Split> splits = [] {
        std::vector<Split> out;
        out.reserve(72072);
        combinations::forEachSubset(13, 3, [&](uint64_t front) {
            combinations::forEachSubset(13, 5, [&](uint64_t middle) {
                if ((middle & front) == 0)
                    out.push_back({static_cast<uint16_t>(front), static_cast<uint16_t>(middle)});
            });
        });
        return out;
    }();
    return splits;
}

// Expects a front of three and a middle of five positions with none in common; otherwise the back
// is not a five-card mask and its strength reads 0. The back is tested first, so strengths of 5, 4
// and 3 from front to back give 2, not 1. Equal strengths pass.
int ArrangementSearch::check(Split split) const {
    const uint16_t back = kAll & ~(split.front | split.middle);
    if (strength_[back] < strength_[split.middle]) return 2;
    if (strength_[split.front] > strength_[split.middle]) return 1;
    return 0;
}

std::vector<Split> ArrangementSearch::valid() const {
    std::vector<Split> out;
    for (Split s : allSplits())
        if (check(s) == 0) out.push_back(s);
    return out;
}

Arrangement ArrangementSearch::arrange(Split split) const {
    Arrangement out{};
    // The positions neither chi uses: front 0x0007 and middle 0x00F8 leave 0x1F00, the last five.
    const uint16_t back = kAll & ~(split.front | split.middle);
    int n = combinations::pick(split.front, hand_.data(), out.data());
    n += combinations::pick(split.middle, hand_.data(), out.data() + n);
    combinations::pick(back, hand_.data(), out.data() + n);
    return out;
}

Arrangement ArrangementSearch::best() const {
    // Middles from the strongest down: the first strength that has a passing split decides,
    // then its strongest front and back.
    std::vector<uint16_t> middles;
    combinations::forEachSubset(13, 5,
                                [&](uint64_t m) { middles.push_back(static_cast<uint16_t>(m)); });
    // Stable, so that middles of equal strength keep the order they were generated in, which
    // settles ties the same way each time.
    std::stable_sort(middles.begin(), middles.end(),
                     [&](uint16_t a, uint16_t b) { return strength_[a] > strength_[b]; });
    Split chosen;
    std::pair<uint32_t, uint32_t> top{0, 0};
    bool found = false;
    for (size_t i = 0; i < middles.size(); ++i) {
        const uint16_t middle = middles[i];
        // Middles as strong as the chosen one are still tried, because they may leave a stronger
        // front or back; the first weaker one ends the search.
        if (found && strength_[middle] < strength_[chosen.middle]) break;
        combinations::forEachSubset(13, 3, [&](uint64_t f) {
            const auto front = static_cast<uint16_t>(f);
            if ((front & middle) != 0) return;
            const Split s{front, middle};
            if (check(s) != 0) return;
            const std::pair<uint32_t, uint32_t> score{strength_[front],
                                                      strength_[kAll & ~(front | middle)]};
            // Pairs compare by front first, then back: {5, 9} beats {4, 12}. The strict comparison
            // keeps the earlier split on a tie.
            if (!found || score > top) {
                top = score;
                chosen = s;
                found = true;
            }
        });
    }
    // Some split always passes: the strongest five cards at the back, the strongest five of the
    // rest in the middle; no front is stronger than five cards that hold it.
    return arrange(chosen);
}

Cards dealtOrder(const Cards& hand) {
    Cards out = hand;
    Cards distinct = hand;
    std::sort(distinct.begin(), distinct.end());
    // The size is tested first, because front() and back() need a list that is not empty. Sorting
    // has put equal ids side by side for adjacent_find, and the range leaves out 53, the face-down
    // card.
    const bool deck = hand.size() == 13 && distinct.front() >= 0 && distinct.back() <= 51 &&
                      std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end();
    if (!deck) {
        XapXamRule::XepGiam(out);
        return out;
    }
    const Arrangement best = ArrangementSearch(hand).best();
    size_t from = 0;
    // The slices start at 0, 3 and 8; sorting the thirteen cards as a whole would mix the chi.
    for (size_t size : {3, 5, 5}) {
        Cards chi(best.begin() + static_cast<long>(from), best.begin() + static_cast<long>(from + size));
        XapXamRule::XepGiam(chi);
        std::copy(chi.begin(), chi.end(), out.begin() + static_cast<long>(from));
        from += size;
    }
    return out;
}

bool canSplit(const Cards& hand, const std::function<bool(Cards&)>& front,
              const std::function<bool(Cards&)>& five) {
    if (hand.size() != 13) return false;
    Cards sorted = hand;
    cards::sortDesc(sorted.data(), sorted.size());
    std::vector<char> passes(ArrangementSearch::kAll + 1, 0);
    std::vector<uint16_t> fronts, fives;
    Cards chi;
    for (int size : {3, 5})
        combinations::forEachSubset(13, size, [&](uint64_t mask) {
            // Filled anew for each mask, since a test may reorder the list it is given.
            chi.clear();
            combinations::forEachBit(mask, [&](int pos) { chi.push_back(sorted[pos]); });
            if (!(size == 3 ? front : five)(chi)) return;
            // Lets the back be looked up by its mask below. A front and a middle without a common
            // position leave exactly five cards, so a three-card entry is never read as a back.
            passes[mask] = 1;
            (size == 3 ? fronts : fives).push_back(static_cast<uint16_t>(mask));
        });
    // Only the chi that pass are paired: few do for the tests this serves.
    for (uint16_t f : fronts)
        for (uint16_t m : fives)
            if ((m & f) == 0 && passes[ArrangementSearch::kAll & ~(f | m)]) return true;
    return false;
}

}  // namespace binh
