#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/samloc/view/SeatEffects.h"
#include "games/shared/table/SeatView.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"

namespace games {
class BoxCards;
class CardPool;
}  // namespace games

namespace samloc {

class SamLocHand;
class SamLocTable;

// The counters of the table: digit clips in a number clip ("hangchuc" tens, "hangdonvi" units;
// frame d + 1 of a digit clip shows d).
struct NumberStyleController {
    // [n div 100, (n mod 100) div 10, n mod 10], [n div 10, n mod 10] or [n].
    static std::vector<int> getNumberInSpit(int n);
    // 0 hides the clip; from 100 on only the last two digits show, never centred.
    static void showNumberOf(runtime::MovieClip* clip, int n, bool centre = false);
};

// The game's part of a seat, inside the host's seat panel: the player's card row (face down for
// the others, the own hand at the local seat), the card counts, and the marks and result
// effects of the match (SeatEffects), drawn from the pictures it is given. Everything is placed
// by the seat index counted from the local seat (1 bottom, 2 right, 3 top, 4 left).
class UserSeat_mc : public games::SeatView {
  public:
    // The face-down row and the own hand.
    static constexpr double ROW_SPACE = 27;
    static constexpr double ROW_CARD_W = 65;
    static constexpr double ROW_CARD_H = 88;
    static constexpr double HAND_SPACE = 113;
    // The opened hands at the end of a match.
    static constexpr double OPEN_SPACE = 30;
    static constexpr double OPEN_CARD_W = 76;
    static constexpr double OPEN_CARD_H = 99;
    // The top seat's, left of its panel, as small as the face-down row it replaces.
    static constexpr double TOP_OPEN_SPACE = 24;
    static constexpr double TOP_OPEN_CARD_W = 66;
    static constexpr double TOP_OPEN_CARD_H = 86;
    static constexpr double JACKPOT_SHOW_MS = 5000;

    explicit UserSeat_mc(Pictures pictures);

    std::shared_ptr<kit::VTSprite> boxCards_mc;
    std::shared_ptr<kit::VTSprite> ownerCards_mc;
    // Where this seat's plays land, in the seat's coordinates.
    runtime::Point cardDownPoint;
    // No count is ever shown on the row (VIP rooms, and rooms where it never drops).
    bool isAllowShowNumcardOnBox = true;
    // The count of the row is known: a row rebuilt from a snapshot shows none until a deal.
    bool countsKnown = true;
    int indexStartFromMe = 1;

    // New rows for a deal: the face-down row and, at the own seat, the hand; the first
    // argument does not change the rows.
    void initBoxCards(int spacing, int boBaiID, int playerNo, bool isOwnSeat, SamLocTable& table);
    games::BoxCards* getBoxCards() const { return boxCards_.get(); }
    SamLocHand* getBoxCardsOwner() const { return boxCardsOwner_.get(); }

    // The count of the other players' rows, centred over the row; and the end-of-match count of
    // the cards left, which hides the first.
    void showNumCardOnBox(int count, int seatIndex, bool isOwnSeat);
    void showNumRemainCard(int count, int seatIndex, bool isOwnSeat);
    runtime::MovieClip* numCardOnBox();
    runtime::MovieClip* numCardRemain() const { return numCardRemain_.get(); }

    // kind: SAM 1, BAO 2 (not at the own seat), CONG 3.
    void playEffectSam_Bao_Cong(int kind, int seatIndex, bool isOwnSeat = false);
    void playEffectDen(int seatIndex, bool isOwnSeat);
    void playEffectWin(int seatIndex, bool isOwnSeat);
    // kind: SAM_THANH_CONG 1, SAM_THAT_BAI 2.
    void playEffectResultSam(int kind, int seatIndex, bool isOwnSeat);
    // kind 1 to 6; colour 1 black, 2 red (kind 4); richOrPoor 1 nghèo, 2 giàu (kind 1).
    void playEffectAutoWin(int kind, int seatIndex, bool isOwnSeat, int colour, int richOrPoor);

    void alignUI(int seatIndex) override;
    // The row turned back to horizontal and placed for reading the opened cards.
    void alignUIShowCard(int seatIndex);
    // The row made ready for the opened cards: face up, at the size and step of its seat.
    void openRow();
    // Effects, counts and the jackpot win gone and rows emptied; the sâm and báo marks stay.
    void reset() override;
    void removeEffectNotUseInShowResult();
    void dispose() override;

    // What the seat shows, for the table's checks: the effect of that name is on it and shown,
    // and the frame it shows (-1: none).
    bool effectShown(const std::string& name) const;
    int effectFrame(const std::string& name) const;

  private:
    std::shared_ptr<kit::VTSpriteSheetMovie>& effect(const std::string& name);
    void showEffect(const std::shared_ptr<kit::VTSpriteSheetMovie>& e, runtime::Point at);
    void forget(std::shared_ptr<kit::VTSpriteSheetMovie>& e);
    runtime::Point effectPlace(int seatIndex, bool isOwnSeat, bool onCards) const;
    // At that seat index, a watcher's bottom player: a row and no own hand.
    bool watched(int index) const;

    std::unique_ptr<games::BoxCards> boxCards_;
    std::unique_ptr<SamLocHand> boxCardsOwner_;
    std::shared_ptr<runtime::MovieClip> numCardOnBox_;
    std::shared_ptr<runtime::MovieClip> numCardRemain_;
    std::shared_ptr<kit::VTSpriteSheetMovie> sam_, bao_, cong_, den_, thang_, resultSam_, autoWin_;
    Pictures pictures_;
};

}  // namespace samloc
