/*
 * Puts a player record back to its starting values so that no black list or flag carries over into
 * the next match.
 */
#include "games/chan/rules/DanhChanUser.h"

namespace danhchan {

void DanhChanUser::reset() {
    userId = 0;
    playerNo = 0;
    position = 0;
    isAvailable = true;
    HasEatCa = false;
    IsCantEatCa = false;
    IsAnDuocCa = true;
    // Pointers let clear() act on the members themselves.
    for (auto* list :
         {&ListCardsCantEat, &ListCardsCantDown, &ListCardsCaCantEat, &ListCardsCaCantDown,
          &ListCardsBoChan, &ListCardsBoCa, &ListCardsHaveCaDownAlready, &ListCardsDanhCaCa})
        list->clear();
}

}  // namespace danhchan
