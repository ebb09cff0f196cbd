/*
 * Completes the player's selection after a tap. afterSelectCard picks the path: with cards to
 * beat, selectCardAutomatically looks at the type on the table and seeks a play that holds the
 * tapped card; with none, two selected cards are grown into a lead, trying the stronger shapes
 * before straights and triples. The straight search gathers candidates, then prefers one that
 * leaves material for another straight. Nothing is stored here: the flag that stops repeated
 * completion comes in with the tap and goes back in the result, so the caller must carry it over.
 */
#include "games/tienlen/rules/SmartSelection.h"

#include <algorithm>

#include "games/tienlen/rules/CombinationUtils.h"

namespace tlmn {

namespace {

using U = CombinationUtils;
using R = TienLenMNRule;

// The first neighbours of one value in the ascending hand that hold the card and whose top
// beats the table's top.
std::optional<Cards> neighboursOfOneValue(const Cards& hand, size_t count, int holding,
                                          int tableTop) {
    if (hand.size() < count) return std::nullopt;
    const Cards asc = U::sortedAsc(hand);
    // The window slides upward, so the cheapest group that wins is found first. With sevens a < b
    // < c, a count of 2 and b tapped, the pair a, b is taken if b beats the table's top; otherwise
    // b, c gets its chance.
    for (size_t i = 0; i + count <= asc.size(); ++i) {
        Cards group(asc.begin() + i, asc.begin() + i + count);
        const bool oneValue = std::all_of(group.begin(), group.end(),
                                          [&](int c) { return U::sameValue(c, group[0]); });
        if (oneValue && U::holds(group, holding) && group.back() > tableTop) return group;
    }
    return std::nullopt;
}

// One card per value, 2s out, the highest of each; each given card in place of its value's.
Cards representativesWith(const Cards& hand, const Cards& chosen) {
    Cards reps = SmartSelection::removeSimiliarCardInArray(hand);
    // A chosen card ousts whatever stands for its value, so two chosen cards of one value would
    // leave only the second; the callers pass one card or two of different values. Chosen cards
    // land at the end, which leaves the result unsorted, and the callers sort it again.
    for (int s : chosen) {
        reps.erase(
            std::remove_if(reps.begin(), reps.end(), [s](int c) { return U::sameValue(c, s); }),
            reps.end());
        reps.push_back(s);
    }
    return reps;
}

// False means the hand holds one card per value and no 2, so there is no choice of suit to make
// and no spare card for a second straight over the same values.
bool hasTwoOrRepeatedValue(const Cards& hand) {
    const Cards asc = U::sortedAsc(hand);
    for (size_t i = 0; i < asc.size(); ++i) {
        if (U::isTwo(asc[i])) return true;
        if (i > 0 && U::sameValue(asc[i - 1], asc[i])) return true;
    }
    return false;
}

// The longest candidate, the first recorded among equal lengths.
const Cards& longest(const std::vector<Cards>& candidates) {
    // The list must not be empty. The answer refers into the caller's list, so it has to be copied
    // before that list goes away, as the return in the straight search does.
    const Cards* best = &candidates.front();
    for (const Cards& c : candidates)
        if (c.size() > best->size()) best = &c;
    return *best;
}

// The lowest, then the highest run of pairs in which both selected cards stand, each missing
// one taking the place of the first card of its value that is not the other selected card.
std::optional<Cards> runHoldingBoth(const Cards& selected, const Cards& hand, int n) {
    // n counts cards, not pairs: 6 for three pairs, 8 for four.
    if (selected.size() != 2 || hand.size() < static_cast<size_t>(n)) return std::nullopt;
    for (bool highestFirst : {false, true}) {
        auto run = R::getDoiToCheckDoiThong(hand, highestFirst, n);
        if (!run) continue;
        for (size_t k = 0; k < 2; ++k) {
            const int s = selected[k];
            const int other = selected[1 - k];
            if (U::holds(*run, s)) continue;
            // Say fives a and b are selected and the run came with c and d. The first pass turns c
            // into a; the second must skip a, the other selected card, and turns d into b. Without
            // that test b would overwrite a. If a selected value is not in the run, nothing
            // changes and the check below rejects the run.
            for (int& c : *run)
                if (U::sameValue(c, s) && c != other) {
                    c = s;
                    break;
                }
        }
        if (U::holds(*run, selected[0]) && U::holds(*run, selected[1])) return run;
    }
    return std::nullopt;
}

}  // namespace

SmartSelection::Completion SmartSelection::afterSelectCard(const Tap& tap) {
    Completion out;
    out.isAlreadySelectedAutomatically = tap.isAlreadySelectedAutomatically;
    if (!tap.optionOn || tap.isAlreadySelectedAutomatically || !tap.board) return out;

    const auto user = tap.board->getUserByPlayerNo(tap.playerNo);
    // A player number the board does not know counts as being in the round.
    const bool inRound = user ? user->isInRound : true;
    Cards table = tap.board->currentCards;
    // With an empty table in this state, the cards put down before are the ones to beat, so the
    // search goes on as if they still lay there.
    if (table.empty() && tap.board->isLayLuot) table = tap.previousCardsDown;

    if (!table.empty()) {
        auto found = selectCardAutomatically(tap.selectedCards, table, tap.cards, inRound);
        // Against a table the flag is set only on a hit, so a tap that completes nothing leaves
        // the next tap free to try.
        if (found) {
            out.kind = Completion::Kind::Replace;
            out.cards = std::move(*found);
            out.isAlreadySelectedAutomatically = true;
        }
        return out;
    }
    const Lead lead = arrangeRaiseCardWhenDontHaveCurrentCardAndHaveTwoSelectedCards(
        tap.selectedCards, tap.cards);
    // For a lead the attempt itself sets the flag, even when no shape was found.
    if (lead.tried) out.isAlreadySelectedAutomatically = true;
    if (lead.raise) {
        out.kind = Completion::Kind::Raise;
        out.cards = *lead.raise;
    }
    return out;
}

// Pairs, triples and straights are completed from exactly one selected card. The other cases look
// up their answer by the first selected card, whatever the number selected. Four pairs in a row
// are offered even to a player who is out of the round; four of a kind and three pairs need
// inRound.
std::optional<Cards> SmartSelection::selectCardAutomatically(const Cards& selectedCards,
                                                             Cards table, Cards hand,
                                                             bool inRound) {
    if (selectedCards.empty()) return std::nullopt;
    const int selected = selectedCards[0];
    const bool single = selectedCards.size() == 1;
    const bool run4 = R::get4DoiThong(hand, false).has_value();
    // With four pairs in hand this is false although three pairs exist too. That is harmless, as
    // the cases that read run3 have already returned on run4.
    const bool run3 = !run4 && R::get3DoiThong(hand, false).has_value();

    switch (R::getType(table)) {
        case R::DOI:
            if (single) return findDoiForChooseAutomatically(selected, table, hand);
            return std::nullopt;
        case R::BA:
        case R::BAHAI:
            if (single) return findBaForChooseAutomatically(selected, table, hand);
            return std::nullopt;
        case R::SANH:
            if (single) return findSanhWithOneCardSelectAndHaveCurrentCards(selected, table, hand);
            return std::nullopt;
        case R::COCHAI:
            if (run4) return R::find4DoiThongWithOneCardSelectedAndAutomatic(selected, hand);
            if (inRound)
                if (auto four = R::findTuQuyWithOneCardSelectedAutomatic(selected, hand))
                    return four;
            if (inRound && run3)
                return R::find3DoiThongWithOneCardSelectedAutomatic(selected, hand);
            return std::nullopt;
        case R::DOIHAI:
            if (run4) return R::find4DoiThongWithOneCardSelectedAndAutomatic(selected, hand);
            if (inRound) return R::findTuQuyWithOneCardSelectedAutomatic(selected, hand);
            return std::nullopt;
        case R::TUQUY:
            if (run4) return R::find4DoiThongWithOneCardSelectedAndAutomatic(selected, hand);
            if (inRound)
                return R::findTuQuyHigherCurrentCardsWithOneCardSelected(selected, table, hand);
            return std::nullopt;
        case R::DOITHONG:
            // A run of four pairs or more is not chopped by four of a kind, so only a higher run
            // is sought.
            if (table.size() >= 8)
                return R::find4DoiThongHigherCurrentCardsWithOneCardSelected(selected, table, hand);
            // Against three pairs the longer run wins by its size, so no top card is compared; the
            // three-pair search further down does have to be given the table.
            if (run4) return R::find4DoiThongWithOneCardSelectedAndAutomatic(selected, hand);
            if (inRound)
                if (auto four = R::findTuQuyWithOneCardSelectedAutomatic(selected, hand))
                    return four;
            if (inRound && run3)
                return R::find3DoiThongHigherCurrentCardsWithOneCardSelected(selected, table, hand);
            return std::nullopt;
        default:  // COC, TUQUYHAI, no play
            return std::nullopt;
    }
}

std::optional<Cards> SmartSelection::findDoiForChooseAutomatically(int selected, const Cards& table,
                                                                   const Cards& hand) {
    return neighboursOfOneValue(hand, 2, selected, U::highest(table));
}

std::optional<Cards> SmartSelection::findBaForChooseAutomatically(int selected, const Cards& table,
                                                                  const Cards& hand) {
    return neighboursOfOneValue(hand, 3, selected, U::highest(table));
}

std::optional<Cards> SmartSelection::findSanhWithOneCardSelectAndHaveCurrentCards(
    int selected, const Cards& table, const Cards& hand) {
    if (hand.size() < 3) return std::nullopt;
    const Cards reps = U::sortedDesc(representativesWith(hand, {selected}));
    const size_t length = table.size();
    const int tableTop = U::highest(table);
    if (length == 0 || reps.size() < length) return std::nullopt;
    // Sorted highest first, the windows start with the highest straight. For a table of 3, 4, 5
    // and a hand of 5, 6, 7, 7, 8 with the 6 tapped, the representatives are 8, 7, 6, 5 and the
    // first window, 8, 7, 6, already fits. The 8 and the 6 stay, and the 7 becomes the lower of
    // the two sevens.
    for (size_t start = 0; start + length <= reps.size(); ++start) {
        const Cards window(reps.begin() + start, reps.begin() + start + length);
        if (!R::isSanh(window) || window[0] <= tableTop || !U::holds(window, selected)) continue;
        // The top keeps its suit to beat the table; the cards below spend the lowest suits.
        Cards answer;
        for (int c : window) {
            if (c == selected || c == window[0]) {
                answer.push_back(c);
                continue;
            }
            const Cards asc = U::sortedAsc(hand);
            // The search cannot run off the end: apart from the selected card, handled above, the
            // representatives come from this very hand.
            answer.push_back(
                *std::find_if(asc.begin(), asc.end(), [c](int h) { return U::sameValue(h, c); }));
        }
        return U::sortedAsc(answer);
    }
    return std::nullopt;
}

SmartSelection::Lead SmartSelection::arrangeRaiseCardWhenDontHaveCurrentCardAndHaveTwoSelectedCards(
    const Cards& selectedCards, const Cards& hand) {
    Lead lead;
    if (hand.size() <= 2 || selectedCards.size() != 2) return lead;
    // Set before any search, so the caller learns of the attempt even if every search fails.
    lead.tried = true;
    // The assignment is also the test: a failed search leaves raise empty for the next one. The
    // order decides between shapes that overlap, with four pairs first.
    if ((lead.raise = find4DoiThongForChooseAutomatically(selectedCards, hand))) return lead;
    if (auto run3 = find3DoiThongForChooseAutomatically(selectedCards, hand)) {
        // Both shapes may hold the two cards: with 3, 3, 4, 4, 4, 4, 5, 5 and two fours selected,
        // the four fours win over the three pairs.
        auto four = findTuQuy(selectedCards, hand);
        lead.raise = four ? four : run3;
        return lead;
    }
    if ((lead.raise = findTuQuy(selectedCards, hand))) return lead;
    if ((lead.raise = findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
             selectedCards, hand)))
        return lead;
    const int a = selectedCards[0];
    const int b = selectedCards[1];
    const bool third = std::any_of(hand.begin(), hand.end(),
                                   [&](int c) { return c != a && c != b && U::sameValue(c, a); });
    // Two selected cards of one value grow into a triple only if the hand has a third card of that
    // value; otherwise the pair stays as the player chose it.
    if (U::sameValue(a, b) && third)
        lead.raise = findBaInCaseWithoutCurrentCards(selectedCards, hand);
    return lead;
}

std::optional<Cards> SmartSelection::find4DoiThongForChooseAutomatically(const Cards& selectedCards,
                                                                         const Cards& hand) {
    return runHoldingBoth(selectedCards, hand, 8);
}

std::optional<Cards> SmartSelection::find3DoiThongForChooseAutomatically(const Cards& selectedCards,
                                                                         const Cards& hand) {
    return runHoldingBoth(selectedCards, hand, 6);
}

std::optional<Cards> SmartSelection::findTuQuy(const Cards& selectedCards, const Cards& hand) {
    if (hand.size() < 4 || selectedCards.size() != 2) return std::nullopt;
    const Cards four = R::getTuQuy(hand, R::getCardValue(selectedCards[0]));
    // Four of a kind has a single value, so two selected cards of different values fail here.
    if (four.empty() || !U::holds(four, selectedCards[1]) || !U::holds(four, selectedCards[0]))
        return std::nullopt;
    return four;
}

std::optional<Cards> SmartSelection::findBaInCaseWithoutCurrentCards(const Cards& selectedCards,
                                                                     const Cards& hand) {
    if (selectedCards.empty()) return std::nullopt;
    // Searching from the lower card is enough. A value with four cards was already taken by
    // findTuQuy, so the one window left is the whole triple and holds both selected cards. The −1
    // lets any top card pass.
    const int lower = *std::min_element(selectedCards.begin(), selectedCards.end());
    return neighboursOfOneValue(hand, 3, lower, -1);
}

std::optional<Cards>
SmartSelection::findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
    const Cards& selectedCards, const Cards& hand) {
    if (selectedCards.size() != 2) return std::nullopt;
    const Cards selected = U::sortedAsc(selectedCards);
    // Two cards of one value cannot share a straight, and a 2 belongs to none. This check also
    // keeps representativesWith from dropping one of the selected cards.
    if (U::sameValue(selected[0], selected[1]) || U::isTwo(selected[0]) || U::isTwo(selected[1]))
        return std::nullopt;

    const auto runs = findAllListSanhCanHave(representativesWith(hand, selected));
    const bool twoOrRepeat = hasTwoOrRepeatedValue(hand);
    // The runs have no value in common, so a card matches one run at most and enters the pool
    // once. Repeats of a value do stay in the pool; they are what a second straight could be made
    // of.
    Cards pool;
    if (!runs.empty() && twoOrRepeat) {
        // Only the values of the runs a selected card stands in.
        for (int c : hand)
            for (const Cards& run : runs)
                if ((U::holds(run, selected[0]) || U::holds(run, selected[1])) &&
                    U::holdsValue(run, R::getCardValue(c)))
                    pool.push_back(c);
    } else {
        pool = hand;
    }

    auto candidates = findAllListSanhCanMakeFromSelectedCards(selected, pool);
    if (candidates.empty()) return std::nullopt;
    // With no spare cards, a single candidate or no repeat in the right place, there is nothing to
    // weigh and the longest straight wins.
    if (!twoOrRepeat || candidates.size() == 1 || !checkHaveSanhLong(pool))
        return longest(candidates);
    sortByLength(candidates);
    // Going backwards tries the longest first and, among equal lengths, the one recorded last. If
    // none leaves a second straight, the longest is given anyway.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (checkRemainCardCanMakeSanh(*it, pool)) return *it;
    return candidates.back();
}

Cards SmartSelection::removeSimiliarCardInArray(const Cards& hand) {
    return U::onePerValue(hand, true);
}

std::vector<Cards> SmartSelection::findAllListSanhCanHave(const Cards& representatives) {
    return U::maximalRuns(representatives);
}

std::vector<Cards> SmartSelection::findAllListSanhCanMakeFromSelectedCards(
    const Cards& selectedCards, const Cards& pool) {
    std::vector<Cards> found;
    if (pool.empty()) return found;
    Cards others;
    for (int c : U::onePerValue(pool, false)) {
        const bool selectedValue = std::any_of(selectedCards.begin(), selectedCards.end(),
                                               [c](int s) { return U::sameValue(c, s); });
        if (!selectedValue) others.push_back(c);
    }
    // The gathered cards pile up and are recorded each time they form a straight. With 5 and 7
    // selected and 3, 4, 6, 8 to add, the upward pass records 3 to 7 and 3 to 8, the downward pass
    // 5 to 8 and 4 to 8. A gap blocks recording until a later card fills it.
    auto grow = [&](auto first, auto last) {
        Cards gathered = selectedCards;
        for (auto it = first; it != last; ++it) {
            gathered.push_back(*it);
            if (!R::isSanh(gathered)) continue;
            Cards straight = U::sortedAsc(gathered);
            // Both passes end with the same full set of cards, so its straight would be recorded
            // twice without this check.
            if (std::find(found.begin(), found.end(), straight) == found.end())
                found.push_back(std::move(straight));
        }
    };
    grow(others.begin(), others.end());    // upward
    grow(others.rbegin(), others.rend());  // downward
    return found;
}

void SmartSelection::sortByLength(std::vector<Cards>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Cards& a, const Cards& b) { return a.size() < b.size(); });
}

bool SmartSelection::checkHaveSanhLong(const Cards& pool) {
    const Cards p = U::sortedAsc(pool);
    const size_t n = p.size();
    // In a sorted list equal ends mean one single value, which makes no straight.
    if (n < 4 || U::sameValue(p[0], p[n - 1])) return false;
    if (U::sameValue(p[1], p[n - 1])) return true;
    // Only repeats away from the ends count. Six cards have the neighbours 1–2 and 2–3 compared,
    // counting from 0: 3, 4, 4, 5, 6, 7 passes, while 3, 3, 4, 5, 6, 7 does not. Writing k + 4 <=
    // n avoids subtracting from an unsigned size.
    for (size_t k = 1; k + 4 <= n; ++k)
        if (U::sameValue(p[k], p[k + 1])) return true;
    return false;
}

bool SmartSelection::checkRemainCardCanMakeSanh(const Cards& candidate, const Cards& pool) {
    Cards rest;
    for (int c : pool)
        if (!U::holds(candidate, c)) rest.push_back(c);
    const Cards reps = U::onePerValue(rest, false);
    if (reps.size() < 3) return false;
    // The second straight must share a value with the candidate. If 4, 5, 6 is taken from 3, 4, 4,
    // 5, 5, 6, 6, the rest still runs 3, 4, 5, 6 and the answer is true; a run elsewhere in the
    // pool does not count.
    for (const Cards& run : U::maximalRuns(reps))
        for (int c : candidate)
            if (U::holdsValue(run, R::getCardValue(c))) return true;
    return false;
}

}  // namespace tlmn
