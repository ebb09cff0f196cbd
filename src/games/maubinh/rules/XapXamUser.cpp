/*
 * Splits a hand of 13 into its three chi and tests back against middle before front against
 * middle, so 2 is the answer when both fail.
 */
#include "games/maubinh/rules/XapXamUser.h"

#include <stdexcept>

#include "games/maubinh/rules/CardArrays.h"

namespace binh {

int XapXamUser::CheckCHI(const Cards& ids) {
    if (ids.size() != 13) throw std::invalid_argument("CheckCHI takes the 13 cards of a hand");
    chiDau.cardList.assign(ids.begin(), ids.begin() + 3);
    chiGiua.cardList.assign(ids.begin() + 3, ids.begin() + 8);
    chiCuoi.cardList.assign(ids.begin() + 8, ids.end());
    // CompareNotEqualCHI finds a pair in the front only between neighbours, so sorting comes
    // first.
    for (Chi* chi : {&chiDau, &chiGiua, &chiCuoi})
        cards::sortDesc(chi->cardList.data(), chi->cardList.size());
    if (XapXamRule::CompareEqualCHI(chiCuoi, chiGiua) == -1) return 2;
    if (XapXamRule::CompareNotEqualCHI(chiDau, chiGiua) == -1) return 1;
    return 0;
}

}  // namespace binh
