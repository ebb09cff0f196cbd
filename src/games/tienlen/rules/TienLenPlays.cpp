/*
 * Judges a single play and lists the legal plays of a hand. Both paths apply the same conditions:
 * the shape allowed outside the round, the card a first play must hold, a real play type, and
 * beating the table unless it is empty. The list comes from a recursive walk that grows a prefix
 * in a shared buffer and tests it at each step. A condition changed in one path must change in the
 * other, or the two disagree.
 */
#include "games/tienlen/rules/TienLenPlays.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "games/tienlen/rules/CombinationUtils.h"

namespace tlmn {

namespace {
using U = CombinationUtils;
using R = TienLenMNRule;

bool outOfRoundShape(int type, size_t count) {
    // Eight cards are four pairs, so a run of three pairs does not qualify.
    return type == R::DOITHONG && count >= 8;
}
}  // namespace

bool TienLenPlays::isOutOfRoundPlay(const Cards& cards) {
    return outOfRoundShape(R::getType(cards), cards.size());
}

bool TienLenPlays::isLegal(const Cards& cards, const Cards& table, bool inRound,
                           int cardFirstPlay) {
    if (cards.empty()) return false;
    if (!inRound && !isOutOfRoundPlay(cards)) return false;
    if (cardFirstPlay >= 0 && !U::holds(cards, cardFirstPlay)) return false;
    if (R::getType(cards) == 0) return false;
    if (table.empty()) return true;
    // checkToDown sorts its arguments in place, so it gets copies.
    Cards t = table, p = cards;
    return R::checkToDown(t, p);
}

namespace {

// Walks the subsets of a hand sorted highest first, in that order, growing only those that can
// still become a play: one value, a run of values or a run of pairs. Every play type has that
// shape at each of its prefixes, so nothing legal is missed and a 13-card hand costs a few
// hundred steps instead of 8,191.
class PlayWalk {
  public:
    PlayWalk(const Cards& faces, const Cards& table, bool inRound, int cardFirstPlay)
        : faces_(faces), table_(table), inRound_(inRound), cardFirstPlay_(cardFirstPlay) {
        tableType_ = R::getType(table_);
        tableTop_ = table_.empty() ? -1 : table_[0];
    }

    std::vector<Cards> run() {
        for (size_t i = 0; i < faces_.size(); ++i)
            grow(i, 0, true, true, true);
        return std::move(plays_);
    }

  private:
    // Adds one card to the k already in buf_. The flags are passed by value, so each branch
    // narrows its own copies. For 9, 8, 7, 6 (two 5s, two 4s), the 8 rules out the straight, the 7
    // rules out the single value, and the pair run carries on.
    void grow(size_t i, size_t k, bool oneValue, bool straight, bool pairRun) {
        const int c = faces_[i];
        if (k > 0) {
            const int last = buf_[k - 1];
            oneValue = oneValue && U::sameValue(c, buf_[0]);
            // The cards come highest first, so a prefix holding a two has one at the front and
            // testing buf_[0] is enough.
            straight = straight && !U::isTwo(buf_[0]) &&
                       U::consecutive(R::getCardValue(last), R::getCardValue(c));
            pairRun = pairRun && !U::isTwo(buf_[0]) &&
                      (k % 2 == 1 ? U::sameValue(last, c)
                                  : U::consecutive(R::getCardValue(last), R::getCardValue(c)));
            if (!oneValue && !straight && !pairRun) return;
        }
        buf_[k] = c;
        offer(k + 1);
        for (size_t j = i + 1; j < faces_.size(); ++j)
            grow(j, k + 1, oneValue, straight, pairRun);
    }

    void offer(size_t k) {
        // A prefix that is no play yet is just not recorded; grow still extends it, as a pair run
        // must pass through three cards to reach six.
        const int type = U::typeOfSortedDesc(buf_.data(), k);
        if (type == 0) return;
        if (!inRound_ && !outOfRoundShape(type, k)) return;
        if (cardFirstPlay_ >= 0 &&
            std::find(buf_.begin(), buf_.begin() + k, cardFirstPlay_) == buf_.begin() + k)
            return;
        if (!table_.empty()) {
            const bool beats = k == table_.size()
                                   ? U::higherOfSameCount(tableType_, tableTop_, type, buf_[0])
                                   : U::chops(tableType_, table_.size(), type, k);
            if (!beats) return;
        }
        plays_.emplace_back(buf_.begin(), buf_.begin() + k);
    }

    const Cards faces_;
    const Cards table_;
    const bool inRound_;
    const int cardFirstPlay_;
    int tableType_ = 0;
    int tableTop_ = -1;
    std::array<int, TienLenPlays::MAX_HAND> buf_{};
    std::vector<Cards> plays_;
};

}  // namespace

std::vector<Cards> TienLenPlays::legalPlays(const Cards& hand, const Cards& table, bool inRound,
                                            int cardFirstPlay) {
    Cards faces;
    for (int c : hand)
        if (games::isCard(c)) faces.push_back(c);
    // buf_ has MAX_HAND slots and grow writes to it without a bounds check, so a larger hand must
    // stop here.
    if (faces.size() > MAX_HAND)
        throw std::invalid_argument("legalPlays: a hand of more than 16 cards");
    return PlayWalk(U::sortedDesc(faces), U::sortedDesc(table), inRound, cardFirstPlay).run();
}

}  // namespace tlmn
