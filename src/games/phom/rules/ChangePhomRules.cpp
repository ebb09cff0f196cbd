/*
 * Decides which hand cards may be exchanged for cards of an eaten meld, works out the result, and
 * picks the cards to suggest. Card ids step by 4 from one rank to the next within a suit, so 0, 4,
 * 8 is a run. canChangePhom judges a selection and processChange then builds the new hand and meld
 * without checking again, so it must come second. selectCardsCanChange stands apart from both: it
 * gathers cards that might fit, and a suggested card is not yet an allowed exchange.
 */
#include "games/phom/rules/ChangePhomRules.h"

#include <algorithm>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaRule.h"

namespace u {

using H = PhomUtils;

ChangePhomRules::Box ChangePhomRules::Box::of(int cardAn, const Cards& meld) {
    Box b;
    b.cardAn = cardAn;
    b.listCards = meld;
    for (int c : meld)
        if (c != cardAn) b.listCardsCanChange.push_back(c);
    return b;
}

// Looks at the first three cards alone, so a longer list needs a further check of the rest, as
// canChangePhom does with isWholePhom.
bool ChangePhomRules::IsBA(const Cards& c) {
    return c.size() >= 3 && H::sameRank(c[0], c[1]) && H::sameRank(c[0], c[2]);
}

// The sort comes before the size check, so the caller's list is reordered even when the answer is
// false. {4, 12, 8} becomes 12, 8, 4 and passes, each id being 4 below the one before.
bool ChangePhomRules::IsDAY(Cards& c) {
    H::sortDesc(c);
    if (c.size() < 3) return false;
    for (size_t i = 1; i < c.size(); ++i)
        if (!games::isCard(c[i]) || c[i] != c[i - 1] - 4) return false;
    return games::isCard(c[0]);
}

// Takes a copy, so that the sort in IsDAY leaves the caller's order alone.
bool ChangePhomRules::isMeld(Cards cards) {
    return IsBA(cards) || IsDAY(cards);
}

bool ChangePhomRules::canChangePhom(const Box& box, const Cards& hs) {
    const Cards& s = box.selectedCards;
    const int a = box.cardAn;
    Cards given;
    if (s.size() == 2 && hs.size() == 2) {
        if (!isMeld({hs[0], hs[1], a})) return false;
    } else if (s.size() == 1 && hs.size() == 1) {
        // One for one: with the meld 28, 24, 20, eaten card 20, 28 selected and 16 given, the
        // third card is 24, and 16, 20, 24 is a run.
        const auto third = std::find_if(box.listCardsCanChange.begin(), box.listCardsCanChange.end(),
                                        [&](int c) { return c != a && c != s[0]; });
        if (third == box.listCardsCanChange.end() || !isMeld({hs[0], a, *third})) return false;
    } else {
        return false;
    }
    // The whole new meld must stand, not only its first three cards.
    Cards whole = hs;
    whole.push_back(a);
    for (int c : box.listCardsCanChange)
        if (!H::holds(s, c)) whole.push_back(c);
    // Catches what the first test lets through: from the set 16, 17, 18, 19 with 16 eaten, giving
    // 20 and 24 for 18 and 19 makes the run 16, 20, 24, but 17 stays behind and spoils the meld.
    return H::isWholePhom(whole);
}

// Hand 40, 16, 3 giving 16 for 28 in the meld 28, 24, 20 (20 eaten) yields the meld 16, 20, 24 and
// the hand 40, 3, 28. The new hand is not sorted.
ChangePhomRules::Exchange ChangePhomRules::processChange(const Box& box, const Cards& hand,
                                                        const Cards& hs) {
    Exchange e;
    e.oldPhom = box.listCards;
    e.cardAn = box.cardAn;
    e.oldCardsToChange = box.selectedCards;
    e.newCardsToChange = hs;
    e.newPhom = hs;
    e.newPhom.push_back(box.cardAn);
    for (int c : box.listCardsCanChange)
        if (!H::holds(box.selectedCards, c)) e.newPhom.push_back(c);
    for (int c : hand)
        if (!H::holds(hs, c)) e.myNewCards.push_back(c);
    e.myNewCards.insert(e.myNewCards.end(), box.selectedCards.begin(), box.selectedCards.end());
    return e;
}

Cards ChangePhomRules::findSanhForCard(Cards& hand, int a) {
    H::sortDesc(hand);
    Cards suited, out;
    for (int c : hand)
        if (H::suit(c) == H::suit(a)) suited.push_back(c);
    // Neighbours suffice because the suited cards are in descending order: for 20, the hand cards
    // 24 and 16 stand side by side. A card may be added twice, as 24 is when 28, 24 and 16 are
    // held.
    for (size_t i = 0; i + 1 < suited.size(); ++i)
        if (isMeld({suited[i], suited[i + 1], a})) {
            out.push_back(suited[i]);
            out.push_back(suited[i + 1]);
        }
    return out;
}

Cards ChangePhomRules::findSanhInPair(const Cards& hand, int a, const Cards& m) {
    Cards out;
    const size_t n = m.size();
    if (n < 3) return out;
    for (size_t j = 0; j < n; ++j) {
        // Pairs wrap round, so the last card is also paired with the first. For the meld 28, 24,
        // 20 with 20 eaten, the pair 24, 20 and hand card 16 form a run, and 16 is suggested along
        // with 28, the card it replaces.
        const int p = m[j], q = m[(j + 1) % n];
        if (p != a && q != a) continue;
        for (int h : hand) {
            Cards run{h, p, q};
            if (IsDAY(run)) {
                out.push_back(h);
                out.push_back(m[(j + 2) % n]);
            }
        }
    }
    return out;
}

ChangePhomRules::Suggestion ChangePhomRules::selectCardsCanChange(Cards& hand,
                                                                 const std::vector<Box>& boxes) {
    Cards candidates;
    const auto add = [&](const Cards& cs) { candidates.insert(candidates.end(), cs.begin(), cs.end()); };
    for (const auto& box : boxes) {
        const int a = box.cardAn;
        const Cards& m = box.listCards;
        if (IsBA(m)) {
            const auto same = std::find_if(hand.begin(), hand.end(), [&](int c) { return H::sameRank(c, a); });
            if (same != hand.end()) {
                add({*same});
                add(box.listCardsCanChange);
            }
            if (const Cards run = findSanhForCard(hand, a); !run.empty()) {
                add(run);
                add(box.listCardsCanChange);
            }
        } else {
            Cards same;
            for (int c : hand)
                if (H::sameRank(c, a)) same.push_back(c);
            // A run turns into a set only if two hand cards join the eaten card; a set above needs
            // just one more of its rank.
            if (same.size() >= 2) {
                add(same);
                add(box.listCardsCanChange);
            }
            if (const Cards run = findSanhForCard(hand, a); !run.empty()) {
                add(run);
                add(box.listCardsCanChange);
            }
            add(findSanhInPair(hand, a, m));
        }
    }
    Suggestion s;
    // Sized before the early return, so the result has one entry per box even when nothing is
    // suggested.
    s.boxes.resize(boxes.size());
    if (candidates.empty()) return s;
    const Cards unique = U9LaRule::DeleteCardSimilar(candidates);
    // Walking the hand rather than the candidates gives hand order and keeps repeated candidates
    // from showing twice.
    for (int c : hand)
        if (H::holds(unique, c)) s.hand.push_back(c);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (int c : boxes[i].listCardsCanChange)
            if (H::holds(unique, c)) s.boxes[i].push_back(c);
    return s;
}

}  // namespace u
