/*
 * Folds a chi into one integer: the hand type in the high bits, then up to five four-bit fields in
 * the order they count for that type, so comparing two numbers settles the type first and ties
 * after. The array form expects a descending list that is already classified and picks the fields.
 * The list form sorts and classifies a copy, then hands it to the array form.
 */
#include "games/maubinh/rules/ChiStrength.h"

#include <algorithm>

#include "games/maubinh/rules/CardArrays.h"

namespace binh {

namespace {

// A position past the end ranks 0, so a three-card front loses to a five-card middle that agrees
// with it on the first three fields.
int rank(const int* a, size_t n, size_t i) {
    return i < n ? XapXamRule::GetRank(a[i]) : 0;
}

// Type above five tie-break fields of four bits each (ranks 2..14, or a card id 0..51).
uint32_t pack(int type, int f0, int f1 = 0, int f2 = 0, int f3 = 0, int f4 = 0) {
    return static_cast<uint32_t>(type) << 20 | static_cast<uint32_t>(f0) << 16 |
           static_cast<uint32_t>(f1) << 12 | static_cast<uint32_t>(f2) << 8 |
           static_cast<uint32_t>(f3) << 4 | static_cast<uint32_t>(f4);
}

uint32_t byRanks(int type, const int* a, size_t n) {
    return pack(type, rank(a, n, 0), rank(a, n, 1), rank(a, n, 2), rank(a, n, 3), rank(a, n, 4));
}

bool paired(const int* a, size_t i) {
    return XapXamRule::GetCard(a[i]) == XapXamRule::GetCard(a[i + 1]);
}

}  // namespace

uint32_t chiStrength(const int* a, size_t n, int type) {
    switch (type) {
        case XapXamRule::_TUQUY: {
            // The four decide, then the fifth card.
            const size_t four = cards::sameValue(a, 4) ? 0 : 1;
            // K-9-9-9-9 fails the test at position 0, so the four starts at 1 and the king is the
            // kicker: 0x89D000.
            const int kicker = four == 0 ? rank(a, n, 4) : rank(a, n, 0);
            return pack(type, rank(a, n, four), kicker);
        }
        case XapXamRule::_CU:
        case XapXamRule::_XAM:
            // Two triples from one deck differ in value, so the triple's first id settles the
            // order; below 52 it fits in the low eight bits.
            for (size_t i = 0; i + 3 <= n; ++i)
                if (cards::sameValue(a + i, 3)) return pack(type, 0) | static_cast<uint32_t>(a[i]);
            return pack(type, 0);
        case XapXamRule::_SANH: {
            const int first = XapXamRule::GetCard(a[0]), second = XapXamRule::GetCard(a[1]);
            // The ace-high run takes 15 and the ace-low run 14, both above the 13 of a king-high
            // run.
            if (first == 1) return pack(type, second == 13 ? 15 : 14);
            return pack(type, rank(a, n, 0));
        }
        case XapXamRule::_THU: {
            int fields[3] = {0, 0, 0}, pairs = 0;
            bool inPair[16] = {};
            const size_t seen = std::min(n, size_t{16});  // a chi has five; never past the marks
            for (size_t i = 0; i + 1 < seen && pairs < 2; ++i)
                if (paired(a, i)) {
                    // K-9-9-4-4 fills 9 and 4 here and leaves the king for the third field:
                    // 0x394D00.
                    fields[pairs++] = rank(a, n, i);
                    inPair[i] = inPair[i + 1] = true;
                }
            for (size_t i = 0; i < seen; ++i)
                if (!inPair[i]) {
                    fields[2] = rank(a, n, i);
                    break;
                }
            return pack(type, fields[0], fields[1], fields[2]);
        }
        case XapXamRule::_ZACH: {
            int fields[5] = {0, 0, 0, 0, 0};
            size_t at = 0;
            while (at + 1 < n && !paired(a, at))
                ++at;
            // The pair goes in front of the higher single cards: Q-9-9-5-2 packs 9, 12, 5, 2 as
            // 0x29C520.
            fields[0] = rank(a, n, at);
            int next = 1;
            for (size_t i = 0; i < n && next < 5; ++i)
                if (i != at && i != at + 1) fields[next++] = rank(a, n, i);
            return pack(type, fields[0], fields[1], fields[2], fields[3], fields[4]);
        }
        default:
            return byRanks(type, a, n);
    }
}

uint32_t chiStrength(const Cards& chi) {
    cards::CardBuffer copy(chi.data(), chi.size());
    const int type = cards::getType(copy.data(), copy.size);
    return chiStrength(copy.data(), copy.size, type);
}

}  // namespace binh
