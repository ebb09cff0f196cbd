/*
 * Shows the winner's hand in one of two layouts built on the same sprites. AddCardResult must come
 * first: it creates the cards and stores the hand, the Ù ids, the seat and the fan angles that
 * XapSepBaiXoe and layRows then read. It adds to what is there, so RemoveAll has to run between
 * two hands.
 */
#include "games/chan/view/BoxCardXuongCuoc.h"

#include <algorithm>
#include <string>

#include "games/chan/rules/TableGeometry.h"
#include "games/chan/rules/utils/CardGroups.h"
#include "games/chan/view/CardHaveTimer.h"
#include "runtime/core/Log.h"

namespace danhchan {

BoxCardXuongCuoc::BoxCardXuongCuoc(ChanServices* services, double wcard, double hcard)
    : BoxCard(services, wcard, hcard) {
    Box->setName("BoxCardXuongCuoc");
    Box->setMouseEnabled(false);
    Box->setMouseChildren(false);
}

void BoxCardXuongCuoc::AddCardResult(const std::vector<int>& allCards,
                                     const std::vector<int>& uCards, int seatIndex) {
    listCard = allCards;
    arrCardU = uCards;
    indexStartFromMe = seatIndex;
    const auto isU = [&](int c) { return std::find(uCards.begin(), uCards.end(), c) != uCards.end(); };
    // The Ù cards go in last, so they are the last children of Box and take the last fan angles:
    // hand {3, 7, 12} with Ù {7} is added as 3, 12, 7.
    for (int c : allCards)
        if (!isU(c))
            if (auto card = addCard(c)) card->setX(0);
    for (int c : uCards)
        if (auto card = addCard(c)) {
            card->setX(0);
            card->setHighlight(true);
        }
    arrRotation = TableGeometry::winnerFan(static_cast<int>(allCards.size()));
}

void BoxCardXuongCuoc::XapSepBaiXoe() {
    if (indexStartFromMe == 1) {
        Box->setX(530);
        Box->setY(530);
    } else {
        Box->setX(510);
        Box->setY(365);
    }
    const int n = Box->numChildren();
    for (int i = 0; i < n; ++i) {
        auto card = std::dynamic_pointer_cast<CardHaveTimer>(Box->getChildAt(i));
        // Angles go by child index; a child beyond the list is logged and keeps its place.
        if (!card || static_cast<size_t>(i) >= arrRotation.size()) {
            runtime::log::debug("Error BoxCardXuongCuoc khong tim thay bai index " +
                                std::to_string(i) + " numChil " + std::to_string(n));
            continue;
        }
        const double a = arrRotation[static_cast<size_t>(i)] + (n == 20 ? 0.55 : 1.5);
        putInFan(*card, a, 50, 196);
    }
}

void BoxCardXuongCuoc::layRows(double width, double y0, double y1, double y2) {
    // A copy, so grouping cannot change listCard and the rows can be laid again.
    std::vector<int> rest = listCard;
    const auto chan = CardGroups::GetListChan2(rest);
    const auto ca = CardGroups::GetListCa(rest);
    const auto isU = [this](int c) {
        return std::find(arrCardU.begin(), arrCardU.end(), c) != arrCardU.end();
    };
    const auto place = [this, width](const std::vector<int>& row, double y) {
        const auto [first, step] = TableGeometry::spread(static_cast<int>(row.size()), width, WCARD);
        for (size_t k = 0; k < row.size(); ++k) {
            auto card = GetCard(row[k]);
            if (!card) continue;
            putInRow(*card, WCARD, HCARD);
            // k advances even when a sprite is missing, which leaves that slot empty.
            card->setX(first + static_cast<double>(k) * step);
            card->setY(y);
        }
    };
    // Ù cards are dropped from their groups because they have the third row: with groups {3, 7}
    // and {12, 15} and Ù {7}, the first row is 3, 12, 15.
    const auto flat = [&isU](const CardGroupList& groups) {
        std::vector<int> row;
        for (const auto& g : groups)
            for (int c : g)
                if (!isU(c)) row.push_back(c);
        return row;
    };
    place(flat(chan), y0);
    place(flat(ca), y1);
    place(arrCardU, y2);
}

void BoxCardXuongCuoc::RemoveAll() {
    BoxCard::RemoveAll();
}

}  // namespace danhchan
