/*
 * Picks out of a row the cards that form its combination. Hands that use the whole row come back
 * sorted; for a four, a three, two pairs or a pair the five lowest ids go to a picker. The pickers
 * trust the hand code they are chosen by and look only at neighbours, so they need equal values to
 * stand side by side, which the sort provides.
 */
#include "games/xito/rules/XiToCompoUtils.h"

#include <algorithm>
#include <array>

#include "games/xito/rules/XiToRule.h"

namespace xito {

namespace {

using Five = std::array<int, 5>;

// Two cards of one value; ids above 51 have none.
bool same(int a, int b) {
    // Without the test for 0, two ids that have no value would pass as a pair.
    const int va = XiToRule::getCardValue(a);
    return va != 0 && va == XiToRule::getCardValue(b);
}

// The pickers work on a sorted array, so a pick costs one list: the result.
std::vector<int> tuQui(const Five& s) {
    // In a sorted row the odd card of a four stands at one end, so the first two cards tell which
    // end it is.
    if (same(s[0], s[1])) return {s[0], s[1], s[2], s[3]};
    return {s[1], s[2], s[3], s[4]};
}

std::vector<int> xam(const Five& s) {
    // A three starts at index 0, 1 or 2. Values 4 7 7 7 9 fail the first test and match at index
    // 1; the last return serves a three at the front.
    if (!same(s[0], s[1])) {
        if (same(s[1], s[2])) return {s[1], s[2], s[3]};
        if (same(s[2], s[3])) return {s[2], s[3], s[4]};
    }
    return {s[0], s[1], s[2]};
}

std::vector<int> thu(const Five& s) {
    std::vector<int> out;
    out.reserve(4);
    for (size_t i = 0; i + 1 < 5; ++i)
        if (same(s[i], s[i + 1])) {
            out.push_back(s[i]);
            out.push_back(s[i + 1]);
            // Together with the loop's own step this skips the pair's second card, so no card is
            // taken twice. Values 5 5 8 9 9 match at 0 and at 3.
            ++i;
        }
    return out;
}

std::vector<int> dzach(const Five& s) {
    for (size_t i = 0; i + 1 < 5; ++i)
        if (same(s[i], s[i + 1])) return {s[i], s[i + 1]};
    return {};
}

Five five(const std::vector<int>& sorted) {
    Five f{};
    // A shorter row would leave zeros behind, and 0 is a card id too, so callers should pass five
    // ids.
    std::copy_n(sorted.begin(), std::min<size_t>(5, sorted.size()), f.begin());
    return f;
}

}  // namespace

std::vector<int> XiToRule::getCompoCardlist(const std::vector<int>& cards, int code) {
    return XiToCompoUtils::getCompoCardlist(cards, code);
}

std::vector<int> XiToCompoUtils::getCompoCardlist(const std::vector<int>& cards, int code) {
    // Comes before the code is looked at: with the hole card unknown, no combination can be shown.
    if (std::find(cards.begin(), cards.end(), XiToRule::HOLE_CARD) != cards.end()) return {};
    if (cards.size() < 5) return {};
    switch (code) {
        case XiToRule::THUNG_PHA_SANH:
        case XiToRule::CU_LU:
        case XiToRule::THUNG:
        case XiToRule::_SANH:
        case XiToRule::MAU_THAU: {
            std::vector<int> sorted = cards;
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }
        case XiToRule::TU_QUY:
        case XiToRule::SAM_CO:
        case XiToRule::THU:
        case XiToRule::DZACH:
            break;
        default:
            return {};
    }
    // The pickers read the first five of the sorted row.
    Five s{};
    if (cards.size() == 5) {
        std::copy(cards.begin(), cards.end(), s.begin());
        std::sort(s.begin(), s.end());
    } else {
        // A longer row is sorted whole before it is cut, so the five lowest ids remain and not the
        // first five dealt.
        std::vector<int> sorted = cards;
        std::sort(sorted.begin(), sorted.end());
        s = five(sorted);
    }
    if (code == XiToRule::TU_QUY) return tuQui(s);
    if (code == XiToRule::SAM_CO) return xam(s);
    if (code == XiToRule::THU) return thu(s);
    return dzach(s);
}

std::vector<int> XiToCompoUtils::getTuQui(const std::vector<int>& sorted) {
    return tuQui(five(sorted));
}

std::vector<int> XiToCompoUtils::getXam(const std::vector<int>& sorted) {
    return xam(five(sorted));
}

std::vector<int> XiToCompoUtils::getThu(const std::vector<int>& sorted) {
    return thu(five(sorted));
}

std::vector<int> XiToCompoUtils::getDzach(const std::vector<int>& sorted) {
    return dzach(five(sorted));
}

}  // namespace xito
