#pragma once

#include <vector>

#include "games/chan/view/BoxCard.h"

namespace danhchan {

// The winner's whole hand, face up: rows of chắn pairs, cạ groups and the Ù cards on the
// table, or a fan in the result popup.
class BoxCardXuongCuoc : public BoxCard {
  public:
    explicit BoxCardXuongCuoc(ChanServices* services, double wcard = 35.3, double hcard = 140);

    int playerU = 0;
    std::vector<int> listCard, arrCardU;
    int indexStartFromMe = 1;
    std::vector<double> arrRotation;

    // The hand (the Ù cards last and highlighted) and its fan angles.
    void AddCardResult(const std::vector<int>& allCards, const std::vector<int>& uCards,
                       int seatIndex);
    // The fan, placed by the winner's seat.
    void XapSepBaiXoe();
    // The three rows at y0, y1, y2, each spread within width; the container is placed by its
    // owner.
    void layRows(double width, double y0, double y1, double y2);
    void RemoveAll() override;
};

}  // namespace danhchan
