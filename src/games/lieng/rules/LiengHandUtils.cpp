/*
 * Ranks a three-card hand as a type and a key, which compare then weighs in that order. classify
 * tests the types from the strongest down, so each test may rely on the earlier ones having
 * failed.
 */
#include "games/lieng/rules/LiengHandUtils.h"

#include <algorithm>
#include <functional>

#include "games/shared/betting/Cards.h"

namespace lieng {

using betting::Cards;

LiengHand LiengHandUtils::classify(const std::array<int, 3>& cards) {
    std::array<int, 3> ranks{};  // 2 to 14, the ace highest
    for (int i = 0; i < 3; ++i)
        ranks[i] = Cards::rank(cards[i]);
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    const bool sameSuit = Cards::getCardStyle(cards[0]) == Cards::getCardStyle(cards[1]) &&
                          Cards::getCardStyle(cards[1]) == Cards::getCardStyle(cards[2]);

    LiengHand h;
    // The ranks are in descending order, so equal ends mean three equal cards.
    if (ranks[0] == ranks[2]) {
        h.type = LiengHand::SAP;
        h.key = {ranks[0], 0, 0};
        return h;
    }
    int top = 0;
    // Q-K-A sorts to 14, 13, 12 and gets top 14; A-2-3 sorts to 14, 3, 2 and gets 3, just below
    // 4-3-2 with 4.
    if (ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1)
        top = ranks[0];
    else if (ranks == std::array<int, 3>{14, 3, 2})
        top = 3;  // A-2-3: the ace low
    if (top != 0) {
        h.type = sameSuit ? LiengHand::LIENG_DONG_CHAT : LiengHand::LIENG;
        h.key = {top, 0, 0};
        return h;
    }
    // K-Q-J has already returned as a liêng, so a hand that gets here holds a pair.
    if (ranks[2] >= 11 && ranks[0] <= 13) {
        h.type = LiengHand::ANH;
        h.key = ranks;
        return h;
    }
    int sum = 0;
    for (int id : cards) {
        const int v = Cards::getCardValue(id);
        sum += v >= 10 ? 0 : v;
    }
    h.type = LiengHand::NUT;
    // A 9, an 8 and a king add up to 17, which makes 7 points.
    h.point = sum % 10;
    h.key = {h.point, 0, 0};
    return h;
}

int LiengHandUtils::compare(const LiengHand& a, const LiengHand& b) {
    if (a.type != b.type) return a.type > b.type ? 1 : -1;
    // Arrays compare element by element from the first, so K-K-J beats K-Q-Q.
    if (a.key != b.key) return a.key > b.key ? 1 : -1;
    return 0;
}

}  // namespace lieng
