/*
 * Finds the best way to split a hand into disjoint melds by trying every combination. PhomUtils
 * lists the possible melds, each becomes a bit mask with its points and card count, and a
 * recursive search picks masks that don't overlap. The two public splits run the same search and
 * differ only in which total is compared first. The U khan test needs no search and looks at pairs
 * of cards.
 */
#include "games/phom/rules/PhomSearch.h"

#include <cstdint>
#include <cstdlib>

#include "games/phom/rules/PhomUtils.h"

namespace u {

namespace {

// The mask has one bit for each card id, so overlap is a single AND. The pointer refers to a meld
// in melds_, which must not change once candidates exist.
struct Candidate {
    uint64_t mask = 0;
    int points = 0;
    int count = 0;
    const Cards* cards = nullptr;
};

uint64_t bit(int id) {
    return uint64_t{1} << id;
}

// Depth first over the highest card not yet decided: in a meld with it, or left out.
class Search {
  public:
    Search(const Cards& cards, bool byPoints) : byPoints_(byPoints) {
        melds_ = PhomUtils::wholePhomsWithin(cards);
        for (const auto& m : melds_) {
            Candidate c;
            c.cards = &m;
            c.count = static_cast<int>(m.size());
            c.points = PhomUtils::points(m);
            for (int id : m)
                c.mask |= bit(id);
            candidates_.push_back(c);
        }
        uint64_t all = 0;
        // Ids that are no card are dropped, which also keeps the shift in bit within 64 bits; a
        // repeated id counts once.
        for (int id : cards)
            if (games::isCard(id)) all |= bit(id);
        go(all, 0, 0);
    }

    std::vector<Cards> result() const {
        std::vector<Cards> out;
        for (size_t k : best_)
            out.push_back(*candidates_[k].cards);
        // Copies the cards, since the melds belong to a search object that ends with the call.
        return out;
    }

  private:
    // The set bits of open are the cards still undecided; points and count are the totals of the
    // melds in chosen_.
    void go(uint64_t open, int points, int count) {
        if (open == 0) {
            if (!found_ || better(points, count)) {
                found_ = true;
                bestPoints_ = points;
                bestCount_ = count;
                best_ = chosen_;
            }
            return;
        }
        // Needs a nonzero open, as the bit count is undefined for 0; the return above ensures it.
        const int top = 63 - __builtin_clzll(open);
        for (size_t k = 0; k < candidates_.size(); ++k) {
            const Candidate& c = candidates_[k];
            // The meld must hold the top card and use no card already taken or left out. Deciding
            // the top card first means no set of melds is tried in two orders.
            if (!(c.mask & bit(top)) || (c.mask & ~open)) continue;
            chosen_.push_back(k);
            go(open & ~c.mask, points + c.points, count + c.count);
            chosen_.pop_back();
        }
        go(open & ~bit(top), points, count);
    }

    bool better(int points, int count) const {
        // More points inside the melds means fewer outside, as the hand's sum is fixed. Full ties
        // return false, which keeps the first split found.
        if (byPoints_) return points != bestPoints_ ? points > bestPoints_ : count > bestCount_;
        return count != bestCount_ ? count > bestCount_ : points > bestPoints_;
    }

    bool byPoints_;
    std::vector<Cards> melds_;
    std::vector<Candidate> candidates_;
    std::vector<size_t> chosen_;
    std::vector<size_t> best_;
    bool found_ = false;
    int bestPoints_ = 0;
    int bestCount_ = 0;
};

}  // namespace

std::vector<Cards> PhomSearch::bestSplit(const Cards& cards) {
    return Search(cards, true).result();
}

std::vector<Cards> PhomSearch::widestSplit(const Cards& cards) {
    return Search(cards, false).result();
}

bool PhomSearch::isKhan(const Cards& cards) {
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t k = i + 1; k < cards.size(); ++k) {
            const int a = cards[i], b = cards[k];
            if (!games::isCard(a) || !games::isCard(b)) continue;
            if (PhomUtils::sameRank(a, b)) return false;
            // Two ranks apart still counts, as 5 and 7 of a suit could share a run with the 6.
            if (PhomUtils::suit(a) == PhomUtils::suit(b) &&
                std::abs(PhomUtils::rank(a) - PhomUtils::rank(b)) <= 2)
                return false;
        }
    return true;
}

}  // namespace u
