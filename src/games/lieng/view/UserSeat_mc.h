#pragma once

#include <functional>
#include <memory>

#include "games/lieng/view/LiengMovie.h"
#include "games/shared/bettingview/BettingSeatView.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class Shape;
class TextField;
}  // namespace runtime
namespace host {
class SeatPanel;
}
namespace kit {
class VTSpriteSheetMovie;
}

namespace games {
class CardPool;
}

namespace lieng {

class BoxCards;
class FakeCard_mc;

// What the table adds to a seat, under its seat panel: the cards (the own hand, another
// player's three face-down cards and his revealed hand at the showdown), the bet box with the
// chips of the betting round and the mark where flying chips land, the pot marker, the fold
// mark, the hand-result badge with its points, the win mark and frame. Places depend on the
// seat's display index (1 the bottom, 2 and 3 on the right, 4 at the top, 5 and 6 on the left).
// Unlike the other games' seat views it is not inside its panel: it lies on the table's seat
// layer at the panel's place, named "UserSeat_mc_" and the seat, so that the panels stay above
// every seat's cards.
class UserSeat_mc : public bettingview::BettingSeatView {
  public:
    // What stands right of our seat panel moves over by PANEL_EXTRA. Another player's panel is
    // folded to the strip at its bottom: the pot marker stands over the strip.
    static constexpr double STRIP_TOP = 111;
    static constexpr int OPEN_TICKS = 13;
    static constexpr double OPEN_TICK_MS = 20;

    UserSeat_mc(host::SeatPanel& panel, games::CardPool& pool, LiengMovie::Pictures pictures);
    ~UserSeat_mc() override;

    void alignUI(int index, bool ownSeat);
    void alignUI(int index) override { alignUI(index, ownSeat()); }
    void reset() override { release(); }
    void alignCoinBoxForFirstRound(int index) { placeCoinBox(index); }
    void alignCoinBoxForAfterDealCard(int index) { placeCoinBox(index); }
    static runtime::Point getPositionBoxCardByIndex(int index);
    static void setPositionEffectWin(runtime::DisplayObject& picture, int index, int = 0, int = 0);

    // show false: hidden, "0", the sum 0; show true: the coin added and the sum shown.
    void UpdateBoxCoinAndVisible(double coin, bool show);
    double boxCoin() const { return boxSum_; }
    // The own fold (full): the cards darkened and the mark shown; another's: the small mark.
    void upBo(bool full = false);
    // Frame = hand type + 1; frame 7 (a folded hand) hides the badge.
    void showResult(int frame, int points = 1);
    void setPositionEffectResult(int index);
    void showEffectWin();
    // The showdown's reveal of the three cards just put in the card box.
    void effectOpenCard();
    void stopTimer();
    void hideFakeCard();
    void setActionStatus(int command);
    void resetActionStatus();
    // Back to the empty seat of a new match.
    void release();
    // The own hand's card box: made on first use, emptied when it is there.
    BoxCards& ownHand();
    // Another player's card box for his revealed hand, made on first use, at its showdown size.
    BoxCards& shownHand();

    const std::shared_ptr<kit::VTSpriteSheetMovie>& UpBo_mc();
    const std::shared_ptr<FakeCard_mc>& fakeCard();
    const std::shared_ptr<kit::VTSpriteSheetMovie>& effectWin();
    bool hasFakeCard() const { return fakeCard_ != nullptr; }
    bool hasUpBo() const { return upBo_ != nullptr; }
    bool hasEffectWin() const { return win_ != nullptr; }
    int index() const;
    bool ownSeat() const;
    const runtime::Timer& openTimer() const { return openTimer_; }
    // The win frame's box (empty while none is drawn).
    runtime::Rectangle winFrame() const { return winFrameBox_; }

    host::SeatPanel* compoUserInfoPlay;
    std::shared_ptr<runtime::Sprite> ownerCards_mc;
    std::unique_ptr<BoxCards> boxCard;
    std::shared_ptr<runtime::MovieClip> coinBox;
    std::shared_ptr<runtime::TextField> coinText;
    std::shared_ptr<runtime::MovieClip> vitriPhinhTo;
    std::shared_ptr<runtime::MovieClip> groupCoinStatus;
    bool isOpenCardsAlready = false;
    // Raises the show-hand button when a result badge shows.
    std::function<void()> resultShown;

  private:
    void placeCoinBox(int index);
    void onOpenTick();

    games::CardPool& pool_;
    LiengMovie::Pictures pictures_;
    double boxSum_ = 0;
    std::shared_ptr<kit::VTSpriteSheetMovie> upBo_;
    std::shared_ptr<FakeCard_mc> fakeCard_;
    std::shared_ptr<kit::VTSpriteSheetMovie> win_;
    std::shared_ptr<runtime::Shape> winFrame_;
    runtime::Rectangle winFrameBox_{};
    runtime::Timer openTimer_{OPEN_TICK_MS, OPEN_TICKS};
};

}  // namespace lieng
