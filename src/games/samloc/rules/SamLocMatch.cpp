/*
 * Runs one match from the deal to the first empty hand. A move is judged without changing
 * anything, then applied: a play takes its cards out of the hand and puts them in force, a pass
 * takes the player out of the round, and unless the match is won moveOn then picks the next turn.
 * An empty currentCards_ is what marks a free round, so it is cleared together with the refill of
 * inRound_. legalPlays puts subsets of the hand to the same rules as checkPlay, so the two agree.
 */
#include "games/samloc/rules/SamLocMatch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "games/samloc/rules/SamLocRule.h"

namespace samloc {

SamLocMatch::SamLocMatch(const CardList& deck, int players, int first) {
    if (players < MIN_PLAYERS || players > MAX_PLAYERS)
        throw std::invalid_argument("SamLocMatch: 2 to 4 players");
    if (first < 0 || first >= players) throw std::invalid_argument("SamLocMatch: no such player");
    if (deck.size() < static_cast<size_t>(players * HAND_SIZE))
        throw std::invalid_argument("SamLocMatch: the deck is too short");
    std::vector<bool> seen(games::DECK_SIZE, false);
    for (int id : deck) {
        // isCard comes first because it guards the index into seen.
        if (!games::isCard(id) || seen[id])
            throw std::invalid_argument("SamLocMatch: the deck must hold distinct cards");
        seen[id] = true;
    }
    // Player p gets deck positions p * 10 up to (p + 1) * 10: with three players 0-9, 10-19 and
    // 20-29, and undealt_ starts at 30.
    for (int p = 0; p < players; ++p)
        hands_.emplace_back(deck.begin() + p * HAND_SIZE, deck.begin() + (p + 1) * HAND_SIZE);
    undealt_.assign(deck.begin() + players * HAND_SIZE, deck.end());
    inRound_.assign(players, true);
    // No cards are in force yet, so the match opens as a free round that first has to lead.
    turn_ = first;
    lastPlayer_ = first;
}

SamLocMatch::Refusal SamLocMatch::checkPlay(int player, const CardList& cards) const {
    if (isOver()) return Refusal::MATCH_OVER;
    if (player != turn_) return Refusal::NOT_YOUR_TURN;
    // From here on player equals turn_, so it is a valid index into hands_.
    const CardList& h = hands_[player];
    CardList sorted = cards;
    SamLocCards::sortDescending(sorted);
    // Sorting puts equal ids side by side. A card named twice would pass the membership test
    // below, but play could find it only once to erase.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return Refusal::NOT_IN_HAND;
    for (int id : sorted)
        if (!SamLocCards::isExistInThisArr(id, h)) return Refusal::NOT_IN_HAND;
    if (SamLocRule::getType(sorted) == 0) return Refusal::NO_PLAY_TYPE;
    if (isFreeRound()) return Refusal::NONE;
    // checkToDown sorts both lists in place, so this const method hands it a copy of the play in
    // force.
    CardList table = currentCards_;
    return SamLocRule::checkToDown(table, sorted) ? Refusal::NONE : Refusal::DOES_NOT_BEAT;
}

SamLocMatch::Refusal SamLocMatch::checkPass(int player) const {
    if (isOver()) return Refusal::MATCH_OVER;
    if (player != turn_) return Refusal::NOT_YOUR_TURN;
    if (isFreeRound()) return Refusal::MUST_LEAD;
    return Refusal::NONE;
}

SamLocMatch::Refusal SamLocMatch::play(int player, const CardList& given) {
    const Refusal why = checkPlay(player, given);
    if (why != Refusal::NONE) return why;
    const CardList cards = given;  // the caller may pass the hand itself
    CardList& h = hands_[player];
    for (int id : cards)
        h.erase(std::find(h.begin(), h.end(), id));
    played_.insert(played_.end(), cards.begin(), cards.end());
    currentCards_ = cards;
    SamLocCards::sortDescending(currentCards_);
    lastPlayer_ = player;
    // A win returns before moveOn, so turn_ and currentCards_ keep the winner and the winning
    // play.
    if (h.empty()) {
        winner_ = player;
        return Refusal::NONE;
    }
    moveOn(player);
    return Refusal::NONE;
}

SamLocMatch::Refusal SamLocMatch::pass(int player) {
    const Refusal why = checkPass(player);
    if (why != Refusal::NONE) return why;
    inRound_[player] = false;
    moveOn(player);
    return Refusal::NONE;
}

void SamLocMatch::moveOn(int from) {
    const int n = players();
    int next = from;
    // With three players, say 0 played and 1 passed: when 2 passes, step 1 gives 0, which is
    // lastPlayer_, and the round is free. lastPlayer_ is still in the round then, since the turn
    // reaches that player only as leader, who may not pass.
    for (int step = 1; step <= n; ++step) {
        next = (from + step) % n;
        if (inRound_[next]) break;
    }
    if (next == lastPlayer_) {
        currentCards_.clear();
        inRound_.assign(n, true);
    }
    turn_ = next;
}

namespace {

// The face values of a set as bits (bit v for value v) form one run.
bool isRun(unsigned bits) {
    // Shifted down to bit 0, a run is all ones, and adding 1 clears them: 3-4-5 gives 111, and 7 &
    // 8 is 0; 3 and 5 give 101, and 5 & 6 is 4. bits must not be 0, or the shift would be as wide
    // as the type.
    const unsigned b = bits >> std::countr_zero(bits);
    return (b & (b + 1)) == 0;
}

// Whether a set could have a play type at all, from its size, its face values and whether a
// value repeats: one value (up to four cards), two fours, or distinct values in a run (the A
// high after a K too). Only such sets are judged; it only saves time, the rules decide.
bool mayBePlay(int size, unsigned valueBits, bool repeats) {
    const int distinct = std::popcount(valueBits);
    if (distinct == 1) return size <= 4;
    // A deck has four cards of a value, so eight cards of two values are two fours.
    if (repeats) return size == 8 && distinct == 2;
    if (size < 3) return false;
    const unsigned aceAndKing = (1u << 1) | (1u << 13);
    // Without its A, Q-K-A leaves the run Q-K, while K-A-2 leaves K and 2, which is no run.
    return isRun(valueBits) ||
           ((valueBits & aceAndKing) == aceAndKing && isRun(valueBits & ~(1u << 1)));
}

}  // namespace

std::vector<CardList> SamLocMatch::legalPlays() const {
    static_assert(HAND_SIZE <= 10, "subsets are counted in a 1024-entry table");
    std::vector<CardList> plays;
    if (isOver()) return plays;
    CardList sorted = hands_[turn_];
    SamLocCards::sortDescending(sorted);
    const size_t n = sorted.size();
    const unsigned subsets = 1u << n;
    unsigned valueBit[HAND_SIZE];
    for (size_t i = 0; i < n; ++i)
        valueBit[i] = 1u << SamLocCards::getCardValue(sorted[i]);
    // Per subset, built from the subset without its lowest card.
    uint16_t valueBits[1u << HAND_SIZE];
    bool repeats[1u << HAND_SIZE];
    valueBits[0] = 0;
    repeats[0] = false;
    CardList cards;
    for (unsigned mask = 1; mask < subsets; ++mask) {
        // Clearing the lowest set bit gives a smaller number (6 becomes 4), so the entries of rest
        // are already filled in.
        const unsigned rest = mask & (mask - 1);
        const unsigned bit = valueBit[std::countr_zero(mask)];
        valueBits[mask] = static_cast<uint16_t>(valueBits[rest] | bit);
        repeats[mask] = repeats[rest] || (valueBits[rest] & bit) != 0;
        if (!mayBePlay(std::popcount(mask), valueBits[mask], repeats[mask])) continue;
        cards.clear();
        // Index order keeps the cards sorted by id descending, which beatsSorted needs.
        for (size_t i = 0; i < n; ++i)
            if (mask & (1u << i)) cards.push_back(sorted[i]);
        if (SamLocRule::getType(cards) == 0) continue;
        if (!isFreeRound() && !SamLocRule::beatsSorted(currentCards_, cards)) continue;
        plays.push_back(cards);
    }
    return plays;
}

}  // namespace samloc
