/*
 * Decides whether cards win by counting them, without trying out pairings. Loose cards are counted
 * by number and kind, eaten groups are tallied as they lie, and both add to one Tally that winning
 * checks. pairUp builds actual pairs that agree with the tally, and tenPairs joins them to the
 * eaten ones after wins has accepted the cards. Every call works on its own counts.
 */
#include "games/chan/rules/utils/WinningHand.h"

#include <array>

#include "games/chan/rules/DanhChanRule.h"

namespace danhchan {

namespace {

using R = DanhChanRule;

// Cards pair only within their number. A number's cards all pair exactly when their count is
// even; two kinds with an odd count give one cạ, and everything else pairs as chắn.
struct Tally {
    int pairs = 0;
    int chan = 0;
};

bool eatenTally(const std::vector<std::vector<int>>& eaten, Tally& t) {
    for (const auto& g : eaten) {
        if (g.size() == 2 && (R::isChan(g[0], g[1]) || R::isCa(g[0], g[1]))) {
            t.pairs += 1;
            t.chan += R::isChan(g[0], g[1]);
        } else if (g.size() == 4 && R::isChan(g[0], g[1]) && R::isChan(g[2], g[3])) {
            // The two halves are checked separately, and each counts as one chắn.
            t.pairs += 2;
            t.chan += 2;
        } else {
            return false;
        }
    }
    return true;
}

using Counts = std::array<std::array<int, 3>, 10>;  // number, kind - 1

bool looseTally(const Counts& counts, Tally& t) {
    for (size_t number = 0; number < counts.size(); ++number) {
        const auto& k = counts[number];
        const int n = k[0] + k[1] + k[2];
        if (n % 2) return false;
        // With n even, either no kind or two kinds are odd. Counts 3, 1, 2 make n = 6: three
        // pairs, one of them cạ, so two chắn.
        const int ca = ((k[0] % 2) + (k[1] % 2) + (k[2] % 2)) / 2;
        t.pairs += n / 2;
        t.chan += n / 2 - ca;
    }
    return true;
}

bool count(const std::vector<int>& loose, Counts& counts) {
    for (int card : loose) {
        // Must come before the indexing below, which relies on a number from 0 to 9 and a kind
        // from 1 to 3.
        if (!R::isCard(card)) return false;
        ++counts[static_cast<size_t>(R::getSoCard(card))]
                [static_cast<size_t>(R::getLoaiCard(card) - 1)];
    }
    return true;
}

bool winning(const Tally& t) {
    // Exactly ten pairs, so twenty cards in all; more fails as surely as fewer.
    return t.pairs == WinningHand::PAIRS && t.chan >= WinningHand::MIN_CHAN;
}

}  // namespace

bool WinningHand::wins(const std::vector<int>& loose, const std::vector<std::vector<int>>& eaten) {
    return wins(loose, R::NO_CARD, eaten);
}

bool WinningHand::wins(const std::vector<int>& hand, int card,
                       const std::vector<std::vector<int>>& eaten) {
    Counts counts{};
    Tally t;
    if (!count(hand, counts)) return false;
    // A value that is not a card is skipped, and the hand is judged alone. The overload without a
    // card relies on this for NO_CARD.
    if (R::isCard(card) && !count({card}, counts)) return false;
    return eatenTally(eaten, t) && looseTally(counts, t) && winning(t);
}

std::optional<WinningHand::Pairs> WinningHand::pairUp(const std::vector<int>& loose) {
    Counts counts{};
    Tally t;
    // The even count per number checked here means that odd never stays set after a number's kinds
    // have been walked.
    if (!count(loose, counts) || !looseTally(counts, t)) return std::nullopt;
    std::array<std::array<std::vector<int>, 3>, 10> cards;
    for (int card : loose)
        cards[static_cast<size_t>(R::getSoCard(card))]
             [static_cast<size_t>(R::getLoaiCard(card) - 1)]
                 .push_back(card);
    Pairs out;
    for (auto& byKind : cards) {
        // The one cạ of two odd kinds first, then chắn within each kind.
        std::vector<int>* odd = nullptr;
        for (auto& c : byKind) {
            if (c.size() % 2 == 0) continue;
            if (!odd) {
                odd = &c;
                continue;
            }
            // Taking one card from each odd kind leaves both even. Kinds of 3, 1 and 2 cards give
            // one cạ here, then 2, 0 and 2 give two chắn below.
            out.emplace_back(odd->back(), c.back());
            odd->pop_back();
            c.pop_back();
            odd = nullptr;
        }
        for (auto& c : byKind)
            for (size_t i = 0; i + 1 < c.size(); i += 2)
                out.emplace_back(c[i], c[i + 1]);
    }
    return out;
}

std::optional<WinningHand::Pairs> WinningHand::tenPairs(
    const std::vector<int>& loose, const std::vector<std::vector<int>>& eaten) {
    if (!wins(loose, eaten)) return std::nullopt;
    Pairs pairs;
    for (const auto& g : eaten)
        for (size_t i = 0; i + 1 < g.size(); i += 2)
            pairs.emplace_back(g[i], g[i + 1]);
    // wins has already passed these loose cards through the same checks, so rest holds a value.
    const auto rest = pairUp(loose);
    pairs.insert(pairs.end(), rest->begin(), rest->end());
    return pairs;
}

}  // namespace danhchan
